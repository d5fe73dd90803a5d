// Compiled words: object records, arm reach checks, register commands and point-table steps.
//
// Each word is declared here, in table order, from the section's list
// reach_checks.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecReachChecks;
extern const CompiledPending PendReachChecks;

#define W VORN_DECLARE_WORD
#include "compiled/reach_checks/reach_checks.def"
#undef W
