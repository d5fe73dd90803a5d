// The section's table and the words of it not built yet, both from its list.
#include "compiled/captioned_sequences/captioned_sequences.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/captioned_sequences/captioned_sequences.def"
#undef W
};
VORN_SECTION(SecCaptionedSequences, "captioned_sequences", kWords);

#define W VORN_PENDING_BODY
#include "compiled/captioned_sequences/captioned_sequences.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/captioned_sequences/captioned_sequences.def"
#undef W
    0};
VORN_PENDING_LIST(PendCaptionedSequences, "captioned_sequences", kPending);
