// The section's table and the words of it not built yet, both from its list.
#include "compiled/point_library/point_library.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/point_library/point_library.def"
#undef W
};
VORN_SECTION(SecPointLibrary, "point_library", kWords);

#define W VORN_PENDING_BODY
#include "compiled/point_library/point_library.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/point_library/point_library.def"
#undef W
    0};
VORN_PENDING_LIST(PendPointLibrary, "point_library", kPending);
