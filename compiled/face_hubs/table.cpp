// The section's table and the words of it not built yet, both from its list.
#include "compiled/face_hubs/face_hubs.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/face_hubs/face_hubs.def"
#undef W
};
VORN_SECTION(SecFaceHubs, "face_hubs", kWords);

#define W VORN_PENDING_BODY
#include "compiled/face_hubs/face_hubs.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/face_hubs/face_hubs.def"
#undef W
    0};
VORN_PENDING_LIST(PendFaceHubs, "face_hubs", kPending);
