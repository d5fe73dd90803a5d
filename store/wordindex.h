// The dictionary's side of the word index (store only): what LookupWord asks
// before it walks a bucket, and what it reports after it changed one. The
// rest of the system sees only the hooks in store.h.
#pragma once

#include "store/store.h"

// The answers of WordIxFind.
enum WordIxAnswer {
  kIxWalk,   // unsure: walk the bucket
  kIxFound,  // the word is the first of its text in its bucket; its code given
  kIxNew,    // no entry of the bucket has the text; the last anchor and last cell given
};

// The word in WordBuf, in bucket b whose head (oHashAr[b]) is h. For kIxNew
// *prev is the last anchor (0 when the bucket has none or does not exist)
// and *last the ring's last cell (0 when the bucket does not exist).
WordIxAnswer WordIxFind(int b, UL h, UL* code, UL* prev, UL* last);

// A walk that the index did not spare took steps cells.
void WordIxWalked(UL steps);

// Bucket b was made with head h (its attribute cell after it).
void WordIxNewBucket(int b, UL h);

// The word in WordBuf was entered in bucket b at anchor.
void WordIxAdded(int b, UL anchor);

// While set, the dictionary is changing its own cells: the hooks keep quiet.
extern bool WordIxOwn;
