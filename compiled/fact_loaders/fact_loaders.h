// Compiled words: later motion procedures and the fact loaders.
//
// Each word is declared here, in table order, from the section's list
// fact_loaders.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecFactLoaders;
extern const CompiledPending PendFactLoaders;

#define W VORN_DECLARE_WORD
#include "compiled/fact_loaders/fact_loaders.def"
#undef W
