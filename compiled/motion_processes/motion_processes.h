// Compiled words: motion processes and the robot model.
//
// Each word is declared here, in table order, from the section's list
// motion_processes.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecMotionProcesses;
extern const CompiledPending PendMotionProcesses;

#define W VORN_DECLARE_WORD
#include "compiled/motion_processes/motion_processes.def"
#undef W
