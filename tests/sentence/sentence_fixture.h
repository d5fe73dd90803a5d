// A fresh store for the rephraser's tests, with rules and statements written
// as text (one word per token, reserved words by their fixed codes) and the
// working line read back as text.
#pragma once

#include <string>
#include <vector>

#include "sentence/sentence.h"
#include "tlan/tlan_fixture.h"

struct SentenceTest : TLanTest {
  void SetUp() override {
    TLanTest::SetUp();
    ClrRfrs();
    ClrRfr3();
    ErrPrintLevel = 0;
  }

  // The rules into the rows of rfrs, from row 0.
  static void Rules(const std::vector<std::string>& rules) {
    ClrRfrs();
    for (size_t i = 0; i < rules.size() && i < (size_t)NRfrs; i++) {
      std::vector<UL> c = Codes(rules[i]);
      for (size_t k = 0; k < c.size() && k < (size_t)RfrLen; k++) rfrs[i][k] = c[k];
    }
  }
  // The statement into dCodesIn (";" last, then 0).
  static void Statement(const std::string& text) {
    memset(dCodesIn, 0, sizeof dCodesIn);
    std::vector<UL> c = Codes(text);
    for (size_t k = 0; k < c.size() && k < DCODESN - 1; k++) dCodesIn[k] = c[k];
  }
  // The text of a word; "#" for a code without one (a ring), "0" for 0.
  static std::string Text(UL code) {
    if (code == 0) return "0";
    if ((code < FirstFreeCell && ReservedWordName(code)) || dCodeToChars(code))
      return std::string((const char*)WordBuf);
    return "#";
  }
  static std::string Line(const UL* codes, size_t n) {
    std::string s;
    for (size_t i = 0; i < n && codes[i] != 0; i++) s += (s.empty() ? "" : " ") + Text(codes[i]);
    return s;
  }
  static std::string Rfr3Text() { return Line(rfr3, RfrBufN); }
  static std::string CodesInText() { return Line(dCodesIn, DCODESN); }
  static std::string RowText(int i) { return Line(rfrs[i], RfrLen); }
  static int RowCount() {
    int n = 0;
    while (n < NRfrs && rfrs[n][0] != 0) n++;
    return n;
  }
};
