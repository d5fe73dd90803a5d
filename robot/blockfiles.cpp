// The block files: stored blocks and robots between runs.
//
// "JAxis.b" holds one 1,732-byte record per stored block: two keys (the block
// number it was stored under and the action code of the store), its 21 axis
// points, its lower axis and lower block, 20 balloons, the balloon count and
// object type, 10 mass points and the mass-point count. "JAction.b" holds the
// faces of stored blocks as 140-byte chunks: a header (Tp 1 on the first
// chunk of a face, 0 after; action code; block; time) and five vertex slots.
// A face's slots run on from chunk to chunk and end with the vertex
// (1e6, 0, 0); a face holds at most 38 vertices in the file.
//
// Readers take the whole file and check every record they are going to use
// (sizes, kinds, block numbers, counts, finite numbers, an end vertex for
// every face, room in the face table) before a table changes: a damaged file
// is reported and the scene stays as it was. Appends go out whole or not at
// all. Entries leave a file through its twin ("JAxisNw.b", "JActionNw.b"):
// the records that stay are copied into it byte for byte, and jCopyFile puts
// the twin's content in place of the file by a rename. A copy pass that
// fails removes the twin, so that the following jCopyFile finds none and
// leaves the file alone.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "robot/robot.h"
#include "store/store.h"

int32_t rbAcFound;
int32_t rbFileBlkMax;
double iRetValForExeArFunc;

namespace blockfiles {

const char* const kAxisFile = "JAxis.b";
const char* const kAxisNw = "JAxisNw.b";
const char* const kActFile = "JAction.b";
const char* const kActNw = "JActionNw.b";

// Little-endian fields in and out of a byte buffer.
void PutI32(std::vector<uint8_t>& b, int32_t v) {
  uint8_t t[4];
  memcpy(t, &v, 4);
  b.insert(b.end(), t, t + 4);
}
void PutF64(std::vector<uint8_t>& b, double v) {
  uint8_t t[8];
  memcpy(t, &v, 8);
  b.insert(b.end(), t, t + 8);
}
int32_t GetI32(const uint8_t* p) {
  int32_t v;
  memcpy(&v, p, 4);
  return v;
}
double GetF64(const uint8_t* p) {
  double v;
  memcpy(&v, p, 8);
  return v;
}

// One "JAxis.b" record, decoded.
struct AxRec {
  int32_t key1, key2;
  double ax[AxPoiMax][3];
  int32_t lowAx, lowBlk;
  double bln[BlnMax][4];
  int32_t blnW[BlnMax][3];
  int32_t blnMax, blnType;
  double mass[MassMax][4];
  int32_t massMax;
};

AxRec DecodeAx(const uint8_t* p) {
  AxRec r;
  r.key1 = GetI32(p);
  r.key2 = GetI32(p + 4);
  p += 8;
  for (int i = 0; i < AxPoiMax; i++)
    for (int c = 0; c < 3; c++, p += 8) r.ax[i][c] = GetF64(p);
  r.lowAx = GetI32(p);
  r.lowBlk = GetI32(p + 4);
  p += 8;
  for (int i = 0; i < BlnMax; i++) {
    for (int c = 0; c < 4; c++, p += 8) r.bln[i][c] = GetF64(p);
    for (int c = 0; c < 3; c++, p += 4) r.blnW[i][c] = GetI32(p);
  }
  r.blnMax = GetI32(p);
  r.blnType = GetI32(p + 4);
  p += 8;
  for (int i = 0; i < MassMax; i++)
    for (int c = 0; c < 4; c++, p += 8) r.mass[i][c] = GetF64(p);
  r.massMax = GetI32(p);
  return r;
}

bool AllFinite(const double* v, int n) {
  for (int i = 0; i < n; i++)
    if (!std::isfinite(v[i])) return false;
  return true;
}

// A record that may go into the tables: finite numbers, links and counts
// inside their tables. 0, or the number of the first bad field (for the
// report).
int AxRecFault(const AxRec& r) {
  if (!AllFinite(&r.ax[0][0], AxPoiMax * 3)) return 3;
  if (r.lowAx < 0 || r.lowAx >= AxPoiMax) return 6;
  if (r.lowBlk < 0 || r.lowBlk >= BlkMax) return 7;
  if (!AllFinite(&r.bln[0][0], BlnMax * 4)) return 2;
  for (int i = 0; i < BlnMax; i++)
    if (r.blnW[i][1] < 0 || r.blnW[i][1] >= BlkMax || r.blnW[i][2] < 0 || r.blnW[i][2] >= BlnMax) return 7 + 1;
  if (r.blnMax < 0 || r.blnMax > BlnMax) return 9;
  if (!AllFinite(&r.mass[0][0], MassMax * 4)) return 11;
  if (r.massMax < 0 || r.massMax > MassMax) return 15;
  return 0;
}

void StoreAx(const AxRec& r, int32_t b) {
  memcpy(rbAxis[b], r.ax, sizeof r.ax);
  rbLowerAxis[b] = r.lowAx;
  rbLowerBlk[b] = (int16_t)r.lowBlk;
  for (int i = 0; i < BlnMax; i++) {
    for (int c = 0; c < 3; c++) rbBlnPoi[b][i][c] = r.bln[i][c];
    rbBlnR[b][i] = r.bln[i][3];
    rbBlnMark[b][i] = r.blnW[i][0];
    rbBlnUprBlk[b][i] = r.blnW[i][1];
    rbBlnPoiUprPoi[b][i] = r.blnW[i][2];
  }
  rbBlnPoiMax[b] = r.blnMax;
  rbBlnObjcType[b] = r.blnType;
  for (int i = 0; i < MassMax; i++) {
    for (int c = 0; c < 3; c++) rbMassPoi[b][i][c] = r.mass[i][c];
    rbMassPoiW[b][i] = r.mass[i][3];
  }
  rbMassPoiMax[b] = r.massMax;
}

// The listed blocks of RbBlksToFile, up to the first 0.
int ListedBlk(int32_t b) {
  for (int i = 0; i < BlkMax && RbBlksToFile[i] != 0; i++)
    if (RbBlksToFile[i] == b) return 1;
  return 0;
}
bool ListEmpty() { return RbBlksToFile[0] == 0; }

void EndFileCall() {
  rbBlkFileMode = 0;
  RbBlksToFile[0] = 0;
}

inline constexpr int ChunkSize = 140;
inline constexpr int ChunkSlots = 5;
// The end vertex as the readers take it.
bool IsEndX(double x) { return x == PolyEnd || x >= 999999.0; }

}  // namespace blockfiles

void TraceErr(const char* label, double v) { TraceNumber(label, v); }
void TraceErrNl(const char* label, double v) { PrnLabelNum(label, v); }

// ---------------------------------------------------------------------------
// "JAxis.b".

int ApAxF(int32_t blk, int32_t key1, int32_t key2) {
  using namespace blockfiles;
  iRetValForExeArFunc = 0;
  if ((uint32_t)blk >= (uint32_t)BlkMax) {
    ReportErrValue("ErApAxFBlkN0", blk);
    return 0;
  }
  std::vector<uint8_t> b;
  b.reserve(AxRecSize);
  PutI32(b, key1);
  PutI32(b, key2);
  for (int i = 0; i < AxPoiMax; i++)
    for (int c = 0; c < 3; c++) PutF64(b, rbAxis[blk][i][c]);
  PutI32(b, rbLowerAxis[blk]);
  PutI32(b, rbLowerBlk[blk]);
  for (int i = 0; i < BlnMax; i++) {
    for (int c = 0; c < 3; c++) PutF64(b, rbBlnPoi[blk][i][c]);
    PutF64(b, rbBlnR[blk][i]);
    PutI32(b, rbBlnMark[blk][i]);
    PutI32(b, rbBlnUprBlk[blk][i]);
    PutI32(b, rbBlnPoiUprPoi[blk][i]);
  }
  PutI32(b, rbBlnPoiMax[blk]);
  PutI32(b, rbBlnObjcType[blk]);
  for (int i = 0; i < MassMax; i++) {
    for (int c = 0; c < 3; c++) PutF64(b, rbMassPoi[blk][i][c]);
    PutF64(b, rbMassPoiW[blk][i]);
  }
  PutI32(b, rbMassPoiMax[blk]);
  iRetValForExeArFunc = 1.0;
  if (!AppendToFile(kAxisFile, b.data(), b.size())) {
    ReportErrValue("ErApAxFOpen1", blk);
    return 0;
  }
  return 1;
}

int RsAxF(int32_t key1, int32_t key2, int32_t target) {
  using namespace blockfiles;
  iRetValForExeArFunc = 0;
  int mode = rbBlkFileMode;
  if ((uint32_t)target >= (uint32_t)BlkMax) {
    ReportErrValue("ErRsAxFBlkNStr", target);
    RbBlksToFile[0] = 0;
    return 0;
  }
  std::vector<uint8_t> file;
  int rd = ReadWholeFile(kAxisFile, file);
  if (rd <= 0) {
    ReportErrValue(rd == 0 ? "ErRsAxFOpen1" : "ErFRdU=", 0);
    RbBlksToFile[0] = 0;
    if (mode == 2) remove(kAxisNw);
    return 0;
  }
  if (file.size() % AxRecSize != 0) {
    ReportErrValue("ErRsAxF.FileSize=", (double)file.size());
    RbBlksToFile[0] = 0;
    if (mode == 2) remove(kAxisNw);
    return 0;
  }
  size_t n = file.size() / AxRecSize;
  // Which records match, and into which block each goes.
  std::vector<int32_t> into(n, -1);
  int result = 0;
  for (size_t i = 0; i < n; i++) {
    const uint8_t* p = file.data() + i * AxRecSize;
    int32_t k1 = GetI32(p), k2 = GetI32(p + 4);
    int32_t t = -1;
    if (key1 == 0 && k2 == key2) {
      if (ListEmpty()) t = target;
      else if ((uint32_t)k1 < (uint32_t)BlkMax && ListedBlk(k1)) t = k1;
    } else if (key1 != 0 && k1 == key1 && k2 == key2) {
      t = target;
    }
    into[i] = t;
    if (t >= 0 && (mode == 1 || mode == 2)) result = 1;
  }
  if (mode == 0) {
    // Every record to be stored is checked before any is.
    for (size_t i = 0; i < n; i++) {
      if (into[i] < 0) continue;
      int bad = AxRecFault(DecodeAx(file.data() + i * AxRecSize));
      if (bad) {
        ReportErrValue("ErRsAxF.BadRecord=", (double)(i * 100 + bad));
        EndFileCall();
        return 0;
      }
    }
    for (size_t i = 0; i < n; i++) {
      if (into[i] < 0) continue;
      StoreAx(DecodeAx(file.data() + i * AxRecSize), into[i]);
      result = 1;
    }
  } else if (mode == 2) {
    std::vector<uint8_t> keep;
    keep.reserve(file.size());
    for (size_t i = 0; i < n; i++)
      if (into[i] < 0) keep.insert(keep.end(), file.begin() + i * AxRecSize, file.begin() + (i + 1) * AxRecSize);
    if (!ReplaceFile(kAxisNw, keep.data(), keep.size())) {
      ReportErrValue("ErRsAxFOpenNwFl ", 0);
      remove(kAxisNw);
      EndFileCall();
      return 0;
    }
  }
  ReportErrValue("NotERRsAxFBlk2.FileEnd ", key1);
  EndFileCall();
  iRetValForExeArFunc = result;
  return result;
}

// ---------------------------------------------------------------------------
// "JAction.b".

int ApAcF(int32_t blk, int32_t stored, int32_t action, double time, int32_t first, int32_t end) {
  using namespace blockfiles;
  if (first < 0 || first >= FaceMax) {
    PrnText("ErApAcFOvrRbpfm=");
    return 0;
  }
  std::vector<uint8_t> b;
  int taken = 0;
  char msg[64];
  for (int32_t f = first; f < end && f < rbpfl && f < FaceMax; f++) {
    bool take = rblay[f] == blk || (blk == 0 && !ListEmpty() && ListedBlk(rblay[f]));
    if (take) {
      int32_t own = blk == 0 ? rblay[f] : stored;
      bool ended = false;
      int slot = 0;
      for (int chunk = 0; !ended; chunk++) {
        PutI32(b, chunk == 0 ? 1 : 0);
        PutI32(b, action);
        PutI32(b, own);
        PutF64(b, time);
        for (int s = 0; s < ChunkSlots; s++, slot++) {
          if (ended) {
            for (int c = 0; c < 3; c++) PutF64(b, 0.0);
            continue;
          }
          int idx = slot * 3;
          if (idx >= FaceLen - 3) {
            snprintf(msg, sizeof msg, "ErApAcFPR36=%ld ", (long)taken);
            PrnText(msg);
            return 0;
          }
          double x = rbpf[f][idx];
          if (IsEndX(x)) {
            PutF64(b, PolyEnd);
            PutF64(b, 0.0);
            PutF64(b, 0.0);
            ended = true;
          } else {
            for (int c = 0; c < 3; c++) PutF64(b, rbpf[f][idx + c]);
          }
        }
      }
      taken++;
    }
    if (f + 1 >= FaceMax - 2 && f + 1 < end && f + 1 < rbpfl) {
      snprintf(msg, sizeof msg, "ErApAcFOvrRbpfm=%ld", (long)(f + 1));
      PrnText(msg);
      return 0;
    }
  }
  if (!AppendToFile(kActFile, b.data(), b.size())) {
    PrnText("ErApAcFFOpen1");
    return 0;
  }
  return 1;
}

namespace blockfiles {

// A face of "JAction.b": its first chunk, its chunk count, its header and
// vertices.
struct AcFace {
  size_t chunk0, chunks;
  int32_t action, blk;
  double time;
  std::vector<double> vx;   // the vertices before the end vertex, x y z each
};

}  // namespace blockfiles

int RAcF(int32_t blkIn, int32_t action, double time, int32_t first, int32_t newBlk) {
  using namespace blockfiles;
  rbAcFound = 0;
  int mode = rbBlkFileMode;
  std::vector<uint8_t> file;
  int rd = ReadWholeFile(kActFile, file);
  if (rd <= 0) {
    ReportErrValue("WrErRAcFRdOpen ", 0);
    RbBlksToFile[0] = 0;
    if (mode == 2) remove(kActNw);
    return 0;
  }
  auto fail = [&](const char* tag, double v) {
    ReportErrValue(tag, v);
    if (mode == 2) remove(kActNw);
    EndFileCall();
    return 0;
  };
  if (first < 0 || first >= FaceMax - 2) return fail("ErRAcFRdLf2007=", first);
  if (file.size() % ChunkSize != 0) return fail("ErRAcF.FileSize=", (double)file.size());
  size_t nch = file.size() / ChunkSize;

  // The faces of the file, each checked whole: kinds, block numbers, finite
  // numbers and an end vertex within 38 vertices. Mode 3 stops at its action
  // code, as it reads no further.
  std::vector<AcFace> fs;
  bool open = false;   // the last face has not met its end vertex yet
  int32_t blkMax = 0;
  for (size_t c = 0; c < nch; c++) {
    const uint8_t* p = file.data() + c * ChunkSize;
    int32_t tp = GetI32(p), ac = GetI32(p + 4), bk = GetI32(p + 8);
    double tm = GetF64(p + 12);
    if (mode == 3 && ac == action) {
      rbAcFound = 1;
      break;
    }
    if (tp != 0 && tp != 1) return fail("ErRAcFRdTp005=", tp);
    if ((uint32_t)bk >= (uint32_t)BlkMax) return fail("ErRAcFRdBlk003", bk);
    if (!std::isfinite(tm)) return fail("ErRAcFRdTm004", (double)c);
    if (bk > blkMax) blkMax = bk;
    if (tp == 1) {
      if (open) return fail("ErRAcF.FaceNoEnd=", (double)fs.back().chunk0);
      fs.push_back({c, 0, ac, bk, tm, {}});
      open = true;
    } else if (!open) {
      return fail("ErRAcF.ChunkNoFace=", (double)c);
    }
    AcFace& fc = fs.back();
    fc.chunks++;
    for (int s = 0; s < ChunkSlots; s++) {
      const uint8_t* q = p + 20 + s * 24;
      double v[3] = {GetF64(q), GetF64(q + 8), GetF64(q + 16)};
      if (IsEndX(v[0])) {
        open = false;
        break;
      }
      if (!AllFinite(v, 3)) return fail("ErRAcFRdX=", (double)c);
      if (fc.vx.size() / 3 >= (size_t)(FaceVxMax - 2)) return fail("ErRAcFRdL2=", (double)c);
      fc.vx.insert(fc.vx.end(), v, v + 3);
    }
  }
  if (open) {
    if (!rbAcFound) return fail("ErRAcF.FaceNoEnd=", (double)fs.back().chunk0);
    fs.pop_back();
  }
  rbFileBlkMax = blkMax;

  auto matches = [&](const AcFace& f) {
    if (!(f.action == action || action == 1)) return false;
    bool byBlk = blkIn != 0 ? f.blk == blkIn : (!ListEmpty() && ListedBlk(f.blk));
    if (!byBlk) return false;
    return std::fabs(f.time - time) <= 0.1 || std::fabs(f.time - 100001.0) <= 0.5;
  };

  int result = 0;
  if (mode == 3) {
    result = rbAcFound ? 0 : first;
  } else if (mode == 1) {
    for (const auto& f : fs)
      if (matches(f)) result = 1;
  } else if (mode == 2) {
    std::vector<uint8_t> keep;
    keep.reserve(file.size());
    for (const auto& f : fs)
      if (!matches(f))
        keep.insert(keep.end(), file.begin() + f.chunk0 * ChunkSize, file.begin() + (f.chunk0 + f.chunks) * ChunkSize);
    if (!ReplaceFile(kActNw, keep.data(), keep.size())) return fail("NotERRAcF1nw", 0);
    result = first;
  } else {
    // Load: room for every matching face and the empty face after them,
    // and block numbers that leave room for new blocks, before anything
    // is written.
    if (blkMax >= BlkMax - 3) {
      TraceErrNl("ErRstrAcFF.BlkNumOver", blkMax);
      rbFileBlkMax = rbblknum;
      EndFileCall();
      return 0;
    }
    int32_t need = 0;
    for (const auto& f : fs)
      if (matches(f)) need++;
    if (first + need >= FaceMax - 2) return fail("ErRAcFRdLf=", first + need);
    int32_t g = first;
    for (const auto& f : fs) {
      if (!matches(f)) continue;
      size_t nv = f.vx.size() / 3;
      for (size_t i = 0; i < f.vx.size(); i++) rbpf[g][i] = f.vx[i];
      rbpf[g][3 * nv] = PolyEnd;
      rbpf[g][3 * nv + 1] = 0.0;
      rbpf[g][3 * nv + 2] = 0.0;
      rblay[g] = (int16_t)(blkIn == 0 ? f.blk : newBlk);
      rbft[g] = 0;
      rbTimeD[g] = f.time;
      g++;
    }
    TraceErrNl("NotERRAcF1", g);
    rbpfl = g;
    rbpf[g][0] = PolyEnd;
    if (blkIn == 0 && newBlk == 0) rbblknum = (int16_t)(blkMax + 1);
    else if (rbblknum < blkMax + 1) rbblknum = (int16_t)(blkMax + 1);
    result = g;
  }
  EndFileCall();
  return result;
}

// ---------------------------------------------------------------------------
// Twins, lists, modes and clearing.

int jCopyFile(int32_t n) {
  using namespace blockfiles;
  const char* twin = n == 1 ? kActNw : n == 2 ? kAxisNw : nullptr;
  const char* main = n == 1 ? kActFile : kAxisFile;
  if (!twin) return 0;
  std::vector<uint8_t> b;
  if (ReadWholeFile(twin, b) != 1) {
    PrnText(n == 1 ? "ErjCopyFileJAcNw " : "ErjCopyFileJAxNw ");
    return 0;
  }
  if (!ReplaceFile(main, b.data(), b.size())) {
    PrnText(n == 1 ? "ErjCopyFileJAct " : "ErjCopyFileJAxs ");
    ReportErrValue("ErjCopyFileWt.FileEnd= ", 0);
    return 0;
  }
  ReportErrValue("NotERjCopyFileRd.FileEnd= ", (double)b.size());
  return 1;
}

void PutNumToRbBlksToFile(int32_t v, int32_t i) {
  if ((uint32_t)i >= (uint32_t)BlkMax) {
    TraceErrNl("ErPutNumToRbBlksToFileOvr", i);
    return;
  }
  RbBlksToFile[i] = v;
}

void SetBlkFileMode(int32_t m) { rbBlkFileMode = m; }

namespace blockfiles {
int ClearFile(const char* name) {
  if (ReplaceFile(name, nullptr, 0)) return 1;
  char msg[64];
  snprintf(msg, sizeof msg, "ErClear.%s ", name);
  PrnText(msg);
  return 0;
}
}  // namespace blockfiles

int ClearJAxisFile() { return blockfiles::ClearFile(blockfiles::kAxisFile); }
int ClearJAxisNwFile() { return blockfiles::ClearFile(blockfiles::kAxisNw); }
int ClearJActionFile() { return blockfiles::ClearFile(blockfiles::kActFile); }
int ClearJActionNwFile() { return blockfiles::ClearFile(blockfiles::kActNw); }

// ---------------------------------------------------------------------------
// Block entries and face ranges that go with storing and restoring blocks.

int ClrAxEtcBlkNum(int32_t b) {
  if ((uint32_t)b >= (uint32_t)BlkMax) {
    TraceErrNl("ErClrAxEtcBlkNumOvrAx=", b);
    TraceErrNl("ErClrAxEtcBlkNumOvrBln=", b);
    TraceErrNl("ErClrAxEtcBlkNumOvrBln=", b);
    return 0;
  }
  memset(rbAxis[b], 0, sizeof rbAxis[b]);
  memset(rbBlnPoi[b], 0, sizeof rbBlnPoi[b]);
  memset(rbBlnR[b], 0, sizeof rbBlnR[b]);
  memset(rbBlnMark[b], 0, sizeof rbBlnMark[b]);
  memset(rbBlnUprBlk[b], 0, sizeof rbBlnUprBlk[b]);
  memset(rbBlnPoiUprPoi[b], 0, sizeof rbBlnPoiUprPoi[b]);
  rbBlnPoiMax[b] = 0;
  rbBlnObjcType[b] = 0;
  memset(rbMassPoi[b], 0, sizeof rbMassPoi[b]);
  memset(rbMassPoiW[b], 0, sizeof rbMassPoiW[b]);
  rbMassPoiMax[b] = 0;
  return 1;
}

int CopyAxEtcBlkNum(int32_t a, int32_t b) {
  bool aBad = (uint32_t)a >= (uint32_t)BlkMax, bBad = (uint32_t)b >= (uint32_t)BlkMax;
  if (aBad || bBad) {
    if (aBad) TraceErrNl("ErCopyAxEtcBlkNumOvrAxBf=", a);
    if (bBad) TraceErrNl("ErCopyAxEtcBlkNumOvrAxBt=", b);
    for (int g = 0; g < 2; g++) {
      if (aBad) TraceErrNl("ErCopyAxEtcBlkNumOvrBlnBf=", a);
      if (bBad) TraceErrNl("ErCopyAxEtcBlkNumOvrBlnBt=", b);
    }
    return 0;
  }
  if (a == b) return 1;
  memcpy(rbAxis[b], rbAxis[a], sizeof rbAxis[a]);
  memcpy(rbBlnPoi[b], rbBlnPoi[a], sizeof rbBlnPoi[a]);
  memcpy(rbBlnR[b], rbBlnR[a], sizeof rbBlnR[a]);
  memcpy(rbBlnMark[b], rbBlnMark[a], sizeof rbBlnMark[a]);
  memcpy(rbBlnUprBlk[b], rbBlnUprBlk[a], sizeof rbBlnUprBlk[a]);
  memcpy(rbBlnPoiUprPoi[b], rbBlnPoiUprPoi[a], sizeof rbBlnPoiUprPoi[a]);
  rbBlnPoiMax[b] = rbBlnPoiMax[a];
  rbBlnObjcType[b] = rbBlnObjcType[a];
  memcpy(rbMassPoi[b], rbMassPoi[a], sizeof rbMassPoi[a]);
  memcpy(rbMassPoiW[b], rbMassPoiW[a], sizeof rbMassPoiW[a]);
  rbMassPoiMax[b] = rbMassPoiMax[a];
  return 1;
}

namespace blockfiles {
void ClearFaceRow(int32_t f) {
  rblay[f] = 0;
  rbft[f] = 0;
  rbTimeD[f] = 0;
  memset(rbpf[f], 0, sizeof rbpf[f]);
}
}  // namespace blockfiles

int ClRpA(int32_t first, int32_t end) {
  if (first < 0 || first >= FaceMax) {
    ReportErrValue("ErClRpA1=", first);
    return 0;
  }
  if (end < 0 || end >= FaceMax) {
    ReportErrValue("ErClRpA2=", end);
    return 0;
  }
  for (int32_t f = first; f < end; f++) blockfiles::ClearFaceRow(f);
  return 1;
}

int DelBlkRpbf(int32_t first, int32_t end, int32_t blk) {
  if (first < 0) first = 0;
  if (end > FaceMax) end = FaceMax;
  for (int32_t f = first; f < end; f++)
    if (blk == 0 || rblay[f] == blk) blockfiles::ClearFaceRow(f);
  return 1;
}

int32_t CopyRpbfArea(int32_t s, int32_t e, int32_t blk, int32_t t, int32_t n) {
  if (t < 0 || t >= FaceMax) {
    ReportErrValue("ErCopyRpbfAreaOvrL50=", t);
    return 0;
  }
  if (t >= n) {
    ReportErrValue("ErCopyRbpfAreaOvrDL0=", t);
    return 0;
  }
  if (s < 0) s = 0;
  for (int32_t f = s; f < e && f < FaceMax; f++) {
    if (f != t) memcpy(rbpf[t], rbpf[f], sizeof rbpf[f]);
    rblay[t] = (int16_t)blk;
    rbft[t] = 0;
    rbTimeD[t] = 0;
    t++;
    if (t >= FaceMax) {
      ReportErrValue("ErCopyRpbfAreaOvr=", t);
      return 0;
    }
    if (t >= n) {
      ReportErrValue("ErCopyRpbfAreaOvrDL=", t);
      return 0;
    }
  }
  return t;
}

int32_t CopyRpbfByNew(int32_t blk, int32_t nb, int32_t first, int32_t end, int32_t t) {
  if (t < 0 || t >= FaceMax - 3) {
    ReportErrValue("ErCopyRpbfByNewOvrFNum1=", t);
    return 0;
  }
  if (first < 0) first = 0;
  for (int32_t f = first; f < end && f < FaceMax; f++) {
    if (rblay[f] != blk) continue;
    if (f != t) memcpy(rbpf[t], rbpf[f], sizeof rbpf[f]);
    rblay[t] = (int16_t)nb;
    rbft[t] = 0;
    rbTimeD[t] = 0;
    t++;
    if (t >= FaceMax - 3) {
      ReportErrValue("ErCopyRpbfByNewOvrFNum2=", t);
      return 0;
    }
  }
  return t;
}
