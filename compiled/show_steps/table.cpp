// The section's table and the words of it not built yet, both from its list.
#include "compiled/show_steps/show_steps.h"

#define VORN_SECTION_LIST "compiled/show_steps/show_steps.def"
#define VORN_SECTION_NAME "show_steps"
#define VORN_SECTION_VAR SecShowSteps
#define VORN_PENDING_VAR PendShowSteps
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
