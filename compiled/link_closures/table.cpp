// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/link_closures/link_closures.h"

const CompiledSection SecLinkClosures = {"link_closures", nullptr, 0};
