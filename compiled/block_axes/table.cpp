// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/block_axes/block_axes.h"

const CompiledSection SecBlockAxes = {"block_axes", nullptr, 0};
