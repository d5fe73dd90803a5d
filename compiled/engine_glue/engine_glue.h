// Compiled words: block-engine glue, stubs and ring-record fact tables.
//
// Each word is declared here, in table order, from the section's list
// engine_glue.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecEngineGlue;
extern const CompiledPending PendEngineGlue;

#define W VORN_DECLARE_WORD
#include "compiled/engine_glue/engine_glue.def"
#undef W
