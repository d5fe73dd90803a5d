// Compiled words: motion process steps, show steps and robot files.
//
// Each word is declared here, in table order, from the section's list
// process_steps.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecProcessSteps;
extern const CompiledPending PendProcessSteps;

#define W VORN_DECLARE_WORD
#include "compiled/process_steps/process_steps.def"
#undef W
