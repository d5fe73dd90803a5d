// A dispatcher call that also checks the cells a word leaves in the store: a
// word that stores or removes triples changes the cells in use by what its
// description says it keeps or removes, and by nothing else (no working ring,
// copied number or query ring left behind).
#pragma once

#include "translator/compiled_fixture.h"

// Runs the word of the verb code through the dispatcher (the fixture's checks
// of the register and the scene) and expects the cells in use to change by
// delta.
inline double CallKeeping(UL code, const std::vector<double>& args, long delta) {
  UL before = CompiledTest::LiveCells();
  UL k = 0;
  for (double a : args)
    if (k < 10) osag[k++] = a;
  CompiledTest::WordMarks m = CompiledTest::Marks();
  double r = sJumpAndDoSF(code);
  UL rings = (UL)CompiledTest::ScratchRegister().size();
  EXPECT_EQ(rings, 0u) << "sf" << code << " leaves rings listed";
  EXPECT_EQ(rbblknum, m.blocks) << "sf" << code;
  EXPECT_EQ(rgh, m.nodes) << "sf" << code;
  EXPECT_EQ(rbpfl, m.faces) << "sf" << code;
  EXPECT_EQ((long)CompiledTest::LiveCells() - (long)before, delta) << "cells kept by sf" << code;
  return r;
}
