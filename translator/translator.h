// The TLan translator and the compiled-code bridge: what the interpreter and
// generated code call.
//
// A TLan-defined verb that carries (verb, "cifTranslated", "cYes") has a
// compiled word, reached through the verb-code dispatcher `sJumpAndDoSF` with
// its arguments in `osag`.
#pragma once

#include "store/store.h"

// The verb-code dispatcher: the double result of the compiled word of verb
// code v, called with its arguments from osag; 0.0 for a code without one.
double sJumpAndDoSF(UL v);

// 1 when the verb's first value of "cifTranslated" is the word "cYes", else 0.
// Leaves to = the verb, ta = the code of "cifTranslated" and both back-link
// switches on.
int IsTranslated(UL verb);

// The codes of "cifTranslated" and "cYes" when both are known from an
// earlier IsTranslated and still name those words: 1, else 0 (nothing is
// looked up, so no word is entered).
int KnownTranslatedMark(UL* atr, UL* yes);

// Runs the compiled word of the verb and puts its result into a result-pool
// variable, whose code it returns (0 when the pool has none free).
UL RunCompiledVerb(UL verb);

// ---------------------------------------------------------------------------
// The translator's registers that the base initialisation and the database
// loads reset.

extern UL TrErrCount;        // translation errors; from 10 on nothing more is translated
extern UL MultiFileMode[3];  // multi-file flag, selected output file, highest file
extern UL TrStaticCount[2];  // statics numbered so far, and at the start of this translation

// Clears the translator's buffers and counters and both counts of numbered
// statics (run before a database is read).
void ResetTranslator();
// Switches multi-file translation off with its file numbers and clears the
// error count (the last step of the base initialisation).
void ResetTranslatorModes();
