// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/plane_geometry/plane_geometry.h"

const CompiledSection SecPlaneGeometry = {"plane_geometry", nullptr, 0};
