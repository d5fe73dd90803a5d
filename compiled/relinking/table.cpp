// The section's table and the words of it not built yet, both from its list.
#include "compiled/relinking/relinking.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/relinking/relinking.def"
#undef W
};
VORN_SECTION(SecRelinking, "relinking", kWords);

#define W VORN_PENDING_BODY
#include "compiled/relinking/relinking.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/relinking/relinking.def"
#undef W
    0};
VORN_PENDING_LIST(PendRelinking, "relinking", kPending);
