// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/process_steps/process_steps.h"

const CompiledSection SecProcessSteps = {"process_steps", nullptr, 0};
