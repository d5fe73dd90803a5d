// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/face_hubs/face_hubs.h"

const CompiledSection SecFaceHubs = {"face_hubs", nullptr, 0};
