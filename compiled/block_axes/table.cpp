// The section's table and the words of it not built yet, both from its list.
#include "compiled/block_axes/block_axes.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/block_axes/block_axes.def"
#undef W
};
VORN_SECTION(SecBlockAxes, "block_axes", kWords);

#define W VORN_PENDING_BODY
#include "compiled/block_axes/block_axes.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/block_axes/block_axes.def"
#undef W
    0};
VORN_PENDING_LIST(PendBlockAxes, "block_axes", kPending);
