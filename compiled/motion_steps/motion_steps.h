// Compiled words: motion steps and block geometry C.
//
// Each word is declared here, in table order, from the section's list
// motion_steps.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecMotionSteps;
extern const CompiledPending PendMotionSteps;

#define W VORN_DECLARE_WORD
#include "compiled/motion_steps/motion_steps.def"
#undef W
