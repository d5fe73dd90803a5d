// The section's table and the words of it not built yet, both from its list.
#include "compiled/model_blocks/model_blocks.h"

#define VORN_SECTION_LIST "compiled/model_blocks/model_blocks.def"
#define VORN_SECTION_NAME "model_blocks"
#define VORN_SECTION_VAR SecModelBlocks
#define VORN_PENDING_VAR PendModelBlocks
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
