// Compiled words: later scripted step sequences.
//
// Each word is declared here, in table order, from the section's list
// step_sequences.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecStepSequences;
extern const CompiledPending PendStepSequences;

#define W VORN_DECLARE_WORD
#include "compiled/step_sequences/step_sequences.def"
#undef W
