// The section's table and the words of it not built yet, both from its list.
#include "compiled/motion_processes/motion_processes.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/motion_processes/motion_processes.def"
#undef W
};
VORN_SECTION(SecMotionProcesses, "motion_processes", kWords);

#define W VORN_PENDING_BODY
#include "compiled/motion_processes/motion_processes.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/motion_processes/motion_processes.def"
#undef W
    0};
VORN_PENDING_LIST(PendMotionProcesses, "motion_processes", kPending);
