// Compiled words: traced procedures, run-time TLan programs and two-arm candidates.
//
// Each word is declared here, in table order, from the section's list
// traced_procedures.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecTracedProcedures;
extern const CompiledPending PendTracedProcedures;

#define W VORN_DECLARE_WORD
#include "compiled/traced_procedures/traced_procedures.def"
#undef W
