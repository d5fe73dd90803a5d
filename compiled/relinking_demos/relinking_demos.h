// Compiled words: scripted demonstrations of the re-linking section.
//
// Each word is declared here, in table order, from the section's list
// relinking_demos.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecRelinkingDemos;
extern const CompiledPending PendRelinkingDemos;

#define W VORN_DECLARE_WORD
#include "compiled/relinking_demos/relinking_demos.def"
#undef W
