// Compiled, never linked, by body_check.cmake: the body of a word of the list
// fixture (declared with two parameters) defined with BODY_PARAMS parameters.
#include "compiled/compiled.h"

#define W VORN_DECLARE_WORD
#include "list_fixture.def"
#undef W

#define BODY_CAT(a, b) BODY_CAT2(a, b)
#define BODY_CAT2(a, b) a##b

double sf900002 BODY_CAT(VORN_PARAMS_, BODY_PARAMS) { return 0.0; }
