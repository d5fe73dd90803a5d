// The section's table and the words of it not built yet, both from its list.
#include "compiled/face_hubs/face_hubs.h"

#define VORN_SECTION_LIST "compiled/face_hubs/face_hubs.def"
#define VORN_SECTION_NAME "face_hubs"
#define VORN_SECTION_VAR SecFaceHubs
#define VORN_PENDING_VAR PendFaceHubs
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
