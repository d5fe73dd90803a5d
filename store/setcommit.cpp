// Committing a database set in one step and putting back the set before a
// save that stopped (see setcommit.h for the order of the steps and why it
// leaves the previous set or the new one, never a mixture).
//
// The directory is synced after the pending seal is written, before the
// commit and after it, so that the kept files and the moved ones are on the
// disk before the seal that depends on them.
#include "store/setcommit.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

long SetStopAt = -1;
long SetStepCount = 0;
bool SetStopped = false;

bool SetStep() {
  if (SetStopAt < 0) return false;
  if (SetStopped) return true;
  if (++SetStepCount == SetStopAt) SetStopped = true;
  return SetStopped;
}

namespace setcommit {

constexpr UL AllFiles = (1u << SetFileCount) - 1;

void Derived(char* out, size_t n, const char* name, const char* ext) { snprintf(out, n, "%s%s", name, ext); }

bool Exists(const char* name) {
  struct stat st;
  return lstat(name, &st) == 0;
}

// fsync that counts a file system without syncs (EINVAL) as synced.
bool SyncFd(int fd) { return fsync(fd) == 0 || errno == EINVAL || errno == EROFS; }

bool SyncNamed(const char* name) {
  int fd = open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = SyncFd(fd);
  close(fd);
  return ok;
}

void SyncDir() {
  int fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// ---------------------------------------------------------------------------
// The seal: 128 bytes, little-endian.
//   0  "vornseal"
//   8  generation (64 bits)
//  16  places that held a file before the save (32 bits), then 32 bits of 0
//  24  six pairs: length, hash (64 bits each)
// 120  SetBytesHash of bytes 0 to 119

constexpr size_t SealBytes = 128;
constexpr char SealMagic[8] = {'v', 'o', 'r', 'n', 's', 'e', 'a', 'l'};

void Put64(unsigned char* p, uint64_t v) {
  for (int i = 0; i < 8; i++) p[i] = (unsigned char)(v >> (8 * i));
}
uint64_t Get64(const unsigned char* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; i--) v = (v << 8) | p[i];
  return v;
}

void PackSeal(const SetSeal& s, unsigned char* b) {
  memset(b, 0, SealBytes);
  memcpy(b, SealMagic, 8);
  Put64(b + 8, s.gen);
  Put64(b + 16, s.before);
  for (int f = 0; f < SetFileCount; f++) {
    Put64(b + 24 + 16 * f, s.size[f]);
    Put64(b + 32 + 16 * f, s.hash[f]);
  }
  Put64(b + 120, SetBytesHash(b, 120));
}

bool WriteSeal(const char* name, const SetSeal& s) {
  unsigned char b[SealBytes];
  PackSeal(s, b);
  FILE* fp = fopen(name, "wb");
  if (!fp) return false;
  bool ok = fwrite(b, 1, SealBytes, fp) == SealBytes;
  if (fflush(fp) != 0 || !SyncFd(fileno(fp))) ok = false;
  if (fclose(fp) != 0) ok = false;
  if (!ok) unlink(name);
  return ok;
}

// The seal of the six files as they lie in place (a missing file has no
// seal that matches).
bool SealMatchesFiles(const SetPaths& p, const SetSeal& s) {
  for (int f = 0; f < SetFileCount; f++) {
    Bytes b;
    if (MapWholeFile(p.file[f], b, (size_t)-1) != 1) return false;
    if (b.size() != s.size[f] || SetBytesHash(b.data(), b.size()) != s.hash[f]) return false;
  }
  return true;
}

inline uint64_t Rotl(uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

inline uint64_t Load64(const unsigned char* p) {
  uint64_t v;
  memcpy(&v, p, 8);
  if constexpr (std::endian::native != std::endian::little) v = Get64(p);
  return v;
}

}  // namespace setcommit

// ---------------------------------------------------------------------------

void Bytes::Free() {
  if (p && n) munmap((void*)p, n);
  p = nullptr;
  n = 0;
}

int MapWholeFile(const char* name, Bytes& out, size_t limit) {
  out.Free();
  int fd;
  uint64_t size;
  WholeFileOpen o = OpenWholeFile(name, limit, &fd, &size);
  if (o == WholeFileMissing) return 0;
  if (o != WholeFileReady) return 2;
  int r = 1;
  if (size > 0) {
    void* m = mmap(nullptr, (size_t)size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (m == MAP_FAILED) {
      r = 2;
    } else {
      out.p = (const unsigned char*)m;
      out.n = (size_t)size;
    }
  }
  close(fd);
  return r;
}

// Four lanes of multiply and rotate over 32-byte blocks, the rest folded in
// by words and bytes, the length mixed in: a change of any byte or of the
// length changes the hash but for chance (1 in 2^64).
namespace setcommit {
constexpr uint64_t P1 = 0x9E3779B185EBCA87ull, P2 = 0xC2B2AE3D27D4EB4Full, P3 = 0x165667B19E3779F9ull;
inline uint64_t Lane(uint64_t v, const unsigned char* p) { return Rotl(v + Load64(p) * P2, 31) * P1; }
inline void HashBlock(uint64_t v[4], const unsigned char* p) {
  for (int k = 0; k < 4; k++) v[k] = Lane(v[k], p + 8 * k);
}
}  // namespace setcommit

void SetHasher::Add(const void* data, size_t n) {
  using namespace setcommit;
  if (n == 0) return;  // an empty file's bytes may have no address
  const unsigned char* p = (const unsigned char*)data;
  total_ += n;
  if (have_ > 0) {
    size_t k = 32 - have_ < n ? 32 - have_ : n;
    memcpy(buf_ + have_, p, k);
    have_ += k;
    p += k;
    n -= k;
    if (have_ < 32) return;
    HashBlock(v_, buf_);
    have_ = 0;
  }
  // the lanes in four registers: the bytes read are chars and could alias
  // a member, and the four chains then run side by side
  uint64_t a = v_[0], b = v_[1], c = v_[2], d = v_[3];
  for (; n >= 32; p += 32, n -= 32) {
    a = Lane(a, p);
    b = Lane(b, p + 8);
    c = Lane(c, p + 16);
    d = Lane(d, p + 24);
  }
  v_[0] = a;
  v_[1] = b;
  v_[2] = c;
  v_[3] = d;
  memcpy(buf_, p, n);
  have_ = n;
}

uint64_t SetHasher::Final() const {
  using namespace setcommit;
  uint64_t h = Rotl(v_[0], 1) + Rotl(v_[1], 7) + Rotl(v_[2], 12) + Rotl(v_[3], 18) + total_;
  size_t i = 0;
  for (; i + 8 <= have_; i += 8) h = Rotl(h ^ (Rotl(Load64(buf_ + i) * P2, 31) * P1), 27) * P1 + P3;
  for (; i < have_; i++) h = Rotl(h ^ (buf_[i] * P3), 11) * P1;
  h ^= h >> 33;
  h *= P2;
  h ^= h >> 29;
  h *= P3;
  h ^= h >> 32;
  return h;
}

uint64_t SetBytesHash(const unsigned char* p, size_t n) {
  SetHasher h;
  h.Add(p, n);
  return h.Final();
}

int ReadSetSeal(const char* name, SetSeal& s) {
  using namespace setcommit;
  FILE* fp = fopen(name, "rb");
  if (!fp) return errno == ENOENT ? 0 : -1;
  unsigned char b[SealBytes + 1];
  size_t got = fread(b, 1, sizeof b, fp);
  fclose(fp);
  if (got != SealBytes || memcmp(b, SealMagic, 8) != 0 || Get64(b + 120) != SetBytesHash(b, 120)) return -1;
  s.gen = Get64(b + 8);
  s.before = (UL)(Get64(b + 16) & AllFiles);
  for (int f = 0; f < SetFileCount; f++) {
    s.size[f] = Get64(b + 24 + 16 * f);
    s.hash[f] = Get64(b + 32 + 16 * f);
  }
  return 1;
}

bool SealMatches(const SetSeal& s, const unsigned char* const p[SetFileCount], const size_t n[SetFileCount]) {
  for (int f = 0; f < SetFileCount; f++)
    if (n[f] != s.size[f] || SetBytesHash(p[f], n[f]) != s.hash[f]) return false;
  return true;
}

void StartWriteback(int fd) { sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

bool SetUnfinished(const SetPaths& p, int sealMatch) {
  using namespace setcommit;
  char t[SetNameLen + 8];
  Derived(t, sizeof t, p.seal, ".tmp");
  if (Exists(t)) return true;
  for (int f = 0; f < SetFileCount; f++) {
    Derived(t, sizeof t, p.file[f], ".old");
    if (!Exists(t)) return false;
  }
  if (sealMatch < 0) {
    SetSeal s;
    sealMatch = ReadSetSeal(p.seal, s) == 1 && SealMatchesFiles(p, s);
  }
  return !sealMatch;
}

int iPutBackSet(const SetPaths& p) {
  using namespace setcommit;
  char pend[SetNameLen + 8], t[SetNameLen + 8];
  Derived(pend, sizeof pend, p.seal, ".tmp");
  SetSeal ps;
  int r = ReadSetSeal(pend, ps);
  UL before = AllFiles;  // a place not known to have been empty is never emptied
  if (r == 1) {
    before = ps.before;
  } else if (r == 0) {
    // six kept files of an older save: first a pending seal, so that a
    // put-back that stops is finished by the next one
    SetSeal k;
    k.before = AllFiles;
    if (!WriteSeal(pend, k)) return 0;
    SyncDir();
    if (SetStep()) return 0;
  }
  // a pending seal of generation 0 is a put-back's own (a commit writes 1 and
  // up): the kept files it puts back are named by no seal, and the seal in
  // place, which names other files, goes
  bool staleSeal = r == 0 || (r == 1 && ps.gen == 0);
  bool ok = true;
  for (int f = 0; f < SetFileCount; f++) {
    Derived(t, sizeof t, p.file[f], ".old");
    if (Exists(t)) {
      if (rename(t, p.file[f]) != 0) {
        ok = false;
        continue;
      }
    } else if (!(before & (1u << f))) {
      if (unlink(p.file[f]) != 0 && errno != ENOENT) {
        ok = false;
        continue;
      }
    } else {
      continue;
    }
    if (SetStep()) return 0;
  }
  if (!ok) return 0;
  for (int f = 0; f < SetFileCount; f++) {
    Derived(t, sizeof t, p.file[f], ".tmp");
    unlink(t);
  }
  if (staleSeal) {
    if (unlink(p.seal) != 0 && errno != ENOENT) return 0;
    if (SetStep()) return 0;
  }
  SyncDir();
  if (unlink(pend) != 0 && errno != ENOENT) return 0;
  SyncDir();
  if (SetStep()) return 0;
  return 1;
}

void TidySet(const SetPaths& p) {
  using namespace setcommit;
  char t[SetNameLen + 8];
  for (int f = 0; f < SetFileCount; f++) {
    Derived(t, sizeof t, p.file[f], ".tmp");
    unlink(t);
    Derived(t, sizeof t, p.file[f], ".old");
    unlink(t);
  }
  Derived(t, sizeof t, p.seal, ".tmp");
  unlink(t);
}

bool SetHasLeftovers(const SetPaths& p) {
  using namespace setcommit;
  char t[SetNameLen + 8];
  for (int f = 0; f < SetFileCount; f++) {
    Derived(t, sizeof t, p.file[f], ".tmp");
    if (Exists(t)) return true;
    Derived(t, sizeof t, p.file[f], ".old");
    if (Exists(t)) return true;
  }
  Derived(t, sizeof t, p.seal, ".tmp");
  return Exists(t);
}

int CommitSet(const SetPaths& p, const SetSeal& written) {
  using namespace setcommit;
  struct stat st;
  // a place that holds something other than a file is refused before anything moves
  for (int f = 0; f <= SetFileCount; f++) {
    const char* name = f < SetFileCount ? p.file[f] : p.seal;
    if (lstat(name, &st) == 0 && !S_ISREG(st.st_mode)) return f;
  }
  char t[SetNameLen + 8], o[SetNameLen + 8], pend[SetNameLen + 8];
  SetSeal nw = written, old;
  nw.gen = ReadSetSeal(p.seal, old) == 1 ? old.gen + 1 : 1;
  nw.before = 0;
  for (int f = 0; f < SetFileCount; f++) {
    Derived(t, sizeof t, p.file[f], ".tmp");
    if (!SyncNamed(t)) return f;
    if (Exists(p.file[f])) nw.before |= 1u << f;
  }
  Derived(pend, sizeof pend, p.seal, ".tmp");
  if (!WriteSeal(pend, nw)) return SetFileCount;
  SyncDir();
  if (SetStep()) return -2;
  // keep the files in place
  for (int f = 0; f < SetFileCount; f++) {
    if (!(nw.before & (1u << f))) continue;
    Derived(o, sizeof o, p.file[f], ".old");
    unlink(o);
    if (link(p.file[f], o) != 0 && rename(p.file[f], o) != 0) {
      iPutBackSet(p);
      return f;
    }
    if (SetStep()) return -2;
  }
  for (int f = 0; f < SetFileCount; f++) {
    Derived(t, sizeof t, p.file[f], ".tmp");
    if (rename(t, p.file[f]) != 0) {
      iPutBackSet(p);
      return f;
    }
    if (SetStep()) return -2;
  }
  SyncDir();
  if (rename(pend, p.seal) != 0) {
    iPutBackSet(p);
    return SetFileCount;
  }
  SyncDir();
  if (SetStep()) return -2;
  for (int f = 0; f < SetFileCount; f++) {
    if (!(nw.before & (1u << f))) continue;
    Derived(o, sizeof o, p.file[f], ".old");
    unlink(o);
    if (SetStep()) return -2;
  }
  return -1;
}

// ---------------------------------------------------------------------------
// A set of byte arrays, and the face of the store for such sets.

void RemoveSetTemps(const SetPaths& p) {
  using namespace setcommit;
  char t[SetNameLen + 8];
  for (int f = 0; f < SetFileCount; f++) {
    Derived(t, sizeof t, p.file[f], ".tmp");
    unlink(t);
  }
}

int WriteSetFile(const char* name, const void* data, size_t n, int f, SetSeal& seal) {
  FILE* fp = fopen(name, "w+b");
  if (!fp) return 1;
  SetHasher h;
  h.Add(data, n);
  bool ok = n == 0 || fwrite(data, 1, n, fp) == n;
  if (fflush(fp) != 0) ok = false;
  if (ok) StartWriteback(fileno(fp));
  if (fclose(fp) != 0) ok = false;
  seal.size[f] = h.Size();
  seal.hash[f] = h.Final();
  return ok ? 0 : 2;
}

int MakeFileSetWhole(const SetPaths& p, int sealMatch) {
  if (SetUnfinished(p, sealMatch)) {
    int r = iPutBackSet(p);
    if (SetStopped) return -1;
    if (!r) return 0;
    TidySet(p);
    return 2;
  }
  TidySet(p);
  return 1;
}

int SaveFileSet(const SetPaths& p, const void* const data[SetFileCount], const size_t size[SetFileCount]) {
  using namespace setcommit;
  char t[SetNameLen + 8];
  SetSeal seal;
  for (int f = 0; f < SetFileCount; f++) {
    Derived(t, sizeof t, p.file[f], ".tmp");
    if (WriteSetFile(t, data[f], size[f], f, seal) != 0) {
      RemoveSetTemps(p);
      return f;
    }
    if (SetStep()) return -2;
  }
  int bad = CommitSet(p, seal);
  if (bad >= 0) RemoveSetTemps(p);
  return bad;
}

int FileSetSealed(const SetPaths& p, const unsigned char* const data[SetFileCount],
                  const size_t size[SetFileCount]) {
  SetSeal s;
  int r = ReadSetSeal(p.seal, s);
  if (r == 0) return 0;
  return r == 1 && SealMatches(s, data, size) ? 1 : -1;
}
