// The section's table and the words of it not built yet, both from its list.
#include "compiled/core_motion/core_motion.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/core_motion/core_motion.def"
#undef W
};
VORN_SECTION(SecCoreMotion, "core_motion", kWords);

#define W VORN_PENDING_BODY
#include "compiled/core_motion/core_motion.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/core_motion/core_motion.def"
#undef W
    0};
VORN_PENDING_LIST(PendCoreMotion, "core_motion", kPending);
