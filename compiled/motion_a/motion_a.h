// Compiled words: block geometry and motion procedures A.
//
// Each word is declared here, in table order, from the section's list
// motion_a.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecMotionA;
extern const CompiledPending PendMotionA;

#define W VORN_DECLARE_WORD
#include "compiled/motion_a/motion_a.def"
#undef W
