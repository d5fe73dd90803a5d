// Compiled words: link closures, attribute selections and record classification.
//
// Each word is declared here, in table order, from the section's list
// link_closures.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecLinkClosures;
extern const CompiledPending PendLinkClosures;

#define W VORN_DECLARE_WORD
#include "compiled/link_closures/link_closures.def"
#undef W
