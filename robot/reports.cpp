// Error reports of the robot and geometry routines.
#include <cstdio>

#include "robot/robot.h"
#include "screen/screen.h"

void ReportErrValue(const char* label, double v) {
  char buf[160];
  snprintf(buf, sizeof buf, " %s", label ? label : "");
  PrnText(buf);
  // The value as an integer, truncated; out-of-range values are held to the
  // ends rather than converted with undefined behaviour.
  long n = v != v ? 0 : v >= 9.2e18 ? (long)9.2e18 : v <= -9.2e18 ? (long)-9.2e18 : (long)v;
  snprintf(buf, sizeof buf, "%ld", n);
  PrnText(buf);
  snprintf(buf, sizeof buf, "%lf", v);
  PrnText(buf);
  PrnLabelNum(label ? label : "", v);
}
