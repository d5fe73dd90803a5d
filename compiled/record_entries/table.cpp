// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/record_entries/record_entries.h"

const CompiledSection SecRecordEntries = {"record_entries", nullptr, 0};
