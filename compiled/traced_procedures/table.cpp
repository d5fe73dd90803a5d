// The section's table and the words of it not built yet, both from its list.
#include "compiled/traced_procedures/traced_procedures.h"

#define VORN_SECTION_LIST "compiled/traced_procedures/traced_procedures.def"
#define VORN_SECTION_NAME "traced_procedures"
#define VORN_SECTION_VAR SecTracedProcedures
#define VORN_PENDING_VAR PendTracedProcedures
#include "compiled/section_table.inc"
