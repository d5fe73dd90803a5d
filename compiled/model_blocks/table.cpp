// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/model_blocks/model_blocks.h"

const CompiledSection SecModelBlocks = {"model_blocks", nullptr, 0};
