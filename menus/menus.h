// Menus, scroll boards, registers and commands: what other subsystems call.
#pragma once

#include <cstdint>
#include <span>

// ---------------------------------------------------------------------------
// Registers. Entries 0, 1 and 2 of each family are the registers A, B and C;
// an entry whose first value lies within 0.5 of RegUnset is unset.

extern int32_t BlkDef[20];
extern double PoiDef[40][3];
extern double VecDef[20][6];
extern double LinkDef[20][6];
extern double VarDef[20];
extern int32_t FaceDef[20];
extern uint32_t AnsArray[101];   // the answer array, entries 1 to 100, 0 ends the list

void ClrFaceDefs();
void ClrPoiDefs2();
void ClrLinkDefs();
void ClrBlkDefs();
void ClrVarDefs();

// ---------------------------------------------------------------------------
// Display switches.

// Display switches and mesh switches to their start values.
void IniDispSws();
int IniDispSw();

// ---------------------------------------------------------------------------
// Scroll boards.

// The scroll board: its window, its board word and its open flag; the width
// of its window and its two line counts.
extern int ScrollWin, ScrollBoard, ScrollOpen;
extern int SBWidth, SBLines1, SBLines2;

void SBKeyAc(int win, int board);
void SBComndName(int win, int board);

// The board texts of a command word (a word code). SBMenuLabel prints the
// word's Japanese label at the running text cursor: 1 when a row names the
// word, 0 (nothing printed) when none does. SBMenuHelp empties the current
// message window, traces the word (SBCmndFunc) and leaves the word's help in
// the window's text in the language of the control file, for the caller to
// draw. SBCmndFunc writes to the trace how the word runs: by its function
// number ("cSBFuncNum") or by its RP verb ("cSBRPFunc", then "cVerb").
int SBMenuLabel(uint32_t word);
void SBMenuHelp(uint32_t word);
void SBCmndFunc(uint32_t word);
// The keys of the two tables: row n from 1 (431 label rows, 362 help rows,
// key k from 0 of a help row); nullptr outside.
const char* SBLabelKeyOfRow(int n);
const char* SBHelpKeyOfRow(int n, int k);

// ---------------------------------------------------------------------------
// Commands.

// The number of the next automatic block name.
extern int32_t iNextNewBlkNameNth;

// ---------------------------------------------------------------------------
// Named commands.
//
// A sentence runs a command by its c-name: the caller puts the type word, the
// c-name and the argument words (unchanged word codes: a number is a number
// variable, a register a word such as "$pa") into the call slots and calls
// CFuncDispatch, which runs the body of the first c-name of its table equal
// to CFuncName, once. Bodies read their arguments from the slots when they
// start, because a TLan verb they run may run another named command.

inline constexpr int NCFuncNames = 100;
extern uint32_t CFuncType, CFuncName;
extern uint32_t CFuncArgs[10];   // arguments 1 to 9 (entry 0 unused)

// The body of the matching c-name: for the rows 2 to 87 its result truncated
// toward zero, 1 for the others; 0 for a c-name no row holds, which runs
// nothing and writes nothing.
double CFuncDispatch();
// The c-name of row n (1 to 100), nullptr outside.
const char* CFuncNameOfRow(int n);

// The register-word readers and what they leave. While ArgErrTraceSw is 1 a
// word they do not know writes its error line to the trace.
extern double ABCPoi[3], ABCVecEnd[3], ABCNum;
extern int32_t ABCArgVal;
extern int32_t ArgIntByCdn[10];
extern double ArgNumByCdn[10];
extern int ArgErrTraceSw;

int GetABCPoiXYZ(uint32_t w);
int GetABCVecXYZ(uint32_t w);
uint32_t GetABCBlk(uint32_t w);
int GetABCNum(uint32_t w);      // consumes a number variable
int32_t GetABCFace(uint32_t w); // RegUnset (as an integer) when it fails
int32_t ABCPoiToNode(uint32_t w);
int32_t ABCVecToNode(uint32_t w);

// Block names and numbers through the attribute "cBlkNum".
int32_t BlkName2Num(uint32_t name);
uint32_t BlkNameOrNum(uint32_t w);
uint32_t ABCBlkNameOrWord(uint32_t w);
// BlkNum2Name(object, attribute, n) is declared by the screen.

int Set1ArgByiCdn(int n, int kind, uint32_t w);
int SetArgsByiCdn(int k1, int k2, int k3, int k4, int k5, int k6, int k7, int k8, int k9);
uint32_t GetArgByCode(uint32_t w);

// A new number variable holding x; 0 (with a trace line) when the store is
// full. The variable belongs to whoever receives it.
uint32_t MkVarStrPutDNum(double x);
uint32_t MkNumVar(double x);
// A new empty list ring for the words of a verb call; 0 when the store is full.
uint32_t NewArgRing();
// Runs the TLan verb of that name with the given argument words (none for
// DoVerbByName); a verb the working directory's sources do not define is
// named once ("ErNoVerb.<name> ") and not run. The result code, 0 when not run.
uint32_t DoVerbByName(const char* name);
uint32_t RunVerbWithArgs(const char* name, const uint32_t* args, int n);
// Stores (name, "cBlkNum", a number variable holding n) and runs the verb
// "lcRegNewBlkDirect" on the name.
void RegBlkNameByVerb(uint32_t name, int32_t n);

// The body of cRegTrpsByAnsAry with its two arguments put into the call
// slots for the call (the slots' words are put back after): stores
// (object, attribute, entry) for every answer entry; the count stored.
double RegisterTrpByAnsAry(uint32_t object, uint32_t attribute);
// Deletes every value of (object, attribute), echoed in window 0.
void DelTrpByObjAtr(uint32_t object, uint32_t attribute);

// The triple workers that the scroll boards and the sentence window call.
// A code is resolved by the mode first: 0 leaves it as it is, 2 turns a
// number register word, "$a" or a number variable into a new number variable
// holding its number (the variable given is consumed), 3 also turns a block
// register word into its block number; any other mode is taken as 0.
uint32_t ResolveTrpArg(int mode, uint32_t code);
// Stores or deletes the triple and echoes it in window 0 ("RegisteredTrp:",
// "DeletedTrp:" and the three words); 1.
double RegTrp(int mode, uint32_t object, uint32_t attribute, uint32_t value);
double DelTrp(int mode, uint32_t object, uint32_t attribute, uint32_t value);
// 1 when the object's ring holds the attribute, echoed in window 0
// ("AtrExists. ", "AtrDoesNtExist. "), else 0.
double IfExistAtr(int mode, uint32_t object, uint32_t attribute);
// 1 when the value is among the values of (object, attribute), else 0; the
// codes as they are, nothing echoed.
int IfExistTrpQuiet(uint32_t object, uint32_t attribute, uint32_t value);
// 1 when the first value of the word's "cIfTLanFunc" is the word "cYes".
int IfTLanFunc(uint32_t word);

// The candidates that the sentence window shows from the block files: the
// candidate block (its name word, 0 when none) with the face count just
// before it was loaded, and the candidate robot (its base name word, 0 when
// none). All 0 at start.
extern uint32_t iCurBlk;
extern int32_t iCurBlkRbpfl;
extern uint32_t CurCandRobot;
// Shows the candidate block `word` (the word on the current line of the
// candidate box) while the buttons are in candidate-block mode (2): the
// faces of the block shown before are deleted, then the block is loaded from
// the block files (cLoadBlkFromFile with the word); the load's result, with
// "ErLoadCandBlk.Load" when it gives 0. Another mode is refused in the trace
// ("ErLoadCandBlk.iModeOfDrawButtons=") and gives 0; so is a face count that
// the deletion does not bring back to what it was before the last load
// ("ErLoadCandBlk.iCurBlkRbpfl=", the candidate forgotten).
double LoadCandBlk(int mode, uint32_t word);
// Shows the candidate robot `word` (the word on the current line of the
// candidate box) while the buttons are in candidate-robot mode (3): the robot
// shown before is taken out of the scene, the new one loaded from the block
// files under action code 4; 1. Another mode is refused in the trace
// ("ErLoadCandRobot.iModeOfDrawButtons=") and gives 0.
double LoadCandRobot(int mode, uint32_t word);
// Takes the robot of the base name out of the scene (the TLan verb
// "tcDelRobotInJoe"), then the block count follows the blocks that still own
// faces; 1.
double DelRobotInJoe(uint32_t base);

// "BL" (kind 1) or "NM" and the five low decimal digits of n.
uint32_t NumToBlkName(int kind, uint32_t n);

// The block builders' settings: the far-face ratio of a table, the two base
// vertices a wedge keeps, and the progress trace switch of the commands.
extern double TableRatio;
extern int32_t WedgeVtx1, WedgeVtx2;
extern int CFuncTraceSw;
// Sweeps the figure rbPoiWork along (x, y, z) into a new block: kind 1
// column, 2 table, 3 cone, 4 wedge. The block number, 0 when the block or
// face table is full (the counts are then as they were).
int32_t iColumnize(int kind, double x, double y, double z);
int IfValidBlkNum(int32_t n);

// The display switches shown as text: ShowParaD fills the current message
// window; window 0 below is the current message window.
extern int Test09DEC16Sw;
double ShowParaD();
void DispParamItem(int wn, int item, int state, int colour, int kind);
void AddColourName(int wn, int colour);
void EmptyWinOp(int wn);


// ---------------------------------------------------------------------------
// Help.

// The help of a menu item in the current message window, in the language of
// the control file.
void HelpMsg(int id);
// The screen of ten general hints (menu command 581).
void HelpScreen();
// Explanation n of "JExplane.txt" into the current message window: it
// replaces the window's text and is drawn while ExplaneOutSw is 1, else it is
// appended. 1 when the file was read through, 0 when it was not (missing,
// over 99,999 bytes, or unreadable past a bad entry; the trace says which).
extern int ExplaneOutSw;
int GetExplane(int n);
// The same into window wn (0: the current message window), emptied first or
// not; the window is not drawn. Both give 1.
int ExplaneInWin(int wn, int n);
int AddExplaneInWin(int wn, int n);

// ---------------------------------------------------------------------------
// Registers and the answer array.
//
// Entries 0, 1 and 2 of each register family are the registers A, B and C.
// An index is unsigned: any index at or above the count of its family is out
// of range. A cleared entry holds the unset mark RegUnset (for a point,
// vector or link only its first co-ordinate); readers compare with it.

// The tables BlkDef, PoiDef, VecDef (start x, y, z, then end x, y, z),
// LinkDef, VarDef (16: the active motion name, 17: the paused one), FaceDef
// and AnsArray are declared above; these are their sizes and the rest.

inline constexpr uint32_t NBlkDef = 20, NPoiDef = 40, NVecDef = 20, NLinkDef = 20;
inline constexpr uint32_t NVarDef = 20, NFaceDef = 20, NStrDef = 10, StrDefLen = 100;
inline constexpr uint32_t NAnsAry = 100;   // AnsArray entries 1 to 100

extern char StrDef[NStrDef][StrDefLen];

// The answer array's save copy (save entry i holds answer entry i + 1), and
// three areas that keep copies of the query answer array.
extern uint32_t AnsArySave[NAnsAry];
extern uint32_t AnsAryArea5[NAnsAry], AnsAryArea6[NAnsAry], AnsAryArea7[NAnsAry];
// The answers of the last query for the answer array, from index 0, ended by
// 0: the store's query answer array iAnsAry under the menus' name.
extern uint32_t (&QueryAnsAry)[NAnsAry];

extern double FloatNumAccumlater;
extern double PointAccumlater[3];
extern double VectorAccumlater[6];
extern int CmdEchoSw;   // 1: the register commands echo their work

// The line of the sentence box being edited, which the string registers
// exchange their text with. Kept here until the sentence window is built.
extern char TSenEditLine[StrDefLen];

// The accessors: each checks its index first; out of range it writes one trace
// line, changes nothing and gives 0.
uint32_t GetBlkDef(uint32_t n);
int PutBlkDef(uint32_t v, uint32_t n);
int GetPoiDef(uint32_t n);
int PutPoiDef(double x, double y, double z, uint32_t n);
int MovePoiInPoiDef(uint32_t n1, uint32_t n2);
double GetVarDef(uint32_t n);
int PutVarDef(double v, uint32_t n);
int GetVecDef(uint32_t n);
int PutVecDef(double x1, double y1, double z1, double x2, double y2, double z2, uint32_t n);
int PutVecDefByPoiDef(uint32_t n1, uint32_t n2, uint32_t n);
int GetLinkDef(uint32_t n);
int PutLinkDef(double x1, double y1, double z1, double x2, double y2, double z2, uint32_t n);
int PutLinkDefByPoiDef(uint32_t n1, uint32_t n2, uint32_t n);
uint32_t GetFaceDef(uint32_t n);
int iPutFaceDef(uint32_t v, uint32_t n);
int GetStrDef(uint32_t n);
int PutStrDef(uint32_t n);
uint32_t GetFromAnsAry(uint32_t n);
int PutToAnsAry(uint32_t v, uint32_t n);

// Copies between the answer array and its neighbours.
int AnsAryToFromSave(int sw);
int AnsAryToFromVarDef(int sw);
int AnsAryToFromBlkDef(int sw);
int AcmToFromAnsAry(int sw, uint32_t n);
int GetiAnsAryToAcm(uint32_t n);
int PutAcmNumToiAnsAry(uint32_t n);
void QueryToAnsAry();

// Displays and the echo of a word code into a window text.
int ShowAnsAry();
void ShowAccumlaters(int wn);
int WrAdWTxtCd3(int wn, uint32_t code);

// ---------------------------------------------------------------------------
// Blocks placed by frames of point registers (register numbers below 40; one
// out of range is reported and nothing happens). The frame operations answer
// the node count at entry and leave it so.

void PoiDefToNode(int32_t r, int32_t n);
void NodeToPoiDef(int32_t n, int32_t r);
void ShowPoiDef(int32_t r);
// Registers b and c become the unit ends of the frame at a: b along a-b, c at
// right angles to it on c's side in the plane of the three.
int32_t OrthoPoiDefFrame(int32_t a, int32_t b, int32_t c);
// The block carried from the frame of registers b, c, d onto that of e, f, g.
int32_t PosBlkBy2PoiDefFrames(int32_t blk, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g);
// The block moved dx along the frame's x axis, dy along its y axis and dz
// along its normal.
int32_t MoveBlkByPoiDefFrame(int32_t blk, int32_t b, int32_t c, int32_t d, double dx, double dy, double dz);
// CrsPoiP5ByRgn with the five points taken from registers.
int CrsPoiP5(int32_t a, int32_t b, int32_t p, int32_t q, int32_t r);

// ---------------------------------------------------------------------------
// Menu commands that compute something themselves.

// Which side the next axis view of x, y and z looks from (0 the plus side),
// the direction of the view-angle steps (0 up), and the next view save areas
// to restore from and to keep into (0 to 3).
extern int ViewToggleX, ViewToggleY, ViewToggleZ, ViewAngleDir, ViewLoadIdx, ViewSaveIdx;
// The window that the last OpnGW, OpnTW or Menu4 opened (0: none); ClsW
// closes it.
extern int LastOpenedWin;
// The placement step that OpnGW and OpnTW hand to the window they open: 1 at
// start, one more after each such window, at most 4. TakeCascadeStep gives
// the present step and moves on.
extern int WinCascadeStep;
int TakeCascadeStep();
// The save area of the ABC registers.
extern double PoiDefSave[NPoiDef][3], LinkDefSave[NLinkDef][6], VarDefSave[NVarDef];
extern int32_t BlkDefSave[NBlkDef], FaceDefSave[NFaceDef];
void SaveABC();
void ResmABC();
// BigMenuMode 1 becomes 0, 0 becomes 1; any other value stays.
void ToggleMenuSw();
// The graphic windows of the z-order stack that are minimised.
int CntSleepingGraWins();
// Two to four graphic windows of the stack tiled in stack order (two side by
// side, three as a half and two quarters, four in quarters), their saved
// rectangles the same; other counts change nothing.
void ArrangeWins();
// Runs the menu command of that number when it is one of these: 0 when it is
// not, 1 when it ran, 2 when it ran and the command in progress ends.
int DoViewMenuCommand(int id);
// The scene memory: the geometry kept in save slot 2 with its face and block
// counts (TPFaceCount, TPBlkCount) beside it.
void iSvGeo();
void iRestoreGeo();

// ---------------------------------------------------------------------------
// The menu commands (menus/menucommands.def): for each number its menu and
// line, the kind of its command and, for the routing and the help lookup, the
// menus that it opens and closes. The handlers are named in the list and
// made into the executor's table by the room that holds them.

enum class MenuKind { Open, Close, Now, Key, Pick, View, Sentence, None };

struct MenuCmd {
  int id;
  int menu, line;  // -1, -1 for a number that no menu line shows
  MenuKind kind;
  bool same;       // a further line of a number that an earlier row gave
};

struct MenuWin {
  int id, x, lines;
};

inline constexpr MenuCmd kMenuCmds[] = {
#define MENU(menu, x, lines)
#define LINE(menu, line, id, kind, handler, en, ja) {id, menu, line, MenuKind::kind, false},
#define SAME(menu, line, id, en, ja) {id, menu, line, MenuKind::None, true},
#define EMPTY(menu, line)
#define CMD(id, kind, handler) {id, -1, -1, MenuKind::kind, false},
#include "menus/menucommands.def"
#undef MENU
#undef LINE
#undef SAME
#undef EMPTY
#undef CMD
};

inline constexpr MenuWin kMenuWins[] = {
#define MENU(menu, x, lines) {menu, x, lines},
#define LINE(menu, line, id, kind, handler, en, ja)
#define SAME(menu, line, id, en, ja)
#define EMPTY(menu, line)
#define CMD(id, kind, handler)
#include "menus/menucommands.def"
#undef MENU
#undef LINE
#undef SAME
#undef EMPTY
#undef CMD
};

// The row that gives the number its command (not a SAME row); nullptr for a
// number that the list does not hold.
constexpr const MenuCmd* FindMenuCmd(int id) {
  for (const MenuCmd& c : kMenuCmds)
    if (c.id == id && !c.same) return &c;
  return nullptr;
}

// The kind of the number's command; None for a number the list does not hold.
constexpr MenuKind MenuKindOf(int id) {
  const MenuCmd* c = FindMenuCmd(id);
  return c ? c->kind : MenuKind::None;
}

// 1 when some menu line shows the number.
constexpr bool OnMenuLine(int id) {
  for (const MenuCmd& c : kMenuCmds)
    if (c.id == id && c.menu >= 0) return true;
  return false;
}

// The faults the list must not have, each a check over any rows (the build
// checks the real list in menus/menucommands.cpp; the tests try the checks on
// small lists).
enum class MenuListFault {
  None,
  GivenTwice,      // a number given by two rows, or a SAME row before its number's row
  OpenNoMenu,      // an Open number without its MENU
  MenuNoOpen,      // a MENU (but 0) that no Open number opens
  CloseCount,      // a menu (but 0) without exactly one Close line, or 0 with one
  CloseNoLine,     // a Close number on no menu line
  LineOutside,     // a line outside its menu, or two rows on one line
};

// Menu numbers lie below this, and a menu holds fewer lines than the next.
inline constexpr int kMenuIdLimit = 1024, kMenuLineLimit = 32;

constexpr MenuListFault CheckMenuList(std::span<const MenuCmd> cmds, std::span<const MenuWin> wins) {
  auto hasMenu = [&](int id) {
    for (const MenuWin& w : wins)
      if (w.id == id) return true;
    return false;
  };
  auto kindOf = [&](int id) {
    for (const MenuCmd& c : cmds)
      if (c.id == id && !c.same) return c.kind;
    return MenuKind::None;
  };
  // Where each number is given (its row's place), found in one pass: the
  // numbers lie below kMenuIdLimit.
  int givenAt[kMenuIdLimit] = {};
  for (size_t i = 0; i < cmds.size(); i++) {
    const MenuCmd& c = cmds[i];
    if (c.id < 0 || c.id >= kMenuIdLimit) return MenuListFault::GivenTwice;
    if (c.same) continue;
    if (givenAt[c.id] != 0) return MenuListFault::GivenTwice;
    givenAt[c.id] = (int)i + 1;
  }
  for (size_t i = 0; i < cmds.size(); i++)
    if (cmds[i].same && (givenAt[cmds[i].id] == 0 || givenAt[cmds[i].id] > (int)i + 1))
      return MenuListFault::GivenTwice;
  for (const MenuCmd& c : cmds) {
    if (c.kind == MenuKind::Open && !hasMenu(c.id)) return MenuListFault::OpenNoMenu;
    if (c.kind == MenuKind::Close && c.menu < 0) return MenuListFault::CloseNoLine;
  }
  for (const MenuWin& w : wins) {
    if (w.id != 0 && kindOf(w.id) != MenuKind::Open) return MenuListFault::MenuNoOpen;
    int closes = 0;
    for (const MenuCmd& c : cmds)
      if (c.menu == w.id && c.kind == MenuKind::Close) closes++;
    if (closes != (w.id == 0 ? 0 : 1)) return MenuListFault::CloseCount;
  }
  // Each menu line holds one row: a line is taken once, by menu and line.
  bool taken[kMenuIdLimit][kMenuLineLimit] = {};
  for (const MenuCmd& c : cmds) {
    if (c.menu < 0) continue;
    int lines = -1;
    for (const MenuWin& w : wins)
      if (w.id == c.menu) lines = w.lines;
    if (c.line < 0 || c.line >= lines || c.menu >= kMenuIdLimit || c.line >= kMenuLineLimit)
      return MenuListFault::LineOutside;
    if (taken[c.menu][c.line]) return MenuListFault::LineOutside;
    taken[c.menu][c.line] = true;
  }
  return MenuListFault::None;
}
