// Compiled words: face and plane geometry, scene set-up tables and item lists.
//
// Each word is declared here, in table order, from the section's list
// plane_geometry.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecPlaneGeometry;
extern const CompiledPending PendPlaneGeometry;

#define W VORN_DECLARE_WORD
#include "compiled/plane_geometry/plane_geometry.def"
#undef W
