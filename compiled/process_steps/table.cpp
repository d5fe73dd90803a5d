// The section's table and the words of it not built yet, both from its list.
#include "compiled/process_steps/process_steps.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/process_steps/process_steps.def"
#undef W
};
VORN_SECTION(SecProcessSteps, "process_steps", kWords);

#define W VORN_PENDING_BODY
#include "compiled/process_steps/process_steps.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/process_steps/process_steps.def"
#undef W
    0};
VORN_PENDING_LIST(PendProcessSteps, "process_steps", kPending);
