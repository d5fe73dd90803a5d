// Compiled words: start-up, appended words, store and trace helpers.
//
// Each word is declared here, in table order, from the section's list
// startup.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecStartup;
extern const CompiledPending PendStartup;

#define W VORN_DECLARE_WORD
#include "compiled/startup/startup.def"
#undef W
