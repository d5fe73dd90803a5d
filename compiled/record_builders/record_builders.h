// Compiled words: knowledge-record builders, register commands and process registration.
//
// Each word is declared here, in table order, from the section's list
// record_builders.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecRecordBuilders;
extern const CompiledPending PendRecordBuilders;

#define W VORN_DECLARE_WORD
#include "compiled/record_builders/record_builders.def"
#undef W
