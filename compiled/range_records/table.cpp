// The section's table and the words of it not built yet, both from its list.
#include "compiled/range_records/range_records.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/range_records/range_records.def"
#undef W
};
VORN_SECTION(SecRangeRecords, "range_records", kWords);

#define W VORN_PENDING_BODY
#include "compiled/range_records/range_records.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/range_records/range_records.def"
#undef W
    0};
VORN_PENDING_LIST(PendRangeRecords, "range_records", kPending);
