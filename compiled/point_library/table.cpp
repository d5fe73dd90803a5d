// The section's table and the words of it not built yet, both from its list.
#include "compiled/point_library/point_library.h"

#define VORN_SECTION_LIST "compiled/point_library/point_library.def"
#define VORN_SECTION_NAME "point_library"
#define VORN_SECTION_VAR SecPointLibrary
#define VORN_PENDING_VAR PendPointLibrary
#include "compiled/section_table.inc"
