// The section's table and the words of it not built yet, both from its list.
#include "compiled/register_setters/register_setters.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/register_setters/register_setters.def"
#undef W
};
VORN_SECTION(SecRegisterSetters, "register_setters", kWords);

#define W VORN_PENDING_BODY
#include "compiled/register_setters/register_setters.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/register_setters/register_setters.def"
#undef W
    0};
VORN_PENDING_LIST(PendRegisterSetters, "register_setters", kPending);
