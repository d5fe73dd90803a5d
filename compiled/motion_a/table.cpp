// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/motion_a/motion_a.h"

const CompiledSection SecMotionA = {"motion_a", nullptr, 0};
