// Compiled words: topic runs (point attributes, trigonometry) and matrix rotation.
//
// Each word is declared here, in table order, from the section's list
// topic_runs.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecTopicRuns;
extern const CompiledPending PendTopicRuns;

#define W VORN_DECLARE_WORD
#include "compiled/topic_runs/topic_runs.def"
#undef W
