// The section's table and the words of it not built yet, both from its list.
#include "compiled/motion_processes/motion_processes.h"

#define VORN_SECTION_LIST "compiled/motion_processes/motion_processes.def"
#define VORN_SECTION_NAME "motion_processes"
#define VORN_SECTION_VAR SecMotionProcesses
#define VORN_PENDING_VAR PendMotionProcesses
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
