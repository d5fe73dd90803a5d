// Compiled words: the re-linking section, with its own attributes, attribute words and fact tables.
//
// Each word is declared here, in table order, from the section's list
// relinking.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecRelinking;
extern const CompiledPending PendRelinking;

#define W VORN_DECLARE_WORD
#include "compiled/relinking/relinking.def"
#undef W
