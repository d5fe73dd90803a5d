// Pending items: find or make, and remove.
//
// A pending item N ties a knowledge record to a list object with a level:
// (list, 311429, N), (N, 313674, record), (N, 108423, level). sf27192 and
// sf33048 look through the list of object 310804 for an item whose record
// matches a given record and make a new item when none does; sf32919 and
// sf32912 remove one item with its record; sf27806 is a fixed set-up.
//
// sf33048 takes the match verdict that sf32460 leaves in TLan global 88741
// (the verdict its other readers take) and counts a match when it is at
// least the match bound of cell 495671.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace pending_items {

using namespace library;

struct FindOrMake {
  double start, hit, stop, found, rFound, level;
};

// Walks the items of 310804 with the stop flag; matches(record) tests one.
// The result when found, else word 497926 after the new item is made.
template <class F>
double FindOrMakeItem(double a, const FindOrMake& L, F&& matches) {
  double C = Ring();
  Values(310804, 311429, C);
  double flag = L.start;
  Walk(C, [&](double c) {
    if (Eq(flag, L.stop)) return;
    if (matches(Get(c, 313674))) flag = L.hit;
  });
  Drop(C);
  if (Eq(flag, L.found)) return L.rFound;
  double N = sfNewRing();
  if (CodeOf(N) == 0) return 0.0;  // a full store: no item
  Store(310804, 311429, N);
  Store(N, 313674, a);
  Store(N, 108423, L.level);
  return 497926;
}

// Takes pending item a out of its list: its level, its record link, the
// record itself (sf32638) and last the list link.
inline void RemoveItem(double a, double recordAtr, double none, double message, double levelAtr, double list,
                double listAtr) {
  double s = Get(a, recordAtr);
  if (Eq(s, none)) {
    sf22818(message);
    return;
  }
  sfDelAtr(a, levelAtr);
  Delete(a, recordAtr, s);
  sf32638(s);
  Delete(list, listAtr, a);
}

}  // namespace pending_items

double sf27192(double v1) {
  VORN_ENTER(pending_items, 27192, v1);
  const FindOrMake L{oVC(493520), oVC(499025), oVC(484355), oVC(499741), oVC(492769), oVC(477736)};
  const double mode = oVC(499130);
  double r7s = FindOrMakeItem(v1, L, [&](double s) {
    sf22772(v1, s, mode);
    return oifret == 1;
  });
  return Leave(r7s);
}

double sf33048(double v1) {
  VORN_ENTER(pending_items, 33048, v1);
  const FindOrMake L{oVC(494745), oVC(496839), oVC(497979), oVC(499762), oVC(498446), oVC(498001)};
  const double c = oVC(493915), d = oVC(496881), e = oVC(496089), bound = oVC(495671);
  double r7s = FindOrMakeItem(v1, L, [&](double s) {
    sf32460(s, v1, c, d, e);
    return sfGeReal(g88741, bound) == 1;
  });
  return Leave(r7s);
}

double sf32919(double v1) {
  VORN_ENTER_ANSWER(pending_items, 32919, v1);
  const double none = oVC(494083);
  RemoveItem(v1, 313674, none, 495682, 108423, 498727, 311429);
  return Leave(r7s);
}

double sf32912(double v1) {
  VORN_ENTER_ANSWER(pending_items, 32912, v1);
  const double none = oVC(497532);
  RemoveItem(v1, 208031, none, 501223, 108804, 492984, 207916);
  return Leave(r7s);
}

double sf27806() {
  VORN_ENTER_ANSWER(pending_items, 27806);
  const double statement = oVC(499001), done = oVC(499957);
  double L = Ring();
  sfCpyAry(481719, L);
  Store(318356, 101006, 318429);
  sf21137(318356, 318429, L);
  sfCpyAry(495955, L);
  Store(318446, 99956, 318473);
  sf21137(318446, 318473, L);
  sfCpyAry(499444, L);
  Store(327240, 101006, 327295);
  sf21137(327240, 327295, L);
  Store(316675, 135140, 211000);
  Store(316675, 108574, 318429);
  Store(317596, 135140, 211000);
  Store(317596, 108596, 318473);
  Store(318473, 321352, 327295);
  sf27208(statement, 316675, 317596);
  double r = sf25371(316675);
  sf27192(r);
  g90647 = done;
  Drop(L);
  return Leave(r7s);
}
