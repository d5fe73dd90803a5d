// The parts of the drawing that come with the drawing mesh and the block
// commands: the mesh and its points, the ray picking, the block names and the
// user-menu items.
//
// Until those are built no mesh is set, no point is on it and no block has a
// name, so each layer here has nothing to draw; they are called in their
// places so that the redraw keeps its order when they arrive.
#include "screen/screen.h"


