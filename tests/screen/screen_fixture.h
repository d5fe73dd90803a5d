// A device context over a 780 x 570 framebuffer and an empty window table,
// as the window system finds them at the start of a step.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/app.h"
#include "menus/menus.h"
#include "platform/colors.h"
#include "screen/screen.h"
#include "sentence/sentence.h"

inline void ResetWindowTable() {
  ClrZStack();
  memset(WinKind, 0, sizeof WinKind);
  memset(WinState, 0, sizeof WinState);
  memset(WinItems, 0, sizeof WinItems);
  memset(WinLines, 0, sizeof WinLines);
  memset(WinInterBox, 0, sizeof WinInterBox);
  memset(WinTxWin, 0, sizeof WinTxWin);
  ClrWinArgs();
  ClrAllWnTxt();
  IniWinTable();
  CurGWin = iWn1stTx = HitWin = TopGWin = StatusWin = IBoxWin = 0;
  SIWWin = SIWBoxWin = SIWmode = 0;
  BigMenuMode = 0;
  ScrollOpen = 0;
  DrawMode = 1;
  UseBitMapSw = 1;
  CornerTxtSw = 0;
  Language = 0;
  MenuExec = 1;
  DragMode = 0;
  iMS = iKS = 0;
  iPickMode = 0;
  TlanCodesDone = 0;
  UMenuWin[0] = 29;
  UMenuWin[1] = 28;
  UMenuWin[2] = 27;
  UMenuWin[3] = 26;
  memset(UMenuBoxWin, 0, sizeof UMenuBoxWin);
  DefInterBoxes();
}

struct WinDC : ::testing::Test {
  Framebuffer fb;
  std::unique_ptr<CDC> dc;
  void SetUp() override {
    ClientW = 780;
    ClientH = 570;
    fb.Resize(ClientW, ClientH);
    dc = std::make_unique<CDC>(&fb);
    ViewDC = dc.get();
    HookScreenText();
    SelectPenDefault();
    SelectBrushDefault();
    ResetWindowTable();
    DelayHook = [](unsigned) {};
    gTextLog.clear();
    gTextLogOn = true;
  }
  void TearDown() override {
    gTextLogOn = false;
    DelayHook = nullptr;
    ReleaseViewDC();
  }
  // The text draws at a point, in order.
  std::vector<std::string> DrawnAt(int x, int y) const {
    std::vector<std::string> v;
    for (const TextDraw& t : gTextLog)
      if (t.x == x && t.y == y) v.push_back(t.bytes);
    return v;
  }
  bool Drew(const std::string& text) const {
    for (const TextDraw& t : gTextLog)
      if (t.bytes == text) return true;
    return false;
  }
  const TextDraw* Find(const std::string& text) const {
    for (const TextDraw& t : gTextLog)
      if (t.bytes == text) return &t;
    return nullptr;
  }
};
