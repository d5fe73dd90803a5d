// Compiled words: knowledge-record entries, attribute setting and trace helpers.
//
// Each word is declared here, in table order, from the section's list
// record_entries.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecRecordEntries;
extern const CompiledPending PendRecordEntries;

#define W VORN_DECLARE_WORD
#include "compiled/record_entries/record_entries.def"
#undef W
