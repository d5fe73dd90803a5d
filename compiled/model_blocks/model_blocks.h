// Compiled words: robot-model blocks, candidate records and two-arm trials.
//
// Each word is declared here, in table order, from the section's list
// model_blocks.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecModelBlocks;
extern const CompiledPending PendModelBlocks;

#define W VORN_DECLARE_WORD
#include "compiled/model_blocks/model_blocks.def"
#undef W
