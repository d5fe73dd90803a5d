// The section's table and the words of it not built yet, both from its list.
#include "compiled/step_sequences/step_sequences.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/step_sequences/step_sequences.def"
#undef W
};
VORN_SECTION(SecStepSequences, "step_sequences", kWords);

#define W VORN_PENDING_BODY
#include "compiled/step_sequences/step_sequences.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/step_sequences/step_sequences.def"
#undef W
    0};
VORN_PENDING_LIST(PendStepSequences, "step_sequences", kPending);
