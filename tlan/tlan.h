// The TLan reader, interpreter and built-in verbs: what other subsystems call.
#pragma once

// Initialises the store, the dictionary and the rephrasing table and reads the
// TLan sources.
void StartTLanSystem();
