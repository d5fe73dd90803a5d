// Compiled words: block-axis geometry, record builders and hand words.
//
// Each word is declared here, in table order, from the section's list
// block_axes.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecBlockAxes;
extern const CompiledPending PendBlockAxes;

#define W VORN_DECLARE_WORD
#include "compiled/block_axes/block_axes.def"
#undef W
