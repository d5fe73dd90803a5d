// The section's table and the words of it not built yet, both from its list.
#include "compiled/fact_loaders/fact_loaders.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/fact_loaders/fact_loaders.def"
#undef W
};
VORN_SECTION(SecFactLoaders, "fact_loaders", kWords);

#define W VORN_PENDING_BODY
#include "compiled/fact_loaders/fact_loaders.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/fact_loaders/fact_loaders.def"
#undef W
    0};
VORN_PENDING_LIST(PendFactLoaders, "fact_loaders", kPending);
