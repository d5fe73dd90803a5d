// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/point_library/point_library.h"

const CompiledSection SecPointLibrary = {"point_library", nullptr, 0};
