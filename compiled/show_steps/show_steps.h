// Compiled words: show steps, register accessors and trial procedures.
//
// Each word is declared here, in table order, from the section's list
// show_steps.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecShowSteps;
extern const CompiledPending PendShowSteps;

#define W VORN_DECLARE_WORD
#include "compiled/show_steps/show_steps.def"
#undef W
