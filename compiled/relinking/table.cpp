// The section's table and the words of it not built yet, both from its list.
#include "compiled/relinking/relinking.h"

#define VORN_SECTION_LIST "compiled/relinking/relinking.def"
#define VORN_SECTION_NAME "relinking"
#define VORN_SECTION_VAR SecRelinking
#define VORN_PENDING_VAR PendRelinking
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
