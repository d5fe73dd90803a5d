// The register picks: a face, a link, a point or a block picked in the top
// graphic window goes into the register the first key chose, once the user
// answers "y"; "n" or Space shows the next candidate, "e" ends. Also the
// mesh point into a typed point register (303) and the print of a point
// register (304).
//
// The four confirmed picks share one form of three steps (the register key,
// the click, the answer) and differ only in the row of kPickKinds.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "app/prints.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"

namespace pickregs {

enum Kind { kFace, kLink, kPoi, kBlk };

struct PickKind {
  int first, click, answer, limit;
  const char *bad, *label, *prompt, *missed, *badResult;
};

const PickKind kPickKinds[4] = {
    {309, 3093, 3094, 18, "BadInput,CommandStop28 ", "Face.", "HitTheFace ", "FaceWasNotHit", "BadFace"},
    {30902, 309023, 309024, 18, "BadInput,CommandStop29 ", "Link.", "HitTheLink ", "LinkWasNotHit", "BadLinkPoi"},
    {30903, 309033, 309034, 20, "BadInput,CommandStop30 ", "Poi.", "HitThePoi ", "PoiWasNotHit", "BadPoi"},
    {305, 3053, 3054, 18, "BadInput,CommandStop31 ", "Blk.", "HitTheBlk ", "BlkWasNotHit", nullptr},
};

bool FaceOk(int32_t f) { return f >= 0 && f < rbpfl && f < FaceMax; }
bool VxOk(int32_t f, int32_t k) { return FaceOk(f) && k >= 0 && k < FaceLen - 2; }

void VxEnds(int32_t f, int32_t k, double out[6]) {
  const int32_t n = k + 3 >= FaceLen || rbpf[f][k + 3] == PolyEnd ? 0 : k + 3;
  for (int i = 0; i < 3; i++) {
    out[i] = rbpf[f][k + i];
    out[3 + i] = rbpf[f][n + i];
  }
}

// Highlights the thing on show and writes it into the text window.
void ShowPicked(Kind kind) {
  const int wn = TopGWin;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  double v[6] = {0, 0, 0, 0, 0, 0};
  switch (kind) {
    case kFace:
      if (e >= 0) DrwPolyOnWin(wn, 1, PickedFace, e, e + 1);
      v[0] = PickedFace;
      ShowPickInReg(3, RegField, v);
      break;
    case kLink:
      VxEnds(PickedFace, PickedVtx, v);
      memcpy(PickedLink, v, sizeof PickedLink);
      if (e >= 0 && iNodeRoom(2)) {
        int32_t a = NewNode(v[0], v[1], v[2]), b = NewNode(v[3], v[4], v[5]);
        DrwLine3DOnWin(wn, 1, e, e + 1, a, b);
      }
      ShowPickInReg(2, RegField, v);
      break;
    case kPoi:
      for (int i = 0; i < 3; i++) v[i] = rbpf[PickedFace][PickedVtx + i];
      if (e >= 0 && iNodeRoom(1)) DrwCross3DOnWin(wn, 1, e, e + 1, NewNode(v[0], v[1], v[2]), 10.0);
      ShowPickInReg(1, RegField, v);
      break;
    case kBlk:
      rgh = keep;
      MarkBlkOnce = PickedBlk;
      RPF(wn);
      v[0] = PickedBlk;
      ShowPickInReg(4, RegField, v);
      break;
  }
  rgh = keep;
}

void Ask(const char* text) {
  if (iWnMsg != 0) MsgWin(iWnMsg, 0, 0, text);
}

void RegisterKeyStep(Kind kind, const PickKind& k) {
  if (iKS != 1) return;
  const unsigned char c = (unsigned char)iKC;
  const int idx = c == 13 ? 0 : KeyToFieldNum(c);
  if (idx >= 20 || idx >= k.limit) {
    PickText(k.bad);
    PickEnd();
    return;
  }
  RegField = idx;
  PickKeyInLine[0] = (char)('a' + idx);
  PickKeyInLine[1] = 0;
  PutWnTxt(iWn1stTx, k.label);
  AddWnTxt(iWn1stTx, PickKeyInLine);
  ShwT(iWn1stTx);
  if (MenuExec == 1) Ask(k.prompt);
  if (kind != kLink && TopGWin != 0) RedrawGWinRegs(TopGWin);
  iPickMode = k.click;
}

void ClickStep(Kind kind, const PickKind& k) {
  if (iMS != 2) return;
  const int wn = TopGWin;
  const int32_t keep = rgh, faces = rbpfl;
  if (kind == kPoi) {
    int32_t e = WinViewNodes(wn);
    if (e >= 0) RPF1Blk(wn, 2, e, e + 1, 0);
    rgh = keep;
    rbpfl = faces;
  }
  CandIdx = 0;
  int r;
  switch (kind) {
    case kFace: r = PickUpFaceOnWin(wn, EvX, EvY, PanX, PanY); break;
    case kLink: r = PickUpLinkOnWin(wn, EvX, EvY, PanX, PanY, TolOfHitLink); break;
    case kPoi: r = PickUpPoiOnWin(wn, EvX, EvY, PanX, PanY, TolleranceOfHit); break;
    default: r = PickUpBlknumOnWin(wn, EvX, EvY, PanX, PanY); break;
  }
  if (r == NoHit) {
    PickText(k.missed);
    return;
  }
  if ((kind == kFace && !FaceOk(r)) || ((kind == kLink || kind == kPoi) && !VxOk(PickedFace, r))) {
    PickText(k.badResult);
    return;
  }
  if (kind == kFace) PickedFace = r;
  else if (kind == kBlk) PickedBlk = r;
  else PickedVtx = r;
  ShowPicked(kind);
  Ask("IsThisOK?(y(es),n(ext),space,e(nd))?=");
  iPickMode = k.answer;
}

void AnswerStep(Kind kind) {
  if (iKS != 1) return;
  const unsigned char c = (unsigned char)iKC;
  if (c == 'y') {
    double v[6] = {0, 0, 0, 0, 0, 0};
    switch (kind) {
      case kFace:
        FaceDef[RegField] = PickedFace;
        v[0] = PickedFace;
        ShowPickInReg(3, RegField, v);
        break;
      case kLink:
        memcpy(v, PickedLink, sizeof v);
        for (int i = 0; i < 6; i++) LinkDef[RegField][i] = v[i];
        if (std::abs(LinkDef[RegField][0] - RegUnset) < 0.5) TraceLabelNumber("WrDefLinkBigNum.iDNum=", RegField);
        ShowPickInReg(2, RegField, v);
        break;
      case kPoi:
        for (int i = 0; i < 3; i++) v[i] = PoiDef[RegField][i] = rbpf[PickedFace][PickedVtx + i];
        ShowPickInReg(1, RegField, v);
        break;
      case kBlk: {
        BlkDef[RegField] = PickedBlk;
        v[0] = PickedBlk;
        ShowPickInReg(4, RegField, v);
        char buf[48];
        snprintf(buf, sizeof buf, "     iDNum=%ld", (long)RegField);
        PrnText(buf);
        snprintf(buf, sizeof buf, "iBlkNum=%ld", (long)PickedBlk);
        PrnText(buf);
        RedrawAllWindows();
        break;
      }
    }
    PickEnd();
    return;
  }
  if (c == 'e') {
    PickText("CommandStop ");
    PickEnd();
    return;
  }
  if (c != 'n' && c != ' ') return;
  CandIdx++;
  if (CandIdx >= 40 || CandUNum[CandIdx] == NoHit) CandIdx = 0;
  const int cand = CandUNum[CandIdx];
  switch (kind) {
    case kFace:
      if (!FaceOk(cand)) {
        PickText("BadFace");
        return;
      }
      PickedFace = cand;
      break;
    case kBlk:
      if (cand == NoHit) return;
      PickedBlk = cand;
      break;
    case kLink:
      if (cand == NoHit) {
        PickText("BadLinkPoiNum");
        return;
      }
      if (!VxOk(CandFace[CandIdx], cand)) {
        PickText("BadLinkPoi");
        PrnText("         BadLinkPoi");
        PickEnd();
        PrnCommandFin();
        return;
      }
      PickedFace = CandFace[CandIdx];
      PickedVtx = cand;
      break;
    case kPoi:
      if (cand == NoHit || !VxOk(CandFace[CandIdx], cand)) {
        PickText("BadPoi");
        return;
      }
      PickedFace = CandFace[CandIdx];
      PickedVtx = cand;
      break;
  }
  ShowPicked(kind);
  Ask(kind == kFace || kind == kBlk ? "IsThisOK?(y(es),n(ext),space,e(nd))?=" : "IsThisOK?(y(es),n(ext),e(nd))?=");
}

void RegisterPick(Kind kind) {
  if (UprBarGWinStopCheck()) return;
  const PickKind& k = kPickKinds[kind];
  if (iPickMode == k.first) RegisterKeyStep(kind, k);
  else if (iPickMode == k.click) ClickStep(kind, k);
  else if (iPickMode == k.answer) AnswerStep(kind);
}

int MeshPoiReg = 0;

}  // namespace pickregs

void PickMd309() { pickregs::RegisterPick(pickregs::kFace); }
void PickMd30902() { pickregs::RegisterPick(pickregs::kLink); }
void PickMd30903() { pickregs::RegisterPick(pickregs::kPoi); }
void PickMd305() { pickregs::RegisterPick(pickregs::kBlk); }

namespace pickregs {

// The register number is read from KeyInNum and truncated; a negative number
// counts as too large.
uint32_t TypedIndex() {
  const double v = KeyInNum;
  if (!(v > -1.0 && v < 4e9)) return 4000000000u;
  return v < 0 ? 4000000000u : (uint32_t)v;
}

}  // namespace pickregs

void PickMd303() {
  using namespace pickregs;
  if (iPickMode == 303 || iPickMode == 3032) {
    if (DoKeyInLine(303, 3032, 1) != 1) return;
    PrnF("                         %lf", KeyInNum);
    const uint32_t n = TypedIndex();
    if (n >= 38) {
      PrnF("       TooBigNum=%lf", KeyInNum);
      PickEnd();
      return;
    }
    MeshPoiReg = (int)n;
    PrnText("           HitPoi");
    iPickMode = 3033;
    return;
  }
  if (iPickMode != 3033 || iMS != 2) return;
  if (!GetCrsByMouse(TopGWin, EvX, EvY, PanX, PanY)) {
    PrnText("      PoiIsNotIdentified(Mesh). ");
  } else if (FindWorkPoi(CrsPoi[0], CrsPoi[1], CrsPoi[2], 5.0) == 10000) {
    PrnText("            PoiIsNotIdentified. ");
  } else {
    DrwCrossAtPoi(TopGWin, 3, CrsPoi, 20.0);
    for (int k = 0; k < 3; k++) PoiDef[MeshPoiReg][k] = CrsPoi[k];
  }
  PickEnd();
  PickBanner = 0;
  ShowPickModeBanner();
}

void PickMd304() {
  if (DoKeyInLine(304, 3042, 1) != 1) return;
  PrnF("                     PoiDNum=%lf", KeyInNum);
  const uint32_t n = pickregs::TypedIndex();
  if (n >= 40) {
    PrnF("       TooBigNum=%lf", KeyInNum);
  } else {
    PrnF("       x=%lf", PoiDef[n][0]);
    PrnF("y=%lf", PoiDef[n][1]);
    PrnF("z=%lf", PoiDef[n][2]);
  }
  PickEnd();
  (void)PrnL;
}
