// The section's table and the words of it not built yet, both from its list.
#include "compiled/record_entries/record_entries.h"

#define VORN_SECTION_LIST "compiled/record_entries/record_entries.def"
#define VORN_SECTION_NAME "record_entries"
#define VORN_SECTION_VAR SecRecordEntries
#define VORN_PENDING_VAR PendRecordEntries
#include "compiled/section_table.inc"
