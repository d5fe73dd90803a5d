// The section's table and the words of it not built yet, both from its list.
#include "compiled/core_verbs/core_verbs.h"

#define VORN_SECTION_LIST "compiled/core_verbs/core_verbs.def"
#define VORN_SECTION_NAME "core_verbs"
#define VORN_SECTION_VAR SecCoreVerbs
#define VORN_PENDING_VAR PendCoreVerbs
#include "compiled/section_table.inc"
