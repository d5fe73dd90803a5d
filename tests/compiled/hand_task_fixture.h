// The fixture of the hand, contact-search, stepper and task-record words:
// their literal cells (a block of their own from 2,800,000, see
// compiled/block_axes/hand_task_literals.h), the message words they show,
// and the fixed rings and number attributes they rely on.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "compiled/block_axes/hand_task_literals.h"
#include "record_section_fixture.h"

class HandTaskWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    // Every message word is kept instead of shown, so that a test sees
    // which ones a word showed.
    messages_.emplace(22818, 0.0);
    Words({kBlockNumber});
    sfDeclNumAtr(kBlockNumber);
  }
  void TearDown() override {
    messages_.reset();
    RecordSection::TearDown();
  }

 public:
  static constexpr UL kBlockNumber = 108712;
  static constexpr UL HandCell(UL word, UL k) { return hand_task_literals::HandLitCell(word, k); }
  // Literal k of word sf<word> holds x.
  static void HandLit(UL word, UL k, double x) { SetLit(HandCell(word, k), x); }
  // Literals 0 to n - 1 of word sf<word> hold distinct values past every
  // code and count (base + 1000 * word place + k), so that each literal a
  // word answers with tells which one it was; a test then plants the ones
  // it means.
  static void HandLits(UL word, UL n) {
    for (UL k = 0; k < n; k++) HandLit(word, k, Distinct(word, k));
  }
  static double Distinct(UL word, UL k) {
    return 8000000.0 + 1000.0 * hand_task_literals::HandPlace(word) + k;
  }
  // The message words shown since the test began, in order.
  std::vector<double> Shown() const {
    std::vector<double> out;
    for (UL i = 0; i < messages_->Calls(); i++) out.push_back(messages_->Args(i).at(0));
    return out;
  }
  bool WasShown(double w) const {
    auto s = Shown();
    return std::find(s.begin(), s.end(), w) != s.end();
  }
  // A literal read back from its number cell keeps the number pair's
  // precision: results are compared as the whole numbers they stand for.
  static long Whole(double x) { return std::lround(x); }
  // A new point (three number variables in a list ring); the test deletes it.
  static double Point(double x, double y, double z) { return sfNewPoi(x, y, z); }
  static std::vector<double> XYZ(double p) { return {sfPoiX(p), sfPoiY(p), sfPoiZ(p)}; }

  std::optional<StandIn> messages_;
};
