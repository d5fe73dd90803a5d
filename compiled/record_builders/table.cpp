// The section's table and the words of it not built yet, both from its list.
#include "compiled/record_builders/record_builders.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/record_builders/record_builders.def"
#undef W
};
VORN_SECTION(SecRecordBuilders, "record_builders", kWords);

#define W VORN_PENDING_BODY
#include "compiled/record_builders/record_builders.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/record_builders/record_builders.def"
#undef W
    0};
VORN_PENDING_LIST(PendRecordBuilders, "record_builders", kPending);
