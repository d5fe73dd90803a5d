// Compiled words: shared core verbs: the message word, object-block definition, snapshot trials, interpreter steps.
//
// Each word is declared here, in table order, from the section's list
// core_verbs.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecCoreVerbs;
extern const CompiledPending PendCoreVerbs;

#define W VORN_DECLARE_WORD
#include "compiled/core_verbs/core_verbs.def"
#undef W
