// The first header of every file the translator generates: the fixed-width
// integers that its blank skeletons name.
#pragma once

#include <cstdint>
