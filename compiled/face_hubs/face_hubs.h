// Compiled words: knowledge records, face hubs and two-arm operations.
//
// Each word is declared here, in table order, from the section's list
// face_hubs.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecFaceHubs;
extern const CompiledPending PendFaceHubs;

#define W VORN_DECLARE_WORD
#include "compiled/face_hubs/face_hubs.def"
#undef W
