// The section's table and the words of it not built yet, both from its list.
#include "compiled/topic_runs/topic_runs.h"

#define VORN_SECTION_LIST "compiled/topic_runs/topic_runs.def"
#define VORN_SECTION_NAME "topic_runs"
#define VORN_SECTION_VAR SecTopicRuns
#define VORN_PENDING_VAR PendTopicRuns
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
