// The sections of the compiled library in build order (compiled/sections.def):
// the dispatcher's table is the union of their tables.
#include "compiled/compiled.h"

#define S(folder, Var, ...) extern const CompiledSection Sec##Var;
#include "compiled/sections.def"
#undef S

const CompiledSection* const CompiledSections[] = {
#define S(folder, Var, ...) &Sec##Var,
#include "compiled/sections.def"
#undef S
};
const UL CompiledSectionCount = sizeof CompiledSections / sizeof CompiledSections[0];

// The pending lists, one per section, in the same order: every section is
// framed, so each lists the words of it not built yet.
#define S(folder, Var, ...) extern const CompiledPending Pend##Var;
#include "compiled/sections.def"
#undef S

const CompiledPending* const PendingSections[] = {
#define S(folder, Var, ...) &Pend##Var,
#include "compiled/sections.def"
#undef S
};
const UL PendingSectionCount = sizeof PendingSections / sizeof PendingSections[0];
