// The section's table and the words of it not built yet, both from its list.
#include "compiled/process_steps/process_steps.h"

#define VORN_SECTION_LIST "compiled/process_steps/process_steps.def"
#define VORN_SECTION_NAME "process_steps"
#define VORN_SECTION_VAR SecProcessSteps
#define VORN_PENDING_VAR PendProcessSteps
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
