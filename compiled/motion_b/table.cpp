// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/motion_b/motion_b.h"

const CompiledSection SecMotionB = {"motion_b", nullptr, 0};
