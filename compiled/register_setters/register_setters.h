// Compiled words: register setters, variable accessors, robot-model data and point-table commands.
//
// Each word is declared here, in table order, from the section's list
// register_setters.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecRegisterSetters;
extern const CompiledPending PendRegisterSetters;

#define W VORN_DECLARE_WORD
#include "compiled/register_setters/register_setters.def"
#undef W
