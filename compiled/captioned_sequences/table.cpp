// The section's table and the words of it not built yet, both from its list.
#include "compiled/captioned_sequences/captioned_sequences.h"

#define VORN_SECTION_LIST "compiled/captioned_sequences/captioned_sequences.def"
#define VORN_SECTION_NAME "captioned_sequences"
#define VORN_SECTION_VAR SecCaptionedSequences
#define VORN_PENDING_VAR PendCaptionedSequences
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
