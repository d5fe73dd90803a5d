// The literal cells of our choosing: where a compiled word has a constant
// whose cell no description names, the constant lives in a cell of this one
// registry, and nowhere else. The registry is one range of cells,
// [kFirstCell, kEndCell), above every cell the library's own words and
// records use and above the work area that the compiled-word tests take
// their cells from (which ends at 2,400,000). Each block of the range has one
// function that forms its cells; every word and every test forms a cell
// through it. The table of the blocks is in compiled/README.md.
//
// A cell of the registry is read by oVC like any literal cell: a store that
// does not reach it reports "Er.VC.ovr" and the cell reads as its own code.
#pragma once

#include "store/store.h"

namespace literal_cells {

inline constexpr UL kFirstCell = 2400000, kEndCell = 3500000;

// Hand-model definitions: a thousand cells for each of the five words
// (0 sf24919, 1 sf24928, 2 sf29529, 3 sf30175, 4 sf30120).
constexpr UL HandModelCell(UL b, UL k) { return 2400000 + 1000 * b + k; }

// Point, body and contact words from sf30200 on: thirty cells a word.
constexpr UL BodyWordCell(UL word, UL k) { return 2500000 + 30 * (word - 30200) + k; }

// Mass, contact, motion-copy, list and world words of block_axes: sixty
// cells to a slot of axis_word_literals.h.
constexpr UL AxisWordCell(UL slot, UL k) { return 2600000 + 60 * slot + k; }

// Point hubs, record evaluation and agenda words of block_axes: thirty cells
// to a slot of point_hub_steps.h.
constexpr UL HubWordCell(UL slot, UL k) { return 2700000 + 30 * slot + k; }

// Hand, contact-search, stepper and task-record words of block_axes: a
// hundred cells to a place of hand_task_literals.h.
constexpr UL HandTaskCell(UL place, UL k) { return 2800000 + 100 * place + k; }

// Single constants of block_axes: the trace levels of the tipping steps
// (1-4) and the frame cells of the robot model (100 on).
constexpr UL FixedCell(UL k) { return 2900000 + k; }

// The switch cells of trace lines: the marker blocks (0-9), the pending
// tests of the reach checks (10-29), and the candidate-record and
// record-verb lines of the motion processes (30-37).
constexpr UL TraceCell(UL k) { return 3000000 + k; }
inline double TraceLit(UL k) { return oVC(TraceCell(k)); }

// The agenda loop of block_axes.
constexpr UL AgendaCell(UL k) { return 3100000 + k; }

// Point-library words from sf29000 on: twenty cells a word.
constexpr UL PointWordCell(UL word, UL k) { return 3200000 + 20 * (word - 29000) + k; }

// Point-library words from sf24000 on: twenty cells a word.
constexpr UL LibraryWordCell(UL word, UL k) { return 3300000 + 20 * (word - 24000) + k; }

static_assert(LibraryWordCell(33999, 19) < kEndCell);
static_assert(HandModelCell(0, 0) == kFirstCell);

}  // namespace literal_cells
