// The section's table and the words of it not built yet, both from its list.
#include "compiled/engine_glue/engine_glue.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/engine_glue/engine_glue.def"
#undef W
};
VORN_SECTION(SecEngineGlue, "engine_glue", kWords);

#define W VORN_PENDING_BODY
#include "compiled/engine_glue/engine_glue.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/engine_glue/engine_glue.def"
#undef W
    0};
VORN_PENDING_LIST(PendEngineGlue, "engine_glue", kPending);
