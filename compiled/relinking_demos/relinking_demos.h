// Compiled words: scripted demonstrations of the re-linking section.
//
// Each word is declared here as double sf<verb code>(double, ...), one
// parameter per TLan argument; its entry stands in table.cpp.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecRelinkingDemos;
