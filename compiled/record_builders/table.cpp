// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/record_builders/record_builders.h"

const CompiledSection SecRecordBuilders = {"record_builders", nullptr, 0};
