// The section's table and the words of it not built yet, both from its list.
#include "compiled/record_builders/record_builders.h"

#define VORN_SECTION_LIST "compiled/record_builders/record_builders.def"
#define VORN_SECTION_NAME "record_builders"
#define VORN_SECTION_VAR SecRecordBuilders
#define VORN_PENDING_VAR PendRecordBuilders
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
