// The section's table and the words of it not built yet, both from its list.
#include "compiled/topic_runs/topic_runs.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/topic_runs/topic_runs.def"
#undef W
};
VORN_SECTION(SecTopicRuns, "topic_runs", kWords);

#define W VORN_PENDING_BODY
#include "compiled/topic_runs/topic_runs.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/topic_runs/topic_runs.def"
#undef W
    0};
VORN_PENDING_LIST(PendTopicRuns, "topic_runs", kPending);
