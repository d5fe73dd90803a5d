// The scene as a whole. Until the geometry tables are built the scene is empty
// and resetting it has nothing to do.
#include "geometry/geometry.h"

void ResetScene() {}
void InitGeoState() {}
