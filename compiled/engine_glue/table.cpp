// The section's table and the words of it not built yet, both from its list.
#include "compiled/engine_glue/engine_glue.h"

#define VORN_SECTION_LIST "compiled/engine_glue/engine_glue.def"
#define VORN_SECTION_NAME "engine_glue"
#define VORN_SECTION_VAR SecEngineGlue
#define VORN_PENDING_VAR PendEngineGlue
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
