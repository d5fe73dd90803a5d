// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/startup/startup.h"

static const CompiledEntry kWords[] = {
    VORN_WORD(19151, 1),
    VORN_WORD(19313, 1),
    VORN_WORD(19567, 3),
    VORN_WORD(19574, 3),
    VORN_WORD(19702, 1),
};

VORN_SECTION(SecStartup, "startup", kWords);
