// The section's table and the words of it not built yet, both from its list.
#include "compiled/block_axes/block_axes.h"

#define VORN_SECTION_LIST "compiled/block_axes/block_axes.def"
#define VORN_SECTION_NAME "block_axes"
#define VORN_SECTION_VAR SecBlockAxes
#define VORN_PENDING_VAR PendBlockAxes
#include "compiled/section_table.inc"
