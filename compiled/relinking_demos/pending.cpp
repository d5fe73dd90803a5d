// The words of this section that are not built yet: each answers through
// NotYetBuilt. Building a word means deleting its line here and defining it
// in the file of its group.
#include "compiled/relinking_demos/relinking_demos.h"

#define VORN_PENDING_WORDS(W) \
  W(65492, 4) \
  W(64110, 0) \
  W(64728, 0) \
  W(64035, 0) \
  W(65136, 0) \
  W(61629, 0) \
  W(60414, 5) \
  W(60729, 8) \
  W(60737, 5) \
  W(62060, 0) \
  W(62078, 0) \
  W(62070, 1) \
  W(62086, 1) \
  W(64705, 0) \
  W(64696, 0) \
  W(64686, 0) \
  W(64713, 0) \
  W(64738, 2) \
  W(64722, 1) \
  W(65283, 0) \
  W(80631, 0) \
  W(80614, 3) \
  W(65304, 0) \
  W(65472, 0) \
  W(64833, 0) \
  W(54269, 6) \
  W(60813, 2) \
  W(61850, 2) \
  W(80742, 6) \
  W(80756, 6) \
  W(65501, 0) \
  W(52031, 8) \
  W(65518, 1) \
  W(64677, 0) \
  W(65430, 0) \
  W(65438, 0) \
  W(65447, 0) \
  W(65455, 0) \
  W(65546, 0) \
  W(65354, 0) \
  W(65363, 0) \

VORN_PENDING_BODIES(VORN_PENDING_WORDS)
VORN_PENDING_LIST(PendRelinkingDemos, "relinking_demos", VORN_PENDING_WORDS);
