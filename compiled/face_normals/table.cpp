// The section's table and the words of it not built yet, both from its list.
#include "compiled/face_normals/face_normals.h"

#define VORN_SECTION_LIST "compiled/face_normals/face_normals.def"
#define VORN_SECTION_NAME "face_normals"
#define VORN_SECTION_VAR SecFaceNormals
#define VORN_PENDING_VAR PendFaceNormals
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
