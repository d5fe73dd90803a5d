// The section's table and the words of it not built yet, both from its list.
#include "compiled/reach_checks/reach_checks.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/reach_checks/reach_checks.def"
#undef W
};
VORN_SECTION(SecReachChecks, "reach_checks", kWords);

#define W VORN_PENDING_BODY
#include "compiled/reach_checks/reach_checks.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/reach_checks/reach_checks.def"
#undef W
    0};
VORN_PENDING_LIST(PendReachChecks, "reach_checks", kPending);
