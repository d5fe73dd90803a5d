// Compiled words: register copies, object-base commands and the core motion verbs (rotate, move, redraw, pause).
//
// Each word is declared here as double sf<verb code>(double, ...), one
// parameter per TLan argument; its entry stands in table.cpp.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecCoreMotion;
