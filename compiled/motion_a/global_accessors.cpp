// Getters and setters of eight TLan globals: the current face, the three
// result numbers and the three result words of the block measuring words,
// and the block-move mode switch. A getter copies the global into its
// result; a setter copies its argument into the global and sets no result of
// its own, so its callers read the value back through the getter.
#include "compiled/motion_a/motion_a.h"
#include "compiled/startup/globals.h"

namespace global_accessors {

inline double Get(double g) {
  sCSR();
  return Leave(g);
}

inline double Set(double& g, double a) {
  sCSR();
  g = a;
  return Leave(0.0);
}

}  // namespace global_accessors

// The current face.
double sf66412() {
  VORN_STANDIN(66412);
  using namespace global_accessors;
  return Get(g832640);
}
double sf66420(double v1) {
  VORN_STANDIN(66420, v1);
  using namespace global_accessors;
  return Set(g832640, v1);
}

// The first result number (largest length).
double sf67900() {
  VORN_STANDIN(67900);
  using namespace global_accessors;
  return Get(g87848);
}
double sf67907(double v1) {
  VORN_STANDIN(67907, v1);
  using namespace global_accessors;
  return Set(g87848, v1);
}

// The second result number (middle length).
double sf67914() {
  VORN_STANDIN(67914);
  using namespace global_accessors;
  return Get(g87853);
}
double sf67921(double v1) {
  VORN_STANDIN(67921, v1);
  using namespace global_accessors;
  return Set(g87853, v1);
}

// The third result number (smallest length).
double sf67928() {
  VORN_STANDIN(67928);
  using namespace global_accessors;
  return Get(g624887);
}
double sf67935(double v1) {
  VORN_STANDIN(67935, v1);
  using namespace global_accessors;
  return Set(g624887, v1);
}

// The first result word (axis of the largest length).
double sf67942() {
  VORN_STANDIN(67942);
  using namespace global_accessors;
  return Get(g687189);
}
double sf67949(double v1) {
  VORN_STANDIN(67949, v1);
  using namespace global_accessors;
  return Set(g687189, v1);
}

// The second result word.
double sf67956() {
  VORN_STANDIN(67956);
  using namespace global_accessors;
  return Get(g686569);
}
double sf67963(double v1) {
  VORN_STANDIN(67963, v1);
  using namespace global_accessors;
  return Set(g686569, v1);
}

// The third result word.
double sf67970() {
  VORN_STANDIN(67970);
  using namespace global_accessors;
  return Get(g683878);
}
double sf67977(double v1) {
  VORN_STANDIN(67977, v1);
  using namespace global_accessors;
  return Set(g683878, v1);
}

// The block-move mode switch.
double sf67987() {
  VORN_STANDIN(67987);
  using namespace global_accessors;
  return Get(g830046);
}
double sf67997(double v1) {
  VORN_STANDIN(67997, v1);
  using namespace global_accessors;
  return Set(g830046, v1);
}
