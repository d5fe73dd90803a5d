// The TLan sources of the round-trip test: the build translates them into
// generated C++ (roundtrip_generate), and the test, reading the same sources
// into the same store, runs each verb interpreted and compiled.
#pragma once

#include <string>

#include "translation_fixture.h"

// The main source: declarations, the translated verbs, and the store saved
// at the end.
inline std::string RoundTripSource() {
  return TranslationTest::Decls() +
         "_TVERBD fib;\n_LVERBD add3;\n_VERBD count;\n_VERBD facts;\n_VERBD lists;\n_TVERBD show;\n_VERBD total;\n"
         "_LVERBD pick;\n_TVERBD outside;\n_TVERBD callsout;\n"
         "_TRANSLATERON;\n"
         "_REG fib seq ( n varin ) ( n arg1 setq ) if ( n 2 LtReal ) then ( n ret )\n"
         "  else ( ( ( ( n 1 minus ) fib ) ( ( n 2 minus ) fib ) plus ) ret );\n"
         "_REG add3 seq ( ( ( arg1 arg2 plus ) arg3 minus ) ret );\n"
         "_REG count seq ( gCount varex ) ( i varin ) ( i 0 setq ) label L1 ( i ( i 1 plus ) setq )\n"
         "  if ( i 10 LtReal ) then ( goto L1 ) ( gCount ( gCount i plus ) setq ) ( gCount ret );\n"
         "_REG facts seq ( box colour red reg ) ( c varin ) ( c ( box colour q get ) setq )\n"
         "  ( box colour red del ) ( box size big reg ) ( c ret );\n"
         "_REG lists seq ( tmp llist ) ( arList glist ) ( 1 setif ) ( 4 ret );\n"
         "_REG show seq ( ( arg1 prnum ) ret );\n"
         "_REG total seq ( ( ( 5 fib ) ( 1 2 3 add3 ) multi ) ret );\n"
         "_REG pick seq if ( arg1 arg2 LtReal ) then ( arg2 ret ) else ( arg1 ret );\n"
         "_REG callsout seq ( ( ( arg1 outside ) 1 plus ) ret );\n"
         "_TRANSLATEROFF;\n"
         "_REG outside seq ( ( arg1 arg1 multi ) ret );\n"
         "_SAVEBASE;\n//^^";
}

// Starts the system from the round-trip sources in the working directory,
// over the blank output: the generated "TrOut.cpp" is left there.
inline void TranslateRoundTripSources() {
  TranslationTest::StartFromBlank();
  TranslationTest::Sources(RoundTripSource());
  StartTLanSystem();
}
