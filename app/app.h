// The application shell, the engine step and the input modes: what other
// subsystems call or read.
//
// One input event is one repaint is one engine step: the view stores the event
// in `EventRec`, the repaint runs `MainStep` with its device context, and the
// picture stays as the step left it until the next event.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "settings/settings.h"

// The input event of one step (`EventRec`) is the screen's (screen/screen.h);
// the timer is the step's.

extern int32_t iTimerT;           // seconds since start, counted by the timer

// ---------------------------------------------------------------------------
// The engine step.

extern uint32_t StepCounter;   // 0 before the first step, then 2, held at 10
extern int32_t DemoRecSw;      // 1 while events are recorded
extern int32_t DemoEndSw;      // 1 once a playback by Enter keys has ended
extern int32_t IWTextTraceSw;  // the interface trace switch

void MainStep(CDC* dc);
// The step every repaint runs: MainStep, or a bench built in its place.
extern void (*EngineStep)(CDC* dc);
// The number of the step's and the sentence window's values that the scene
// snapshot packs (9).
int StepTablesInSnapshot();
int InitInterface(CDC* dc);
void ClrSavedViews();
extern double SavedViews[4][30];  // four 240-byte saved-view slots
extern int SavedViewCursor[2];

// ---------------------------------------------------------------------------
// Control file and demonstrations.

extern int32_t DemoFileNo;      // 2, 3, 4: "JDemo2.b"...; else "JDemo.b"
extern int32_t DemoRecStopped;  // 1 once a failed write has ended the recording of this run

struct DemoEventRec {
  int32_t ms, x, y, ks;
  uint8_t key;
};
extern DemoEventRec DemoArea[1000];

int ReadCntrlFile();
int RecDemoEvent();
int PutDemoArea(int n, int ms, int x, int y, int ks, int key);
void WrJDemoFile();
void ClrDemoArea();
// The engine as a new run finds it, before its first step: no window on the
// stack, no demo, the input modes at rest. A new application then starts
// from InitInstance.
void ResetEngineState();
void RdJDemoFile();
void PlayDemo(CDC* dc);
void ShowDemoMarks(CDC* dc);
int PlayDemoStep(CDC* dc);
void DrawDemoMark(int on, int x, int y, int d, int colour);

// ---------------------------------------------------------------------------
// The states of the pick commands (app/pickstates.def). A state's value is
// its number, the one iPickMode holds and the messages and the trace show
// ("NotYetAvailable.PickMd=", "Test8.iPickMode="); a run of numbered states
// has its first and its Last.

enum PickState : int32_t {
  PmIdle = 0,
#define PSTATE(name, number, stage, step) name = number,
#define PSTEPS(name, first, last, stage, step) name = first, name##Last = last,
#include "app/pickstates.def"
#undef PSTATE
#undef PSTEPS
};

// ---------------------------------------------------------------------------
// The dispatcher and the input modes.

extern int32_t InputMode;    // 1 normal, 0 right click runs the accumulator, 2 one key
extern int32_t iPickMode;    // the command in progress (a PickState), 0 idle
extern int32_t PrevGTWin;    // the last graphic or text window active before a click
extern int32_t MenuKeyWait, MenuKeyWaitId, KeyMenuState, UprBarOwner;
extern int32_t HelpItem;
extern uint8_t PrevKeyCode;
extern char PickKeyInLine[400];   // the key-in line of the pick modes, at most 399 characters
extern double TolleranceOfHit, TolOfHitLink;

// The idle key-in history: a ring of 200 characters.
extern char KeyHistory[200];
extern int KeyHistoryPos, KeyHistoryPos0;
void ClrKeyHistory();

void RngArnd(CDC* dc);
// The trace group of a window while the interface trace switch is on.
void TraceWinGroup(int wn, const char* label);
unsigned char KeyToLower(uint8_t prev, uint8_t key);
int AddKeyToKeyInLine(unsigned char c);
void PutAttnMsg(int x, int y, const char* text);
void PutAttnMsg2(const char* text);
void FirstScreenDemo();
extern int32_t DemoSeqSw;   // 1 while a demonstration sequence of the first screen runs
void DemoSequence();
// Sets up the eight one-key linked actions.
void IniLinkedActions();

// The hit-point commands.
int iRotBlRobHitP();
int HitPoiToPoiA(int wn);
int iTrBARob();
int iRotBlkARob();

// ---------------------------------------------------------------------------
// Menu-id routing, key menus and the display dialogs.

extern int32_t SenKeyInWin;   // the key-in box of a typed statement
extern int32_t DispMenuId;    // 400, 401 or 402 while a display dialog runs
extern char DispSel;          // the object letter of the display dialog
extern int32_t DispVal1, DispVal2, DispVal3;
extern double DispNum;

// Opens or closes the menu of a number, or hands it to DoMenuCommand, as the
// kind of its row in menus/menucommands.def says.
void RouteMenuId(int id, int wn);
// Runs the menu command of that number: a user-menu item its sentence, a
// number of menus/menucommands.def its handler; any other number does
// nothing.
void DoMenuCommand(int id);
// The sentence window's buttons and its opening.
void ButtonClickDispatch();
// The key menus: under MenuExec 0 each opens its key box and takes the key
// on its second call; under MenuExec 1 the number chooses.
void MenuFc30(int id);
void MenuFc31(int id);
void MenuFc32(int id);
void MenuFc33(int id);
void SentenceInMenu(int id);
void KeyInABCMenu(int id);
void PickMd4001();

// The handlers of menus/menucommands.def that run at once (Now), hand over to
// the sentence window (Sentence) or do nothing; each takes the number.
void NoCommand(int id);
void ToSentenceWindow(int id);
void Draw2DThenSentence(int id);
void OpenTextWin(int id);
void CloseLastWin(int id);
void Menu4(int id);
void Test8(int id);
void SaveViewObj(int id);
void LoadViewObj(int id);
void CycleInputMode(int id);
void FitCurWin(int id);
void StopDefNewVerbFAM(int id);
void RunTProg(int id);
void RunCProgHook(int id);
void ReplayNewTriples(int id);
// Menu line 363: runs the sentence file "JSIWs.txt", then draws every window.
void RunSentenceFile(int id);
void ScrollBoardLater(int id);
void ShowColorBar(int id);
void RotHoliBA(int id);
void ClearMotionFile(int id);
void MotionNameAside(int id);
void MotionNameBack(int id);
void AddMotionLine(int id);
void UMenuIdsToWin(int id);
void SetWinObjPoiCmd(int id);
void ShowDispParams(int id);
void ShowStateWin(int id);
void ShowHints(int id);
// Menu4's key-in box, the flag of a motion verb being defined, and the
// 120-character right-click mode line.
extern int32_t MenuKeyInBox, DefNewVerbFAM;
extern char RClickModeText[121];

// ---------------------------------------------------------------------------
// The message window of a command, typed values and the pick modes.

// Sets the window's text and prints it at the offsets, the two text lines
// blanked first.
void MsgWin(int wn, int x, int y, const char* text);
void PrnCommandFin();

extern double KeyInNum;   // the number read when an entry ends
int DoKeyInLine(int first, int next, int parse);
unsigned char ParseKeyInNum(const char* text);
void ClrVecDefs();

// 1 when the message window's bar used the event or stopped the command.
int UprBarStopCheck();

// The interaction boxes' events and operations. InterBoxKeyIn takes one
// event for the box in window wn; GiveAxis answers 10 after running the
// box's operation (Sv&Exe), 11 for Undo, 12 for GoOut, 0 when no button is
// hit. SetDispParam stores a rounded value as display parameter field of box
// 14 or 15 (IBDispParam, and the display word it stands for).
extern int IBDispParam[2][16];
void InterBoxKeyIn(int wn);
int GiveAxis(int wn, int x, int y);
void SetDispParam(int box, int field, double value);
void DoCutBlkByPlnBox();
// The command in progress, one step per event.
void RingArndPickMd1();
// 1 when the state is a row of app/pickstates.def.
bool KnownPickState(int32_t state);
// Starts the pick command of a menu number of kind Pick (the view commands,
// the questions, the block commands, the display switches, the hit points):
// iPickMode becomes its first state. 0 when the number is not one of them.
int StartPickCommand(int id);

// ---------------------------------------------------------------------------
// The pick modes' shared words.

// The command ends: iPickMode 0, the message window closed, iWnMsg 0, the
// key-menu wait state cleared.
void PickEnd();
// The text into iWn1stTx, shown.
void PickText(const char* text);
// A new message window with the text.
void PickMessage(const char* text);
void ClearKeyMenuWait();

// Picking (the top graphic window, the event's pixel and the pan). The pick
// ray is the line through MouseRay's two points.
extern double MouseRay[2][3];
extern int32_t CandFace[40];       // the face of each link or point candidate
extern int32_t iCandUNumOldBfr;    // the block the last block pick returned
extern double TolOfSameVtx;        // per axis: two candidate vertices are one
extern int RegField, PickedFace, PickedVtx, PickedBlk, CandIdx;
extern double PickedLink[2][3];
// What a pick or a point search gives when nothing is hit.
inline constexpr int NoHit = 10000;
int GetMouseRay(int wn, double px, double py, double panX, double panY);
// 1 with CrsPoi where the ray meets the mesh plane; node and face counts kept.
int GetCrsByMouse(int wn, double px, double py, double panX, double panY);
// A block (cycling through the blocks under the cursor on repeated clicks),
// the lowest crossed face, the vertex index of the first edge or vertex hit
// (its face in PickedFace); 10000 when nothing is hit.
int PickUpBlknumOnWin(int wn, double px, double py, double panX, double panY);
int PickUpFaceOnWin(int wn, int px, int py, double panX, double panY);
int PickUpLinkOnWin(int wn, int px, int py, double panX, double panY, double tol);
int PickUpPoiOnWin(int wn, int px, int py, double panX, double panY, double tol);
int NextCandBlk();
void CheckAndPutRbpfLink(int32_t f, int32_t k, double tol);
void CheckAndPutRbpfPoi(int32_t f, int32_t k, double tol);
// CrsPoi = the mesh grid point nearest (x, y, z) among ni x nj points; 0 with
// CrsPoi kept for a count below 1 or above 1,000 or a mesh without length.
int SnapToMeshGrid(double x, double y, double z, int ni, int nj);
void DrwLineFromWinAxis(int wn, int pen, int32_t a, int32_t b);
void DrwCrossAtNode(int wn, int pen, int32_t n, double size);
void DrwCrossAtPoi(int wn, int pen, const double* p, double size);
void DrwMesh2D(int wn, double size, int rows, int cols);
void RedrawGWinRegs(int wn);
int IfTopGWinOpen();
int UprBarGWinStopCheck();
void ShowPickInReg(int kind, int idx, const double* v);
void PickMd309();
void PickMd30902();
void PickMd30903();
void PickMd305();
void PickMd303();
void PickMd304();

// The mesh point list rbPoiWork and its three save places (2, 3, 4).
extern double TempSavePlace[3][40][3];
extern int WorkPoiIdx, WorkPoiStep, Md302VecSw;
extern double WorkPoiAngle;
// The index of the last list point within tol of (x, y, z) on each axis, with
// CrsPoi = that point; 10000 when none.
int FindWorkPoi(double x, double y, double z, double tol);
// Inserts the point after point k of the list: k + 1, or 0 with the list
// unchanged when it holds 34 points or k is not a point of it.
int InsWorkPoi(int k, double x, double y, double z);
void DelWorkPoi(double x, double y, double z, double tol);
// Appends a point (at most 38); 0 when the list was already full.
int AppendWorkPoi(const double* p);
void ChangeWorkPoi(int idx, int letter, double v, int coord);
int SaveWorkPoi(int place);
int LoadWorkPoi(int place);
void RingArndPickMd302();
void PickMd1019();
void PickMd1022();
void PickMd1023();
void PickMd10227();
void PickMd10232();
void Do2DDrawMenu(int m);
// The inline steps of the mesh commands 15 to 18; 0 when the code is none of
// theirs.
int MeshPickStep();

// Typed values under the pick modes.
extern int KeyInIdx1, KeyInIdx2, KeyInIdx3, KeyInBlk;
// The register index of the last entry: a letter a to t, else the typed
// number + 0.5 truncated (a huge or negative number gives a huge index).
uint32_t EntryRegIndex();
void PickMd306();
void PickMd308();
void PickMd211();
void PickMd311();
void PickMd312();
void PickMd315();
void PickMd332();
void PickMd301();
void PickMd1020();
void PickMd1021();
void PickMd212();
void PickMd213();
void PickMd901();
// The character a typed key stands for in text: the full stop and the minus
// key (codes 190 and 189) as ".", "-", and after Shift ">" and "_".
unsigned char TypedKeyChar(unsigned char key, bool shifted);

// The display switches stepped by keys.
extern int DispSwKey, RegDispSwKey, AxisStepFlag, MarkSizeStep, VarGroup;
int StepDispSw();
int StepRegDispSw();
void ShowVarABC(unsigned a, unsigned b);
// Commands 153 and 154: the key list in a message box, keys to follow.
void StartDispSw(int id);
void PickMd153();
void PickMd154();

// One key in one-key input mode; 0 when the key means nothing there.
int OneKeyAction();

// ---------------------------------------------------------------------------
// The shell: application, frame, document and view.

class CVornApp : public CWinApp {
 public:
  bool InitInstance() override;
  void OnAppAbout() override;
};

class CMainFrame : public CFrameWnd {
 public:
  bool PreCreateWindow(CREATESTRUCT& cs) override;
};

class CVornDoc : public CDocument {
 public:
  bool OnNewDocument() override;
  void Serialize(bool storing) override;
};

class CVornView : public CView {
 public:
  void OnDraw(CDC* dc) override;
  void OnLButtonDown(unsigned flags, CPoint p) override;
  void OnLButtonUp(unsigned flags, CPoint p) override;
  void OnRButtonDown(unsigned flags, CPoint p) override;
  void OnKeyDown(unsigned vk, unsigned rep, unsigned flags) override;
  int OnCreate() override;
  void OnTimer(unsigned id) override;
  void OnSize(CDC* dc) override;
};

// The code file "JTlanCodes.txt", run once in a run of the program.
void iDoInterpreterFile();
// Puts the named-command dispatcher and its argument readers into the
// rephraser's hooks (also done before main in every program that links it).
void HookSentenceCommands();
