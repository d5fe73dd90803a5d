// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/engine_glue/engine_glue.h"

const CompiledSection SecEngineGlue = {"engine_glue", nullptr, 0};
