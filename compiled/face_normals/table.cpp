// The section's table and the words of it not built yet, both from its list.
#include "compiled/face_normals/face_normals.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/face_normals/face_normals.def"
#undef W
};
VORN_SECTION(SecFaceNormals, "face_normals", kWords);

#define W VORN_PENDING_BODY
#include "compiled/face_normals/face_normals.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/face_normals/face_normals.def"
#undef W
    0};
VORN_PENDING_LIST(PendFaceNormals, "face_normals", kPending);
