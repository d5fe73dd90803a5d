// The section's table and the words of it not built yet, both from its list.
#include "compiled/relinking_demos/relinking_demos.h"

#define VORN_SECTION_LIST "compiled/relinking_demos/relinking_demos.def"
#define VORN_SECTION_NAME "relinking_demos"
#define VORN_SECTION_VAR SecRelinkingDemos
#define VORN_PENDING_VAR PendRelinkingDemos
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
