// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/topic_runs/topic_runs.h"

const CompiledSection SecTopicRuns = {"topic_runs", nullptr, 0};
