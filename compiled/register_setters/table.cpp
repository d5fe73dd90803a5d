// The section's table and the words of it not built yet, both from its list.
#include "compiled/register_setters/register_setters.h"

#define VORN_SECTION_LIST "compiled/register_setters/register_setters.def"
#define VORN_SECTION_NAME "register_setters"
#define VORN_SECTION_VAR SecRegisterSetters
#define VORN_PENDING_VAR PendRegisterSetters
#include "compiled/section_table.inc"
