// The section's table and the words of it not built yet, both from its list.
#include "compiled/core_motion/core_motion.h"

#define VORN_SECTION_LIST "compiled/core_motion/core_motion.def"
#define VORN_SECTION_NAME "core_motion"
#define VORN_SECTION_VAR SecCoreMotion
#define VORN_PENDING_VAR PendCoreMotion
#include "compiled/section_table.inc"
