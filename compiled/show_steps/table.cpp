// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/show_steps/show_steps.h"

const CompiledSection SecShowSteps = {"show_steps", nullptr, 0};
