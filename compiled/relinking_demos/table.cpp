// The section's table and the words of it not built yet, both from its list.
#include "compiled/relinking_demos/relinking_demos.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/relinking_demos/relinking_demos.def"
#undef W
};
VORN_SECTION(SecRelinkingDemos, "relinking_demos", kWords);

#define W VORN_PENDING_BODY
#include "compiled/relinking_demos/relinking_demos.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/relinking_demos/relinking_demos.def"
#undef W
    0};
VORN_PENDING_LIST(PendRelinkingDemos, "relinking_demos", kPending);
