// The bodies of the named commands, shared by the files of the menus that
// hold them and the dispatcher that runs them. Each takes its arguments from
// the call slots CFuncArgs and gives its double result.
#pragma once

#include <cstdint>

#define CFUNC(name) double name();
#define CFUNC_LATER(name)
#include "menus/cfuncs.def"
#undef CFUNC
#undef CFUNC_LATER

// A number argument read without consuming it: 1 and the number in x when the
// word is a number variable, else 0 (x unchanged).
int ArgNum(uint32_t w, double* x);
// The index of a number: the number plus 0.5, truncated, held to 32 bits.
int32_t RoundedIndex(double x);
// The block number named by a block register word or a name word: the
// register's block's name, then its "cBlkNum"; 0 when there is none.
int32_t BlkNumOfArg(uint32_t w);
// The bodies of the two user-menu line commands, by their own names.
double CFChangeCmdLocInM();
double CFuncDel1CmndInM();
// Takes every cell holding the word out of a list ring.
void DelWordInRing(uint32_t word, uint32_t ring);
