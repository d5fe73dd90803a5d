// The store's side indexes checked against the cells (store only): what
// StoreWhole asks of the attribute back-link index and of the word index.
// Each answers 0 when it agrees with the cells (or is not in use: a stale
// index is rebuilt from the cells before its next answer), else what
// disagrees, with the cell in *cell. Both take time linear in the cells they
// index.
#pragma once

#include "store/store.h"

const char* AtrLinksDisagree(UL* cell);
const char* WordIxDisagrees(UL* cell);
