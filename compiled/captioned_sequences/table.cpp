// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/captioned_sequences/captioned_sequences.h"

const CompiledSection SecCaptionedSequences = {"captioned_sequences", nullptr, 0};
