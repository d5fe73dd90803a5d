// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/range_records/range_records.h"

const CompiledSection SecRangeRecords = {"range_records", nullptr, 0};
