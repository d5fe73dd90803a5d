// Window texts: one text of 400 bytes per window, its setters, and the ways
// of printing it into the window; and the status information drawn over the
// current graphic window and into the status window.
//
// A text set or extended by PutWnTxt and AddWnTxt holds at most 397
// characters and a zero; AddWnSym may add a 398th. Window 0 stands for the
// current message window in the setters and in ShwT. Texts are single-byte
// code page 932: a kanji takes two bytes.
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "sentence/sentence.h"
#include "settings/settings.h"
#include "store/store.h"

int CornerTxtSw = 0;
double FAMName = 0.0;
int32_t FAMNameCode = 0;
int WinLineChars = 71;

namespace wintexts {

const int kTextMax = 397;  // characters a setter stores
// A printed line of PrnWinLines holds at most this many characters, whatever
// the window's width asks for.
const int kLineMax = 79;

// Window 0 is the current message window; 0 when the number is refused.
int TextWin(int wn) {
  if (wn == 0) wn = iWn1stTx;
  return WnOk(wn) ? wn : 0;
}

// Copies text to position at of the window's text; cut at 397 characters.
int CopyAt(int wn, size_t at, const char* text) {
  char* t = WinText[wn];
  size_t n = text ? strlen(text) : 0;
  size_t room = at < kTextMax ? kTextMax - at : 0;
  size_t k = n < room ? n : room;
  if (k) memmove(t + at, text, k);
  t[at + k] = 0;
  return n == k;
}

}  // namespace wintexts

int PutWnTxt(int wn, const char* text) {
  using namespace wintexts;
  wn = TextWin(wn);
  if (!wn) return 0;
  return CopyAt(wn, 0, text);
}

int AddWnTxt(int wn, const char* text) {
  using namespace wintexts;
  wn = TextWin(wn);
  if (!wn) return 0;
  size_t end = strnlen(WinText[wn], 400);
  if (end >= 398) return 0;
  return CopyAt(wn, end, text);
}

int AddWnSym(int wn, int code) {
  wn = wintexts::TextWin(wn);
  if (!wn || code < 0 || code >= 20) return 0;
  size_t end = strnlen(WinText[wn], 400);
  if (end >= 398) return 0;
  WinText[wn][end] = (char)('a' + code);
  WinText[wn][end + 1] = 0;
  return 1;
}

int AddWnFloat(int wn, double value) {
  char buf[64];
  snprintf(buf, sizeof buf, "%.7g", value);
  return AddWnTxt(wn, buf);
}

int AddWnInt(int wn, uint32_t n) {
  char buf[16];
  snprintf(buf, sizeof buf, "%u", n);
  return AddWnTxt(wn, buf);
}

void ClrWnTxt(int wn) {
  wn = wintexts::TextWin(wn);
  if (wn) memset(WinText[wn], 0, sizeof WinText[wn]);
}

void ClrAllWnTxt() { memset(WinText, 0, sizeof WinText); }

// ---------------------------------------------------------------------------
// Printing.

namespace wintexts {

// The bytes of the first n of s that fit in room pixels, cut only between
// characters: a lead byte of code page 932 and its second byte are one
// character 16 pixels wide, any other byte one 8 wide.
size_t FitBytes(const char* s, size_t n, int64_t room) {
  size_t i = 0;
  int64_t w = 0;
  while (i < n) {
    const unsigned char c = (unsigned char)s[i];
    const bool wide = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && i + 1 < n;
    const int cw = wide ? 16 : 8;
    if (w + cw > room) break;
    w += cw;
    i += wide ? 2 : 1;
  }
  return i;
}

// Corner text: from the window's text origin, a new line 18 pixels lower at
// every "|". The first line is wiped with 57 blanks first. The text stays
// inside the window: a line is cut at the right border, and lines that would
// reach the bottom border are not drawn.
void PrnCornerText(int wn, const char* text) {
  static const char kBlanks[] = "                                                         ";
  const int64_t bottom = (int64_t)WinTop[wn] + WinHeight[wn] - 1;
  const int64_t left = (int64_t)WinLeft[wn] + TextLeftPastMenus(wn, (int64_t)WinTop[wn] + TxtOffY, bottom);
  const int64_t room = (int64_t)WinLeft[wn] + WinWidth[wn] - 1 - left;
  const int x = Sat(left);
  int64_t y = (int64_t)WinTop[wn] + TxtOffY;
  auto put = [&](const char* t, size_t n) {
    if (y + 16 > bottom || room <= 0) return;
    const size_t k = FitBytes(t, n, room);
    if (k == 0) return;
    char buf[400];
    memcpy(buf, t, k);
    buf[k] = 0;
    SetPrnXY(x, Sat(y));
    PrnText(buf);
  };
  put(kBlanks, sizeof kBlanks - 1);
  char line[400];
  size_t k = 0;
  for (int i = 0;; i++) {
    if (i >= 398) return;  // an unfinished line of a full text is not printed
    char c = text[i];
    if (c == 0) break;
    if (c == '|') {
      put(line, k);
      k = 0;
      y += 18;
      continue;
    }
    line[k++] = c;
  }
  put(line, k);
}

}  // namespace wintexts

void ShwT(int wn) {
  using namespace wintexts;
  wn = TextWin(wn);
  if (!wn) return;
  const char* text = WinText[wn];
  if (text[0] == ' ' || CornerTxtSw == 1) {
    PrnCornerText(wn, text);
    return;
  }
  // Three lines at most, each one text line high; a menu over their start
  // moves them right and shortens them by as much.
  const int64_t top = (int64_t)WinTop[wn] + TxtOffY;
  const int off = TextLeftPastMenus(wn, top, top + 3 * (int64_t)SenLineStep);
  const int width = WinWidth[wn] - (off - TxtOffX);
  WinLineChars = (width > 0 ? width : 0) / 8 + 1;
  // The lines' place is wiped first, so that a shorter text leaves nothing
  // of the one before it.
  if (ViewDC && WinState[wn] == WsNormal) {
    const int64_t l = (int64_t)WinLeft[wn] + off, r = (int64_t)WinLeft[wn] + WinWidth[wn] - 1;
    const int64_t t = (int64_t)WinTop[wn] + TitleBarH + 1;
    int64_t b = top + 3 * (int64_t)SenLineStep + 2;
    if (b > (int64_t)WinTop[wn] + WinHeight[wn] - 1) b = (int64_t)WinTop[wn] + WinHeight[wn] - 1;
    if (l < r && t < b) ViewDC->FillSolidRect(Sat(l), Sat(t), Sat(r), Sat(b), RGB(255, 255, 255));
  }
  PrnWinLines(wn, off, TxtOffY, text);
}

namespace wintexts {

void PrnTextInWinAt(int wn, const char* text, int line, int bar) {
  if (!WnOk(wn) || !text) return;
  if (TlanCodesDone == 1 && strncmp(text, "Exe", 3) == 0) return;
  const int64_t left = WinLeft[wn], top = WinTop[wn];
  const int64_t rightLimit = left + WinWidth[wn] - TxtCellW;
  const int64_t bottomLimit = top + WinHeight[wn] - TxtCellH;
  int64_t x = left + TxtOffX;
  int64_t y = top + 2 + bar + (int64_t)TxtCellH * line;
  for (int i = 0; i < 399 && text[i]; i++) {
    if (x >= rightLimit) {
      x = left + TxtOffX;
      y += TxtCellH;
      if (y >= bottomLimit) return;
    }
    PrnCharXY(Sat(x), Sat(y), text[i]);
    x += TxtCellW;
  }
}

}  // namespace wintexts

void PrnTextInWin(int wn, const char* text, int line) { wintexts::PrnTextInWinAt(wn, text, line, TitleBarH); }

void PrnTypedLineInWin(int wn, const char* text, int line) {
  using namespace wintexts;
  if (!WnOk(wn) || !text) return;
  const int64_t left = WinLeft[wn], top = WinTop[wn];
  const int64_t step = CDC::TextWidth(" ", 1);
  const int64_t rightLimit = left + WinWidth[wn] - step;
  const int64_t bottomLimit = top + WinHeight[wn] - TxtCellH;
  int64_t x = left + TxtOffX;
  int64_t y = top + 2 + TitleBarH + (int64_t)TxtCellH * line;
  for (int i = 0; i < 399 && text[i]; i++) {
    if (x >= rightLimit) {
      x = left + TxtOffX;
      y += TxtCellH;
    }
    if (y >= bottomLimit) return;
    PrnCharXY(Sat(x), Sat(y), text[i]);
    x += step;
  }
}

void PrnWnTxtFrom(int wn, int line) {
  if (WnOk(wn)) PrnTextInWin(wn, WinText[wn], line);
}

void PrnWnTxtTop(int wn) {
  if (WnOk(wn)) wintexts::PrnTextInWinAt(wn, WinText[wn], 0, 0);
}

// The key-in line of the pick modes: the key codes of plus, minus and full
// stop as they arrive are drawn as the characters they stand for.
void PutLineText(int wn, const char* text, int column, int line) {
  if (!WnOk(wn) || !text) return;
  const int64_t x0 = (int64_t)WinLeft[wn] + (int64_t)TxtCellW * column + 2;
  const int64_t y0 = (int64_t)WinTop[wn] + (int64_t)TxtCellH * line + 34;
  SetPrnXY(Sat(x0), Sat(y0));
  const int64_t rightLimit = x0 + WinWidth[wn] - 14;
  const int64_t bottomLimit = y0 + WinHeight[wn] - 66;
  int64_t x = x0, y = y0;
  for (int i = 0; i < 399 && text[i]; i++) {
    if (x >= rightLimit) {
      x = WinLeft[wn];
      y += TxtCellH;
      if (y >= bottomLimit) return;
    }
    unsigned char c = (unsigned char)text[i];
    char d = c == 0xBB ? '+' : c == 0xBD ? '-' : c == 0xBE ? '.' : (char)c;
    PrnCharXY(Sat(x), Sat(y), d);
    x += TxtCellW;
  }
}

// ---------------------------------------------------------------------------
// Status.

namespace wintexts {

// Cells in use: the highest cell in use less the free cells counted at the
// head of the free list (at most 10,000 are counted).
long CellsUsed() { return (long)tzmx - (long)CountFreeChain(); }

}  // namespace wintexts

void ShowStatusSw() {
  // On the title bar of the main graphic window; none while it is an icon.
  if (!WnOk(CurGWin) || WinState[CurGWin] == WsMin) return;
  SetPrnXY(Sat((int64_t)WinLeft[CurGWin] + 32), WinTop[CurGWin]);
  if (AuAModeSw == 1) {
    PrnText(" AuA");
    if (AuASmallAreaSw == 1) PrnText("SmallArea");
  }
  PrnText(UseBitMapSw == 1 ? " BtMpOn" : " BtMpOff");
  char buf[48];
  snprintf(buf, sizeof buf, "CellUsed%ld", wintexts::CellsUsed());
  PrnText(buf);
  FAMNameCode = (FAMName > -2147483648.0 && FAMName < 2147483648.0) ? (int32_t)FAMName : 0;
  if (FAMName != 0.0 && FAMNameCode != 0) {
    SetPrnXY(Sat((int64_t)WinLeft[CurGWin] + 112), Sat((int64_t)WinTop[CurGWin] + 40));
    PrnText("MakingFAM:");
    PrnWordByCode((UL)FAMNameCode);
  }
}

void OpenTWinDispS() {
  int wn = OpenMenuWin(2, 0, 0);
  if (wn == 0) {
    PrnLabelNum("ErOpenTWinDispS", 0);
    return;
  }
  StatusWin = wn;
  WinWidth[wn] = 560;
  WinHeight[wn] = (int)(GWinH * 1.4);
  WinSvWidth[wn] = WinWidth[wn];
  WinSvHeight[wn] = WinHeight[wn];
  Draw1Win(wn);
  DispStatus(wn);
}

namespace wintexts {

void PrnAt(int64_t x, int64_t y, const char* text) {
  SetPrnXY(Sat(x), Sat(y));
  PrnText(text);
}

}  // namespace wintexts

void DispStatus(int wn) {
  using namespace wintexts;
  if (!WnOk(wn)) return;
  const int64_t x = (int64_t)WinLeft[wn] + 4, top = WinTop[wn];
  char buf[128];
  if (FAMNameCode == 0) {
    PrnAt(x, top + 120, "FAMName:NotGiven");
  } else if (FAMName != 0.0) {
    snprintf(buf, sizeof buf, "FAMName=%d", FAMNameCode);
    PrnAt(x, top + 120, buf);
    PrnWordByCode((UL)FAMNameCode);
  }
  int64_t y = top;
  if (RunMode == 1) {
    y += 22;
    PrnAt(x, y, "MakingDemoFile.");
  }
  if (RunMode == 2 || RunMode == 3) {
    y += 22;
    PrnAt(x, y, "Now,Doing by DemoFile.");
  }
  if (AuAModeSw == 1) {
    y += 22;
    PrnAt(x, y + 140, "AuAMode-On (AutoArgumentOfFunction)");
    snprintf(buf, sizeof buf, " AutoArg:%d", iAuANum);
    PrnAt(x, y + 160, buf);
    snprintf(buf, sizeof buf, "-thArg=%ld,", (long)iAuANthInArg);
    PrnText(buf);
  }
  if (CandBlkDispSw == 1) PrnAt(x, y + 180, "DisplayCandBlks.");
  snprintf(buf, sizeof buf, "NextUsingFaceNumber=rbpfl=%ld", (long)rbpfl);
  PrnAt(x, y + 200, buf);
  snprintf(buf, sizeof buf, "NextUsingBlockNumber=rbblknum=%ld", (long)rbblknum);
  PrnAt(x, y + 220, buf);
  // The store answers only once the TLan system has started.
  int n = 0;
  if (tzmx != 0) {
    UL rb12 = WordCode("RB12"), branch = WordCode("cBranch");
    n = Otq3ToiAnsAry(rb12, branch);
  }
  SetPrnXY(Sat(x), Sat(y + 240));
  if (n > 0) {
    PrnWordByCode((UL)AnsArray[1]);
    PrnText("IsConnectedToRB12(Right3rdFinger).");
  } else {
    PrnText("RB12(Right3rdFinger)GripsNothing(NotConnected)");
  }
  snprintf(buf, sizeof buf, "NextUsingBlockNameNumber('BL00004',etc)=iNextNewBlkNameNth=%ld",
           (long)iNextNewBlkNameNth);
  PrnAt(x, y + 280, buf);
  // "(ﾒﾆｭｰ)その他>新ﾌﾞﾛ名番" in code page 932
  PrnAt(x, y + 300,
        Language == 1 ? "               cf.(\xd2\xc6\xad\xb0)\x82\xbb\x82\xcc\x91\xbc>\x90V\xcc\xde\xdb\x96\xbc\x94\xd4"
                      : "               cf.(Menu)Others>NwBlNmNum");
  SetPrnXY(Sat(x), Sat(y + 340));
}

// Lines of n characters: 0 to n - 1, n to 2n - 1, 2n to 3n - 1; reading stops
// at the end of the text or after 800 characters. n is held to 79, the
// length a line can hold.
void PrnWinLines(int wn, int x, int y, const char* text) {
  using namespace wintexts;
  if (!WnOk(wn) || !text) return;
  int n = WinLineChars;
  if (n > kLineMax) n = kLineMax;
  if (n < 1) n = 1;
  const size_t len = strnlen(text, 800);
  for (int k = 0; k < 3; k++) {
    if (k > 0 && len < (size_t)(k * n)) break;
    char line[kLineMax + 1];
    size_t from = (size_t)(k * n);
    size_t m = from < len ? len - from : 0;
    if (m > (size_t)n) m = (size_t)n;
    memcpy(line, text + from, m);
    line[m] = 0;
    SetPrnXY(Sat((int64_t)WinLeft[wn] + x), Sat((int64_t)WinTop[wn] + y + (int64_t)SenLineStep * k));
    PrnText(line);
  }
}
