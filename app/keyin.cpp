// Typed values under the pick modes: feeding the keys of an entry into the
// pick key-in line, ending it with Enter and reading a number from it.
//
// Keys arrive as the codes the dispatcher derives: letters in lower case
// unless Shift came before, digits as "0" to "9", the full-stop key as 190
// and the minus key as 189.
#include <cstring>

#include "app/app.h"
#include "menus/menus.h"
#include "screen/screen.h"

double KeyInNum = 0.0;

namespace keyin {

void ShowKeyInLine() {
  if (MenuExec == 0) PutLineText(TopGWin, PickKeyInLine, 10, 2);
  else PutLineText(iWnMsg, PickKeyInLine, 0, 1);
}

void EndEntry() {
  WorkPoiStep = 0;
  iPickMode = 0;
  ClearKeyMenuWait();
}

}  // namespace keyin

int DoKeyInLine(int first, int next, int parse) {
  using namespace keyin;
  if (MenuExec == 1 && (iKS == 0 || iMS != 0)) return 0;
  const unsigned char c = (unsigned char)iKC;
  if (iPickMode == first) {
    KeyInLine[0] = 0;
    PickKeyInLine[0] = 0;
    KeyInNum = 0.0;
    if (iKS == 1) AddKeyToKeyInLine(c);
    ShowKeyInLine();
    if (iKS == 1 && c == 13) {
      EndEntry();
      return 1;
    }
    iPickMode = next;
    return 0;
  }
  if (iPickMode == next) {
    AddKeyToKeyInLine(c);
    ShowKeyInLine();
    if (c != 13) return 0;
    if (parse == 1) ParseKeyInNum(PickKeyInLine);
    EndEntry();
    PickBanner = 0;
    ShowPickModeBanner();
    return 1;
  }
  return 0;
}

unsigned char ParseKeyInNum(const char* text) {
  KeyInNum = 0.0;
  const unsigned char first = (unsigned char)text[0];
  double v = 0.0, scale = 0.1;
  bool frac = false;
  for (int i = 0; i < 10 && text[i]; i++) {
    unsigned char c = (unsigned char)text[i];
    if (c >= '0' && c <= '9') {
      if (!frac) {
        v = v * 10 + (c - '0');
      } else {
        v += (c - '0') * scale;
        scale /= 10;
      }
    } else if (c == 190 && !frac) {
      frac = true;
    }
  }
  if (first == 189) v = -v;
  KeyInNum = v;
  return first;
}

void ClrVecDefs() {
  for (auto& v : VecDef) v[0] = RegUnset;
}
