// The section's table and the words of it not built yet, both from its list.
#include "compiled/startup/startup.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/startup/startup.def"
#undef W
};
VORN_SECTION(SecStartup, "startup", kWords);

#define W VORN_PENDING_BODY
#include "compiled/startup/startup.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/startup/startup.def"
#undef W
    0};
VORN_PENDING_LIST(PendStartup, "startup", kPending);
