// Compiled words: point, vector and face geometry and range records.
//
// Each word is declared here, in table order, from the section's list
// range_records.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecRangeRecords;
extern const CompiledPending PendRangeRecords;

#define W VORN_DECLARE_WORD
#include "compiled/range_records/range_records.def"
#undef W
