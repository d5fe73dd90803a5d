// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/motion_processes/motion_processes.h"

const CompiledSection SecMotionProcesses = {"motion_processes", nullptr, 0};
