// The section's table and the words of it not built yet, both from its list.
#include "compiled/traced_procedures/traced_procedures.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/traced_procedures/traced_procedures.def"
#undef W
};
VORN_SECTION(SecTracedProcedures, "traced_procedures", kWords);

#define W VORN_PENDING_BODY
#include "compiled/traced_procedures/traced_procedures.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/traced_procedures/traced_procedures.def"
#undef W
    0};
VORN_PENDING_LIST(PendTracedProcedures, "traced_procedures", kPending);
