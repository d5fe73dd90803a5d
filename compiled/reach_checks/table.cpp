// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/reach_checks/reach_checks.h"

const CompiledSection SecReachChecks = {"reach_checks", nullptr, 0};
