// Joint angle turns of blocks that hang on each other (link attribute
// 104685): the angle between two block axes about a third, a pair of blocks
// turned by one angle and a scaled angle, and the joints below or above a
// block set to the angles of the word's cells; each either turns at once or
// records its turns as candidates.
#include "compiled/library/library.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_builders/candidate_records.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace joint_turns {

using namespace library;
using namespace candidate_records;

// One joint of a candidate mode: the object, its turn angle and the kind,
// trace and hand-over cells of its record.
struct Joint {
  double object, angle;
  UL kind, trace, first, second;
};

// The candidate records of the joints whose angle exceeds `tol`, in order;
// the ring of the last record made, else `none`.
template <size_t N>
inline double RecordJoints(const Joint (&joints)[N], double tol, double none) {
  double r = none;
  for (const Joint& j : joints)
    if (GtReal(sfAbs(j.angle), tol))
      r = RecordTurn(j.object, oVC(j.kind), j.angle, oVC(j.trace), oVC(j.first), oVC(j.second));
  return r;
}

}  // namespace joint_turns

double sf54359(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(joint_turns, 54359, v1, v2, v3, v4, v5, v6);
  const double w1 = sf36072(v1, v2, v3), w2 = sf36072(v4, oVC(720263), v5);
  const double o = sf31484(v4, oVC(720288), oVC(720313));
  const double p1 = sf29675(o, w1), p2 = sf29675(o, w2);
  const double w3 = sf36072(v4, oVC(720338), v6);
  const double p3 = sf29675(o, w3);
  const double a = sf46355(o, p1, p2, p3);
  const double r = sfmulti(a, sfdiv(oVC(720363), oVC(720408)));
  DropPoints({w1, w2, o, p1, p2, w3, p3});
  return Leave(r);
}

double sf54323(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(joint_turns, 54323, v1, v2, v3, v4, v5);
  const double done = oVC(718277);
  sfTrCRLF();
  sfTrWord(717902);
  sf22805(v1);
  sf22805(v2);
  sfTrNum(v3);
  sfTrNum(v4);
  sfTrNum(v5);
  double axis = 0.0, factor = 0.0;
  if (Eq(v3, oVC(717912))) {
    axis = oVC(717937);
    factor = oVC(717962);
  } else if (Eq(v3, oVC(717987))) {
    axis = oVC(718012);
    factor = oVC(718057);
  } else {
    // no axis chosen: nothing to turn or record
    return Leave(done);
  }
  const double scaled = sfmulti(v4, factor);
  if (Eq(v5, oVC(718267))) {
    sf32332(v1, axis, v4);
    sf32332(v2, axis, scaled);
  }
  if (Eq(v5, oVC(718437))) {
    sfTrCRLF();
    sfTrWord(718502);
    RecordTurn(v1, axis, v4, oVC(718512), oVC(718382), axis);
    RecordTurn(v2, axis, scaled, oVC(718452), oVC(718442), axis);
  }
  return Leave(done);
}

double sf54330(double v1, double v2, double v3, double v4) {
  VORN_ENTER(joint_turns, 54330, v1, v2, v3, v4);
  const double done = oVC(717856);
  sf54323(v1, v2, oVC(721799), v3, v4);
  return Leave(done);
}

double sf54340(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(joint_turns, 54340, v1, v2, v3, v4, v5);
  const double tol = oVC(718782);
  const double k = FirstHolder(v1, kLink);
  if (CodeOf(k) == 0 || Eq(k, oVC(718607))) return Leave(oVC(721190));
  if (Eq(g86696, oVC(721270))) {
    sfTrCRLF();
    sfTrWord(718341);
    sf22805(v1);
    sf22805(v2);
    sf22805(v3);
    sfTrNum(v4);
    sfTrNum(v5);
  }
  if (Eq(g86696, oVC(718476))) {
    sfTrCRLF();
    sfTrWord(718751);
    sf22805(k);
  }
  const double n1 = sf54359(k, oVC(718671), oVC(718446), v1, oVC(718281), oVC(718041));
  const double n2 = sf54359(v1, oVC(721189), oVC(721234), v2, oVC(721263), oVC(718606));
  sfTrCRLF();
  sfTrWord(718726);
  sfTrReal(n1);
  sfTrReal(n2);
  // another side word gives no target: the turns stay 0
  double t1 = 0.0, t2 = 0.0;
  if (CodeOf(v3) == 718441) {
    t1 = sfminus(oVC(718421), sfplus(oVC(718211), n1));
    t2 = sfminus(oVC(721622), n2);
  }
  if (Eq(v5, oVC(721596))) {
    sf32332(v1, oVC(721734), t1);
    sf32332(v2, oVC(718461), t2);
    return Leave(oVC(718916));
  }
  if (Eq(v5, oVC(718746))) {
    const Joint joints[] = {{v1, t1, 718406, 718196, 721690, 721709}, {v2, t2, 721767, 718456, 718911, 718791}};
    r7s = RecordJoints(joints, tol, oVC(718586));
  }
  return Leave(r7s);
}

double sf54347(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(joint_turns, 54347, v1, v2, v3, v4);
  const double tol = oVC(720215);
  const double q1 = Get(v2, kLink);
  if (Eq(q1, oVC(720240))) {
    sf35851(720330, oVC(720380));
    return Leave(oVC(720490));
  }
  const double q2 = Get(q1, kLink);
  if (Eq(q2, oVC(720525))) {
    sf35851(720585, oVC(720655));
    return Leave(oVC(720690));
  }
  const double n1 = sf54359(v1, oVC(720855), oVC(720880), v2, oVC(720910), oVC(721040));
  const double n2 = sf54359(v2, oVC(721075), oVC(717484), q1, oVC(717509), oVC(717544));
  const double n3 = sf54359(q1, oVC(717614), oVC(717639), q2, oVC(717779), oVC(717839));
  if (Eq(g86696, oVC(717889))) {
    sfTrCRLF();
    sfTrWord(718094);
    sf22805(v1);
    sf22805(v2);
    sf22805(q1);
    sf22805(q2);
  }
  if (Eq(g86696, oVC(718104))) {
    sfTrCRLF();
    sfTrWord(718059);
    sf22805(v3);
    sfTrNum(v4);
  }
  if (Eq(g86696, oVC(718069))) {
    sfTrCRLF();
    sfTrWord(717929);
    sfTrReal(n1);
    sfTrReal(n2);
    sfTrReal(n3);
  }
  // another side word gives no target: the turns stay 0
  double t1 = 0.0, t2 = 0.0, t3 = 0.0;
  if (CodeOf(v3) == 717934) {
    t1 = sfminus(oVC(717964), sfplus(oVC(717914), n1));
    t2 = sfminus(oVC(717849), n2);
    t3 = sfminus(oVC(717844), n3);
    if (Eq(g86696, oVC(717694))) {
      sfTrCRLF();
      sfTrWord(717719);
      sfTrReal(t1);
      sfTrReal(t2);
      sfTrReal(t3);
    }
  }
  if (Eq(v4, oVC(717714))) {
    sf32332(v2, oVC(717519), t1);
    sf32332(q1, oVC(717659), t2);
    sf32332(q2, oVC(717469), t3);
    return Leave(oVC(717464));
  }
  if (Eq(v4, oVC(717459))) {
    const Joint joints[] = {{v2, t1, 721010, 721015, 720940, 720795},
                            {q1, t2, 720955, 720800, 720730, 720755},
                            {q2, t3, 720770, 720620, 720630, 720610}};
    r7s = RecordJoints(joints, tol, oVC(721070));
  }
  return Leave(r7s);
}
