// The verb-code dispatcher. The translator writes it as one test per compiled
// word; this build holds no compiled words, so every verb code gives 0.0.
#include "translator/translator.h"

double sJumpAndDoSF(UL) { return 0.0; }
