// Compiled words: face-normal geometry, captioned sequences and register wrappers.
//
// Each word is declared here, in table order, from the section's list
// face_normals.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecFaceNormals;
extern const CompiledPending PendFaceNormals;

#define W VORN_DECLARE_WORD
#include "compiled/face_normals/face_normals.def"
#undef W
