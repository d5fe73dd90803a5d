// The section's table and the words of it not built yet, both from its list.
#include "compiled/range_records/range_records.h"

#define VORN_SECTION_LIST "compiled/range_records/range_records.def"
#define VORN_SECTION_NAME "range_records"
#define VORN_SECTION_VAR SecRangeRecords
#define VORN_PENDING_VAR PendRangeRecords
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
