// The section's table and the words of it not built yet, both from its list.
#include "compiled/reach_checks/reach_checks.h"

#define VORN_SECTION_LIST "compiled/reach_checks/reach_checks.def"
#define VORN_SECTION_NAME "reach_checks"
#define VORN_SECTION_VAR SecReachChecks
#define VORN_PENDING_VAR PendReachChecks
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
