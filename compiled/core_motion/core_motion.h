// Compiled words: register copies, object-base commands and the core motion verbs (rotate, move, redraw, pause).
//
// Each word is declared here, in table order, from the section's list
// core_motion.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecCoreMotion;
extern const CompiledPending PendCoreMotion;

#define W VORN_DECLARE_WORD
#include "compiled/core_motion/core_motion.def"
#undef W
