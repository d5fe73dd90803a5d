// The TLan global variables of compiled code.
//
// A TLan global is a word of the store whose value compiled words keep in a
// static double, g<word code>, shared by all of them. The variable exchange
// (sVx2VarStrAll) copies every one of them to and from its row of the
// exchange table in the store; the rows are registered once, when the program
// starts, from the same list that declares the statics.
#pragma once

#include "compiled/compiled.h"

#define G(code) extern double g##code;
#include "compiled/startup/globals.def"
#undef G
