// The section's table and the words of it not built yet, both from its list.
#include "compiled/fact_loaders/fact_loaders.h"

#define VORN_SECTION_LIST "compiled/fact_loaders/fact_loaders.def"
#define VORN_SECTION_NAME "fact_loaders"
#define VORN_SECTION_VAR SecFactLoaders
#define VORN_PENDING_VAR PendFactLoaders
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
