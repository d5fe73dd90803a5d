// The sole value of an attribute: a word that keeps exactly one value under
// an attribute deletes every value it has before storing the new one.
#pragma once

#include "compiled/library/library.h"

namespace sole_values {

}  // namespace sole_values
