// The section's table and the words of it not built yet, both from its list.
#include "compiled/link_closures/link_closures.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/link_closures/link_closures.def"
#undef W
};
VORN_SECTION(SecLinkClosures, "link_closures", kWords);

#define W VORN_PENDING_BODY
#include "compiled/link_closures/link_closures.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/link_closures/link_closures.def"
#undef W
    0};
VORN_PENDING_LIST(PendLinkClosures, "link_closures", kPending);
