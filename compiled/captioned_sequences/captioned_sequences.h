// Compiled words: captioned action sequences, twelve-command register families and robot files.
//
// Each word is declared here, in table order, from the section's list
// captioned_sequences.def: double sf<verb code>(double v1, ...), one parameter per TLan
// argument.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecCaptionedSequences;
extern const CompiledPending PendCaptionedSequences;

#define W VORN_DECLARE_WORD
#include "compiled/captioned_sequences/captioned_sequences.def"
#undef W
