// What the translator's generated files include after "stdafx.h": the store
// operations, the interpreter's calls, the frame of a compiled word and the
// run-time library, with the two type names of generated text.
//
// Generated words keep a local for every value they make and a label for
// every label of their TLan program, used or not, and write codes into
// integer operands as "<code>+0.5"; the warnings about these say nothing
// about generated text and are off in it.
#pragma once

#include "store/store.h"
#include "tlan/tlan.h"
#include "translator/translator.h"

typedef double DB;

#if defined(__clang__)
#pragma clang diagnostic ignored "-Wunused-label"
#pragma clang diagnostic ignored "-Wunused-variable"
#pragma clang diagnostic ignored "-Wunused-but-set-variable"
#pragma clang diagnostic ignored "-Wliteral-conversion"
#elif defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wunused-label"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
