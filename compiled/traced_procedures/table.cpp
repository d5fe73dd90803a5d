// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/traced_procedures/traced_procedures.h"

const CompiledSection SecTracedProcedures = {"traced_procedures", nullptr, 0};
