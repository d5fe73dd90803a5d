// The TLan reader, interpreter and built-in verbs: what other subsystems call.
#pragma once

// Initialises the store, the dictionary and the rephrasing table and reads the
// TLan sources.
void StartTLanSystem();

// Copies the values of (object, attribute) into the answer array from entry 1,
// the entry after the last set to 0; returns how many (at most 98).
unsigned Otq3ToiAnsAry(unsigned object, unsigned attribute);

// Runs the sentence held in a list ring (its argument words first, the verb
// last) through the interpreter; the result code when the verb has finished.
double RunTLanVerb(unsigned ring);
