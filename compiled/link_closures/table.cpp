// The section's table and the words of it not built yet, both from its list.
#include "compiled/link_closures/link_closures.h"

#define VORN_SECTION_LIST "compiled/link_closures/link_closures.def"
#define VORN_SECTION_NAME "link_closures"
#define VORN_SECTION_VAR SecLinkClosures
#define VORN_PENDING_VAR PendLinkClosures
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
