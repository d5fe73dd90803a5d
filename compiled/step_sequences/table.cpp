// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/step_sequences/step_sequences.h"

const CompiledSection SecStepSequences = {"step_sequences", nullptr, 0};
