// Committing a set of six files in one step, and finding the whole set again
// after a save that stopped part-way. Shared by the database files
// (basefiles.cpp) and their tests; the scene snapshot reaches it through the
// store's face (store.h).
//
// A set is its six files and its seal, a small file of 128 bytes that names
// the set's generation and, for each of the six files, its length and a hash
// of its bytes. The six files are raw arrays as they always were; the seal
// lies beside them ("oset.b", "osetB.b", "oset3.b", ...) and nothing but this
// file reads it.
//
// Saving writes the six files beside their places (name + ".tmp") and syncs
// them, then writes the pending seal (the seal's name + ".tmp", which also
// records which of the six places held a file before). Only then does
// anything in place move: each file in place is kept as name + ".old" (a
// second link, or the file itself renamed where links cannot be made), each
// new file is renamed over its place, and last the pending seal is renamed
// over the seal. That rename is the commit. Before it, the pending seal
// exists and the kept files give back the previous set; after it, the seal
// matches the six files in place and the kept files are only removed.
//
// A set left by a save that stopped is put back to the set before it: every
// kept file goes back over its place, a place that held nothing before is
// emptied, and the pending seal is removed last, so a put-back that stops
// part-way is finished by the next one. Six kept files with no pending seal
// and a seal that does not match are what a save of the older kind (no seal,
// all six files kept until its renames were done) left when it stopped; they
// are put back the same way, and as the seal in place does not name them, it
// goes with the put-back (the set is then one without a seal). A set without
// a seal and without such leftovers is taken as it is, as sets always were;
// a set whose seal does not name its files is damaged, and its readers
// refuse it.
//
// The functions for a whole set of byte arrays (SaveFileSet,
// MakeFileSetWhole, FileSetSealed) are the store's face for the other rooms;
// this header is the store's own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "store/store.h"

// What a seal holds.
struct SetSeal {
  uint64_t gen = 0;                    // 1 for the first commit of a set, then one more each time
  uint64_t size[SetFileCount] = {};    // bytes of each file
  uint64_t hash[SetFileCount] = {};    // SetBytesHash of each file
  UL before = 0;                       // bit f: place f held a file when the save began
};

// A whole file mapped private and read only, its pages brought in at once.
struct Bytes {
  const unsigned char* p = nullptr;
  size_t n = 0;
  Bytes() = default;
  Bytes(const Bytes&) = delete;
  Bytes& operator=(const Bytes&) = delete;
  ~Bytes() { Free(); }
  void Free();
  const unsigned char* data() const { return p; }
  size_t size() const { return n; }
};

// Maps a whole regular file of at most `limit` bytes: 0 when it does not
// open, 1 when mapped, 2 when it is longer than the limit, not a regular file
// or cannot be mapped.
int MapWholeFile(const char* name, Bytes& out, size_t limit);

// A 64-bit hash of a file's bytes, the same on every host, taken in one
// piece or in pieces as the file is written.
class SetHasher {
 public:
  void Add(const void* p, size_t n);
  uint64_t Final() const;
  uint64_t Size() const { return total_; }

 private:
  uint64_t v_[4] = {0x9E3779B185EBCA87ull + 0xC2B2AE3D27D4EB4Full, 0xC2B2AE3D27D4EB4Full, 0,
                    0 - 0x9E3779B185EBCA87ull};
  unsigned char buf_[32] = {};
  size_t have_ = 0;     // bytes in buf_, fewer than 32
  uint64_t total_ = 0;  // bytes added
};
uint64_t SetBytesHash(const unsigned char* p, size_t n);

// Reads a seal: 1 when it is whole, 0 when there is none, -1 when the file
// is there but not a seal (short, long, or its own check fails).
int ReadSetSeal(const char* name, SetSeal& s);

// 1 when the seal names exactly these six byte arrays.
bool SealMatches(const SetSeal& s, const unsigned char* const p[SetFileCount],
                 const size_t n[SetFileCount]);

// 1 when a save of the set stopped before its commit and its previous set is
// to be put back. sealMatch is 1 or 0 when the caller has compared the seal
// with the six files already, -1 to have it compared here when it matters.
bool SetUnfinished(const SetPaths& p, int sealMatch);

// Puts back the set that an unfinished save was replacing: 1 done, 0 when a
// file could not be moved (the leftovers stay for the next try).
int iPutBackSet(const SetPaths& p);

// Writes n bytes into the file `name` (a written file beside place f of a
// set) and notes them in the seal; its pages start on their way to the disk.
// 0, or the open (1) or write (2) failure.
int WriteSetFile(const char* name, const void* data, size_t n, int f, SetSeal& seal);

// Removes the written files beside the places of a set (name + ".tmp").
void RemoveSetTemps(const SetPaths& p);

// Removes what a finished save or put-back left beside the set: written
// files not moved, kept files, a pending seal. Only for a set that is not
// unfinished.
void TidySet(const SetPaths& p);

// 1 when anything of a save or a put-back lies beside the set.
bool SetHasLeftovers(const SetPaths& p);

// Commits the six files written beside their places (name + ".tmp") as the
// set; `written` holds their lengths and hashes as they were written. The
// files are synced to the disk before the pending seal is written. -1 when
// committed; 0 to 5 the file that could not be synced, kept or moved,
// SetFileCount when the seal could not be written or moved (the previous set
// is in place again, the written files remain for the caller to remove); -2
// when the stop seam stopped it.
int CommitSet(const SetPaths& p, const SetSeal& written);

// Starts writing a written file's pages to the disk, so that the disk works
// while the next file is written; CommitSet waits for them.
void StartWriteback(int fd);

// ---------------------------------------------------------------------------
// The stop seam of the tests: with SetStopAt at k >= 1, the k-th step of
// saving, copying or putting back (each file written, kept, moved or removed,
// the pending seal written, the commit) is the last one done: the operation
// returns at once, as if the program were killed there, and SetStopped is
// set. -1 (the default) never stops.
extern long SetStopAt;
extern long SetStepCount;
extern bool SetStopped;
// Arms the seam to stop after step k (k < 1: never), counting from now.
inline void StopSetAfter(long k) {
  SetStopAt = k >= 1 ? k : -1;
  SetStepCount = 0;
  SetStopped = false;
}
// Counts a step; true when the operation is to stop here.
bool SetStep();
