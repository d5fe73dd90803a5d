// The section's table and the words of it not built yet, both from its list.
#include "compiled/startup/startup.h"

#define VORN_SECTION_LIST "compiled/startup/startup.def"
#define VORN_SECTION_NAME "startup"
#define VORN_SECTION_VAR SecStartup
#define VORN_PENDING_VAR PendStartup
#include "compiled/section_table.inc"
