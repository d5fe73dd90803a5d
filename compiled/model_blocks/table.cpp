// The section's table and the words of it not built yet, both from its list.
#include "compiled/model_blocks/model_blocks.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/model_blocks/model_blocks.def"
#undef W
};
VORN_SECTION(SecModelBlocks, "model_blocks", kWords);

#define W VORN_PENDING_BODY
#include "compiled/model_blocks/model_blocks.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/model_blocks/model_blocks.def"
#undef W
    0};
VORN_PENDING_LIST(PendModelBlocks, "model_blocks", kPending);
