// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/core_motion/core_motion.h"

const CompiledSection SecCoreMotion = {"core_motion", nullptr, 0};
