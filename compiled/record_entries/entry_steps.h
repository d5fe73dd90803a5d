// The names the knowledge-record words of this section work with: the
// library's steps, which include the stop-flag walks.
#pragma once

#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace entry_steps {

using namespace library;

}  // namespace entry_steps
