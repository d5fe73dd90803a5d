// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/relinking_demos/relinking_demos.h"

const CompiledSection SecRelinkingDemos = {"relinking_demos", nullptr, 0};
