// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/fact_loaders/fact_loaders.h"

const CompiledSection SecFactLoaders = {"fact_loaders", nullptr, 0};
