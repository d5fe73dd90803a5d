// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/core_verbs/core_verbs.h"

const CompiledSection SecCoreVerbs = {"core_verbs", nullptr, 0};
