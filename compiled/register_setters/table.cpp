// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/register_setters/register_setters.h"

const CompiledSection SecRegisterSetters = {"register_setters", nullptr, 0};
