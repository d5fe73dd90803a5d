// Compiled words: motion procedures B and TLan global accessors, with the trace switches.
//
// Each word is declared here, in table order, from the section's list
// motion_b.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecMotionB;
extern const CompiledPending PendMotionB;

#define W VORN_DECLARE_WORD
#include "compiled/motion_b/motion_b.def"
#undef W
