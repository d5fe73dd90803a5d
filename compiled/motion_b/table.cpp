// The section's table and the words of it not built yet, both from its list.
#include "compiled/motion_b/motion_b.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/motion_b/motion_b.def"
#undef W
};
VORN_SECTION(SecMotionB, "motion_b", kWords);

#define W VORN_PENDING_BODY
#include "compiled/motion_b/motion_b.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/motion_b/motion_b.def"
#undef W
    0};
VORN_PENDING_LIST(PendMotionB, "motion_b", kPending);
