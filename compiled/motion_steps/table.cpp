// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/motion_steps/motion_steps.h"

const CompiledSection SecMotionSteps = {"motion_steps", nullptr, 0};
