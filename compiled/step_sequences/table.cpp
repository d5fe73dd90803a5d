// The section's table and the words of it not built yet, both from its list.
#include "compiled/step_sequences/step_sequences.h"

#define VORN_SECTION_LIST "compiled/step_sequences/step_sequences.def"
#define VORN_SECTION_NAME "step_sequences"
#define VORN_SECTION_VAR SecStepSequences
#define VORN_PENDING_VAR PendStepSequences
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
