// The section's table and the words of it not built yet, both from its list.
#include "compiled/plane_geometry/plane_geometry.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/plane_geometry/plane_geometry.def"
#undef W
};
VORN_SECTION(SecPlaneGeometry, "plane_geometry", kWords);

#define W VORN_PENDING_BODY
#include "compiled/plane_geometry/plane_geometry.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/plane_geometry/plane_geometry.def"
#undef W
    0};
VORN_PENDING_LIST(PendPlaneGeometry, "plane_geometry", kPending);
