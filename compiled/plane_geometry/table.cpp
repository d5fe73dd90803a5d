// The section's table and the words of it not built yet, both from its list.
#include "compiled/plane_geometry/plane_geometry.h"

#define VORN_SECTION_LIST "compiled/plane_geometry/plane_geometry.def"
#define VORN_SECTION_NAME "plane_geometry"
#define VORN_SECTION_VAR SecPlaneGeometry
#define VORN_PENDING_VAR PendPlaneGeometry
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
