// The section's table and the words of it not built yet, both from its list.
#include "compiled/core_verbs/core_verbs.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/core_verbs/core_verbs.def"
#undef W
};
VORN_SECTION(SecCoreVerbs, "core_verbs", kWords);

#define W VORN_PENDING_BODY
#include "compiled/core_verbs/core_verbs.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/core_verbs/core_verbs.def"
#undef W
    0};
VORN_PENDING_LIST(PendCoreVerbs, "core_verbs", kPending);
