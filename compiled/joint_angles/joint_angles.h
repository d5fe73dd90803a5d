// Compiled words: record derivation and arm joint-angle words.
//
// Each word is declared here, in table order, from the section's list
// joint_angles.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecJointAngles;
extern const CompiledPending PendJointAngles;

#define W VORN_DECLARE_WORD
#include "compiled/joint_angles/joint_angles.def"
#undef W
