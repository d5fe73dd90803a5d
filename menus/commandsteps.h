// Steps that several files of the menus take alike: storing a triple from a
// command's operands, and the lines of a traced command.
#pragma once

#include "menus/menus.h"
#include "store/store.h"

// Stores the triple (o, a, v) in the link mode of its attribute; both
// back-link switches are on afterwards.
inline void StoreTrp(UL o, UL a, UL v) {
  to = o;
  ta = a;
  tv = v;
  SetTrpLinkMode();
  StoreTriple();
  VLinkSw = ALinkSw = 1;
}

// The label and the number on the screen while commands are traced
// (CFuncTraceSw is 1).
inline void Progress(const char* label, double v) {
  if (CFuncTraceSw == 1) PrnLabelNum(label, v);
}

// A new trace line, and the label and the number on the screen.
inline void NewTraceLine(const char* label, double n) {
  TraceNewLine();
  PrnLabelNum(label, n);
}
