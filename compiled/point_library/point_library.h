// Compiled words: point, vector and block-frame library and robot-model definitions.
//
// Each word is declared here, in table order, from the section's list
// point_library.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecPointLibrary;
extern const CompiledPending PendPointLibrary;

#define W VORN_DECLARE_WORD
#include "compiled/point_library/point_library.def"
#undef W
