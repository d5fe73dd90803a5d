// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/relinking/relinking.h"

const CompiledSection SecRelinking = {"relinking", nullptr, 0};
