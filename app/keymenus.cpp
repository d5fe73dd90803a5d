// Menu-id routing, the menu command executor, the key menus and the display
// dialogs.
//
// A hit menu item goes to RouteMenuId while MenuExec is 1: it opens a
// sub-menu, closes the menu window, or hands the id to the menu commands.
// The routing and the executor are made from the menu-command list
// (menus/menucommands.def).
// A key menu opens a small key box with its prompt and waits; the next key
// comes back to it through the dispatcher's wait state and chooses a command
// by its letter, which then goes on in the pick modes. The display dialogs
// ask four typed answers in turn (object, shown, colour, labels) and set three
// display switches of the chosen object.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "sentence/sentence.h"
#include "store/store.h"

int32_t SenKeyInWin = 0;
int32_t DispMenuId = 0;
char DispSel = 0;
int32_t DispVal1 = 0, DispVal2 = 0, DispVal3 = 0;
double DispNum = 0.0;

// Opens the menu of an Open number, closes the menu window of a Close line,
// and hands every other number to the executor.
void RouteMenuId(int id, int wn) {
  switch (MenuKindOf(id)) {
    case MenuKind::Open: DefMenuItems(id); return;
    case MenuKind::Close: CloseWin(wn); return;
    default: DoMenuCommand(id); return;
  }
}

// ---------------------------------------------------------------------------
// Key menus.

namespace keymenus {

// Opens the key box with the prompt and waits for the key; nothing happens
// when no box can be opened.
void OpenKeyMenu(int state, const char* prompt, bool byShwT) {
  int box = OpenKeyInBox(0);
  if (!box) return;
  PutWnTxt(box, prompt);
  if (byShwT) ShwT(box);
  else Draw1Win(box);
  UprBarOwner = box;
  MenuKeyWait = 1;
  MenuKeyWaitId = state;
  KeyMenuState = state;
}

// A letter that no entry of the key menu names.
void NoSuchKey() {
  iPickMode = 0;
  PickBanner = 0;
  ShowPickModeBanner();
  ClearKeyMenuWait();
}

// The message window of a command with its first prompt.
void MessageWindow(const char* text, bool clear1st = true) {
  if (clear1st) {
    ClrWnTxt(iWn1stTx);
    ShwT(iWn1stTx);
  }
  iWnMsg = GenWin(8, 0, 0, 0, 0, 0);
  MsgWin(iWnMsg, 0, 0, text);
}

void Banner(int code) {
  PickBanner = code;
  ShowPickModeBanner();
}

// An interaction box for the command; "ErPM<code> " when none can be opened.
void CommandBox(int code, int box) {
  iPickMode = code;
  // the box hands control back to its command after a number entry
  IBoxCmd = code;
  IBoxWin = OpenKeyInBox(box);
  if (IBoxWin == 0) {
    char buf[32];
    snprintf(buf, sizeof buf, "ErPM%d ", code);
    PrnText(buf);
    iPickMode = 0;
    ClearKeyMenuWait();
  }
}

unsigned char TypedKey() { return (unsigned char)iKC; }

}  // namespace keymenus

void MenuFc30(int id) {
  using namespace keymenus;
  if (MenuExec == 0 && KeyMenuState != 30) {
    OpenKeyMenu(30,
                "t(est),x(PoiXYZ),h(itPoi),s(howPoi),b(lkHit),f(aceH),l(inkH),p(oiH),n(um),v(ec),"
                "2(PoisToVec)=?",
                false);
    return;
  }
  if (MenuExec == 0) CloseWin(UprBarOwner);
  // A menu click carries no typed character: under MenuExec 1 the id alone
  // chooses, whatever letter an earlier entry left behind.
  const unsigned char c = MenuExec == 1 ? 0 : TypedKey();
  if (c == 't') {
    iPickMode = PmKeyTest;
    Banner(PmKeyTest);
  } else if (c == 'x' || id == 201 || id == 208) {
    iPickMode = PmPoiByXYZ;
    if (MenuExec == 1) MessageWindow("KeyIn a,b,.. or IntNum +EnterKey=?");
    if (id != 201) PrnText("         KeyIn PoiDNum=?");
  } else if (c == 'h') {
    iPickMode = PmMeshPoiToReg;
  } else if (c == 's') {
    iPickMode = PmShowPoi;
    PrnText("         KeyIn PoiDNum=?");
  } else if (c == 'b' || id == 203) {
    iPickMode = PmHitBlk;
    MessageWindow("KeyIn a,b,..=?    EnterKey=a");
  } else if (c == 'f' || id == 204) {
    iPickMode = PmHitFace;
    FaceDefSw = FaceDefLabelSw = 1;
    MessageWindow("KeyIn a,b,..=?    EnterKey=a");
  } else if (c == 'l' || id == 205) {
    iPickMode = PmHitLink;
    LinkDefSw = LinkDefLabelSw = 1;
    MessageWindow("KeyIn a,b,..=?    EnterKey=a");
  } else if (c == 'p' || id == 206) {
    iPickMode = PmHitPoi;
    if (MenuExec == 1) {
      PoiDefSw = PoiDefLabelSw = 1;
      MessageWindow("KeyIn a,b,..=?    EnterKey=a");
    }
    if (id != 206) PrnText("         KeyIn PoiDefMark(a,b,c,..)=?");
  } else if (c == 'n' || id == 207) {
    iPickMode = PmVar;
    MessageWindow("KeyIn a,b,.. orInt+Enter(1Enter=a)");
  } else if (c == 'v') {
    PutWnTxt(iWn1stTx, "YouCannotUseThisCommand.");
    ShwT(iWn1stTx);
    return;  // the key menu goes on waiting
  } else if (c == '2' || id == 209) {
    iPickMode = PmPoisToVec;
    MessageWindow("KeyIn-Vec a,b,.. +EnterKey=?");
  } else if (id == 211) {
    iPickMode = PmBlkNum;
    BlkDefSw = BlkDefLabelSw = 1;
    MessageWindow("KeyIn-BlkNum a,b,.. +EnterKey=?");
  } else if (id == 212) {
    iPickMode = PmClrABC;
    MessageWindow("KeyIn- f(ace),p(oi),l(ink),b(lk),r(Var),c(Vec),a(ll) +EnterKey=?");
  } else if (id == 213) {
    iPickMode = PmSizeHit;
    ClrWnTxt(iWn1stTx);
    PutWnTxt(iWn1stTx, "TolleranceOfHit=");
    AddWnFloat(iWn1stTx, TolleranceOfHit);
    ShwT(iWn1stTx);
    MessageWindow("KeyIn-HittingTollerance +EnterKey=?", false);
  } else {
    NoSuchKey();
    return;
  }
  ClearKeyMenuWait();
}

void MenuFc31(int) {
  using namespace keymenus;
  if (KeyMenuState != 31) {
    OpenKeyMenu(31, "c(olumnzBlk),d(elBlk),t(CutBlkByPln),a(xis),s(ShowAxis),b(ool),(n)=?", false);
    return;
  }
  if (WnOk(UprBarOwner)) {
    PutWnTxt(UprBarOwner, "                                                        ");
    Draw1Win(UprBarOwner);
  }
  CloseWin(UprBarOwner);
  switch (TypedKey()) {
    case 'c':
      iPickMode = PmColumn;
      PrnText("       KeyIn ColumnLength=?");
      Banner(PmColumn);
      break;
    case 'd':
      iPickMode = PmDelBlk;
      PrnText("       KeyIn DNumOfBlkToBeDel=?");
      Banner(PmDelBlk);
      break;
    case 't': CommandBox(PmCutBlkByPln, 1); break;
    case 'a': CommandBox(PmAxisBox, 3); break;
    case 's':
      iPickMode = PmShowAxis;
      PrnText("       KeyIn BlkNum=?");
      Banner(PmShowAxis);
      break;
    case 'b': CommandBox(PmBoolBox, 5); break;
    default: NoSuchKey(); return;
  }
  ClearKeyMenuWait();
}

void MenuFc32(int) {
  using namespace keymenus;
  if (KeyMenuState != 32) {
    OpenKeyMenu(32,
                "6(By6Pois),p(OnPln),t(ranslate),r(ot),s(ymmetry),e(nlarge),i(InfOfJunction),"
                "c(onect),a(llConnect),(n)=?",
                false);
    return;
  }
  CloseWin(UprBarOwner);
  static const char kKeys[] = "6ptrseica";
  static const int kBox[9] = {2, 6, 7, 8, 9, 10, 11, 12, 13};
  const unsigned char c = TypedKey();
  const char* at = c ? strchr(kKeys, c) : nullptr;
  if (!at) {
    NoSuchKey();
    return;
  }
  int k = (int)(at - kKeys);
  CommandBox(PmJunctionBox + k, kBox[k]);
  ClearKeyMenuWait();
}

void MenuFc33(int) {
  using namespace keymenus;
  if (KeyMenuState != 33) {
    OpenKeyMenu(33, "b(aloon),s(howBaloon),d(ParamDispBlkFaceLink),a(ParamDispPoiVecAxis),(n)=?", true);
    return;
  }
  CloseWin(UprBarOwner);
  switch (TypedKey()) {
    case 'b': CommandBox(PmBaloonBox, 4); break;
    case 's':
      iPickMode = PmShowBaloon;
      PrnText("       KeyIn BlkNum=?");
      Banner(PmShowBaloon);
      break;
    case 'd':
      IBoxCmd = PmDispParamBlkBox;
      CommandBox(PmDispParamBlkBox, 14);
      break;
    case 'a':
      IBoxCmd = PmDispParamPoiBox;
      CommandBox(PmDispParamPoiBox, 15);
      break;
    default: NoSuchKey(); return;
  }
  ClearKeyMenuWait();
}

void SentenceInMenu(int) {
  using namespace keymenus;
  if (MenuExec == 1) {
    iPickMode = PmSentence;
    ButtonClickDispatch();
    ClearKeyMenuWait();
    return;
  }
  if (KeyMenuState != 9) {
    OpenKeyMenu(9, "t(Template),e(Execute),(n)=?", false);
    return;
  }
  CloseWin(UprBarOwner);
  UprBarOwner = 0;
  const unsigned char c = TypedKey();
  if (c == 'e') {
    iPickMode = PmStatement;
    SenKeyInWin = OpenKeyInBox(0);
    if (SenKeyInWin) {
      memset(PickKeyInLine, 0, sizeof PickKeyInLine);
      PrnText("ToExecute  InputSentenceTillEnterKey=?");
    }
    ClearKeyMenuWait();
  } else if (c == 't') {
    iPickMode = PmSentence;
    ButtonClickDispatch();
    ClearKeyMenuWait();
  }
  // any other key: the menu goes on waiting for its key
}

// ---------------------------------------------------------------------------
// The display dialogs (menu commands 400, 401 and 402).

namespace keymenus {

struct DispObj {
  int id;
  char letter;
  const char* text;  // shown when the letter is chosen
  const char* next;  // the prompt of the second answer
  int *shown, *second, *third;
};

const DispObj kDispObjs[] = {
    {400, 'b', "Blk ", "KeyIn DispOnOff n(on),f(off),a(AllOn) +EnterKey=?", &BlkDispSw,
     &BlkDispColour, &BlkDispLabelSw},
    {400, '2', "Blk2 ", "KeyIn DispOnOff n(on),f(off),a(AllOn) +EnterKey=?", &Blk2DispSw,
     &Blk2DispColour, &Blk2DispLabelSw},
    {400, 'a', "BlkAbc ", "KeyIn DispBlkAbcOnOff n(on),f(off) +EnterKey=?", &BlkDefSw,
     &BlkDefColour, &BlkDefLabelSw},
    {400, 'f', "FaceAbc ", "KeyIn DispFaceAbcOnOff n(on),f(off) +EnterKey=?", &FaceDefSw,
     &FaceDefColour, &FaceDefLabelSw},
    {400, 'l', "LinkAbc ", "KeyIn DispLinkAbcOnOff n(on),f(off) +EnterKey=?", &LinkDefSw,
     &LinkDefColour, &LinkDefLabelSw},
    {401, 'p', "PoiAbc ", "KeyIn DispPoiAbcOnOff n(on),f(off) +EnterKey=?", &PoiDefSw,
     &PoiDefColour, &PoiDefLabelSw},
    {401, 'v', "VecAbc ", "KeyIn DispVecAbcOnOff n(on),f(off) +EnterKey=?", &VecDefSw,
     &VecDefColour, &VecDefLabelSw},
    {401, 'a', "AxisInBlk-a,InAllBlk Atn!!!:Blk-a-MustBeGiven.",
     "KeyIn Disp(Blk-a)AxisOnOff n(on),f(off),a(AllOn) +EnterKey=?", &AxisMode, &AxisColourX,
     &AxisLabelSw},
    {401, 't', "AxisInBlk-b(Need:AxisInBlk-a-DispOn) Atn!!!:Blk-b-MustBeGiven.",
     "KeyIn Disp(Blk-b)AxisOnOff n(on),f(off) +EnterKey=?", &AxisBSw, &AxisBSize, &AxisBColour},
    {402, 'b', "Baloon ", "KeyIn DispBlkAbcOnOff n(on),f(off) +EnterKey=?", &BlnSw, &BlnColour,
     &BlnLabelSw},
    {402, 'm', "Mass ", "KeyIn DispBlkAbcOnOff n(on),f(off) +EnterKey=?", &MassSw, &MassColour,
     &MassLabelSw},
    {402, 'e', "Mesh ", "KeyIn DispBlkAbcOnOff n(on),f(off) +EnterKey=?", &MeshSw, &MeshColour,
     nullptr},
    {402, 'w', "PoiWork ", "KeyIn DispBlkAbcOnOff n(on),f(off) +EnterKey=?", &PoiOnMeshSw,
     &PoiWorkColour, nullptr},
};

const DispObj* ChosenObj() {
  for (const DispObj& o : kDispObjs)
    if (o.id == DispMenuId && o.letter == DispSel) return &o;
  return nullptr;
}

void StopDialog(const char* text) {
  DispMenuId = 0;
  PutWnTxt(iWn1stTx, text);
  ShwT(iWn1stTx);
  CloseWin(iWnMsg);
  iWnMsg = 0;
  iPickMode = 0;
}

void StepText(const char* text) {
  AddWnTxt(iWn1stTx, text);
  ShwT(iWn1stTx);
}

void AskInMode(const char* prompt, int code) {
  if (WnOk(iWnMsg)) MsgWin(iWnMsg, 0, 0, prompt);
  iPickMode = code;
}

void SetDispSwitches() {
  const DispObj* o = ChosenObj();
  if (o) {
    *o->shown = DispVal1;
    if (DispMenuId == 401 && DispSel == 't') {
      *o->second = (int)std::fabs(DispNum);
      *o->third = DispVal3;
    } else {
      *o->second = DispVal2;
      if (o->third) *o->third = DispVal3;
    }
  }
  DispMenuId = 0;
  CloseWin(iWnMsg);
  iWnMsg = 0;
  iPickMode = 0;
}

}  // namespace keymenus

void KeyInABCMenu(int id) {
  DispMenuId = id;
  if (id < 400 || id > 402) return;
  static const char* const kPrompt[3] = {
      "KeyIn b(lk),2(blk2),a(blkAbc),f(aceAbc),l(inkAbc),s(tnAll) +EnterKey=?",
      "KeyIn p(oiAbc),v(ecAbc),a(xis),t(Axis2),s(tnAll) +EnterKey=?",
      "KeyIn b(ln),m(ass),e(Mesh),w(PoiWk),s(tnAll)+EnterKey=?"};
  ClrWnTxt(iWn1stTx);
  ShwT(iWn1stTx);
  iWnMsg = GenWin(8, 0, 0, 0, 0, 0);
  MsgWin(iWnMsg, 0, 0, kPrompt[id - 400]);
  iPickMode = PmDispObj;
  ClearKeyMenuWait();
}

void PickMd4001() {
  using namespace keymenus;
  if (UprBarStopCheck()) return;
  // the four answers, each an entry that starts and then goes on
  static const int32_t kEntry[4][2] = {{PmDispObj, PmDispObjKeys},
                                       {PmDispShown, PmDispShownKeys},
                                       {PmDispColour, PmDispColourKeys},
                                       {PmDispLabels, PmDispLabelsKeys}};
  int step = 0;
  while (step < 4 && iPickMode != kEntry[step][0] && iPickMode != kEntry[step][1]) step++;
  if (step == 4) return;
  if (DoKeyInLine(kEntry[step][0], kEntry[step][1], 1) != 1) return;
  const unsigned char c = (unsigned char)PickKeyInLine[0];
  if (c == 0) {
    static const char* const kEmpty[4] = {"BadInput,CommandStop1 ", "BadInput,CommandStop3 ",
                                          "BadInput,CommandStop5 ", "BadInput,CommandStop7 "};
    StopDialog(kEmpty[step]);
    return;
  }
  const bool axisB = DispMenuId == 401 && DispSel == 't';
  switch (step) {
    case 0: {
      if (c == 's') {
        IniDispSw();
        StopDialog("ParamsForDispIsSetStandard.CommandStop. ");
        return;
      }
      DispSel = (char)c;
      const DispObj* o = ChosenObj();
      if (!o) {
        StopDialog("BadInput,CommandStop2 ");
        return;
      }
      StepText(o->text);
      AskInMode(o->next, PmDispShown);
      return;
    }
    case 1: {
      const bool axisA = DispMenuId == 401 && DispSel == 'a';
      const bool anyBlk = DispMenuId == 400 && (DispSel == 'b' || DispSel == '2');
      if (c == 'n') {
        DispVal1 = 1;
        StepText(axisA ? "DispAxisOfBlk-a " : axisB ? "DispAxisOfBlk-b " : "Disp ");
      } else if (c == 'f') {
        DispVal1 = 0;
        StepText(axisA ? "NotDispAxisOfBlk-a " : axisB ? "NotDispAxisOfBlk-b " : "NotDisp ");
      } else if (c == 'a' && (axisA || anyBlk)) {
        DispVal1 = 2;
        StepText(axisA ? "DispAllAxis " : "DispAll ");
      } else {
        StopDialog("BadInput,CommandStop4 ");
        return;
      }
      AskInMode(axisA ? "KeyIn AxisXColor r(ed),g(reen),b(lue) +EnterKey=?"
                : axisB ? "KeyIn(AxisDispSize)Num +EnterKey=?"
                        : "KeyIn Color r(ed),g(reen),b(lue) +EnterKey=?",
          PmDispColour);
      return;
    }
    case 2: {
      DispNum = KeyInNum;
      if (axisB) {
        ClrWnTxt(iWn1stTx);
        AddWnFloat(iWn1stTx, DispNum);
        ShwT(iWn1stTx);
      } else if (c == 'r' || c == 'g' || c == 'b') {
        DispVal2 = c == 'r' ? 1 : c == 'g' ? 2 : 3;
        StepText(c == 'r' ? "Red " : c == 'g' ? "Green " : "Blue ");
      } else {
        StopDialog("BadInput,CommandStop6 ");
        return;
      }
      if (DispMenuId == 402 && (DispSel == 'e' || DispSel == 'w')) {
        SetDispSwitches();
        return;
      }
      AskInMode(axisB ? "KeyIn AxisYColor r(ed),g(reen),b(lue) +EnterKey=?"
                : "KeyIn CharOnOff n(on),f(off) +EnterKey=?",
          PmDispLabels);
      return;
    }
    default: {
      const bool bln = DispMenuId == 402 && DispSel == 'b';
      const bool mass = DispMenuId == 402 && DispSel == 'm';
      if (c == 'f' || c == 'n') {
        DispVal3 = c == 'n' ? 1 : 0;
        StepText(bln ? (c == 'n' ? "BlnRDispOn " : "BlnRDispOff ")
                     : mass ? (c == 'n' ? "MassDispOn " : "MassDispOff ")
                            : (c == 'n' ? "CharOn " : "CharOff "));
      } else if (axisB && (c == 'r' || c == 'g' || c == 'b')) {
        DispVal3 = c == 'r' ? 1 : c == 'g' ? 2 : 3;
        StepText(c == 'r' ? "Red " : c == 'g' ? "Green " : "Blue ");
      } else {
        StopDialog("BadInput,CommandStop8 ");
        return;
      }
      SetDispSwitches();
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// The menu command executor: a user-menu item runs its sentence; a number of
// the menu-command list runs its handler by its kind; a number that the list
// does not hold does nothing.

namespace keymenus {

struct ExecRow {
  int id;
  MenuKind kind;
  void (*run)(int id);  // nullptr for Pick and View, which have tables of their own
};

constexpr ExecRow kExecRows[] = {
#define EXEC_Open(id, handler) {id, MenuKind::Open, handler},
#define EXEC_Close(id, handler) {id, MenuKind::Close, handler},
#define EXEC_Now(id, handler) {id, MenuKind::Now, handler},
#define EXEC_Key(id, handler) {id, MenuKind::Key, handler},
#define EXEC_Pick(id, handler) {id, MenuKind::Pick, nullptr},
#define EXEC_View(id, handler) {id, MenuKind::View, nullptr},
#define EXEC_Sentence(id, handler) {id, MenuKind::Sentence, handler},
#define EXEC_None(id, handler) {id, MenuKind::None, handler},
#define MENU(menu, x, lines)
#define LINE(menu, line, id, kind, handler, en, ja) EXEC_##kind(id, handler)
#define SAME(menu, line, id, en, ja)
#define EMPTY(menu, line)
#define CMD(id, kind, handler) EXEC_##kind(id, handler)
#include "menus/menucommands.def"
#undef MENU
#undef LINE
#undef SAME
#undef EMPTY
#undef CMD
#undef EXEC_Open
#undef EXEC_Close
#undef EXEC_Now
#undef EXEC_Key
#undef EXEC_Pick
#undef EXEC_View
#undef EXEC_Sentence
#undef EXEC_None
};

constexpr int kExecCount = sizeof kExecRows / sizeof kExecRows[0];

// One executor row for each number of the list that gives a command.
constexpr bool RowsMatchList() {
  int given = 0;
  for (const MenuCmd& c : kMenuCmds)
    if (!c.same) given++;
  if (given != kExecCount) return false;
  for (const ExecRow& r : kExecRows) {
    const MenuCmd* c = FindMenuCmd(r.id);
    if (!c || c->kind != r.kind) return false;
    if ((r.run == nullptr) != (r.kind == MenuKind::Pick || r.kind == MenuKind::View)) return false;
  }
  return true;
}
static_assert(RowsMatchList(), "keymenus.cpp: the executor rows and menucommands.def disagree");

}  // namespace keymenus

void DoMenuCommand(int id) {
  using namespace keymenus;
  if (id == 0) return;
  if (id >= ItemUMenu && id != ItemEmpty) {
    DoUMenuReph(id);
    return;
  }
  for (const ExecRow& r : kExecRows) {
    if (r.id != id) continue;
    if (r.kind == MenuKind::Pick) StartPickCommand(id);
    else if (r.kind == MenuKind::View) {
      if (DoViewMenuCommand(id) == 2) iPickMode = 0;
    } else {
      r.run(id);
    }
    return;
  }
}

// The sentence window would open here and take over the keys; until it is
// built the command that asked for it ends.
void ButtonClickDispatch() {
  NotYetAvailable("SentenceWindow", iPickMode);
  iPickMode = 0;
  SIWmode = 0;
}
