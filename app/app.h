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

// ---------------------------------------------------------------------------
// The input event of one step (`EventRec`).

extern int32_t iMS;        // 0 none, 1 left down, 2 left up, 3 right down
extern int32_t EvX, EvY;   // client pixels of the mouse event
extern int32_t iKS;        // 1 for a key event
extern uint8_t EvKeyCode;  // low byte of the virtual-key code
extern char iKC;           // the typed character, derived by the dispatcher

extern int32_t iTimerT;           // seconds since start, counted by the timer

// ---------------------------------------------------------------------------
// The engine step.

extern int32_t RunMode;        // 0 normal, 1 record, 2 play all, 3 play by Enter, 4 first screen
extern uint32_t StepCounter;   // 0 before the first step, then 2, held at 10
extern int32_t DemoRecSw;      // 1 while events are recorded
extern int32_t DemoEndSw;      // 1 once a playback by Enter keys has ended
extern int32_t IWTextTraceSw;  // the interface trace switch
extern int32_t MenuExec;       // 1: menu items go through the menu-id routing

void MainStep(CDC* dc);
// The number of the step's and the sentence window's values that the scene
// snapshot packs (9).
int StepTablesInSnapshot();
int InitInterface(CDC* dc);
void RedrawWindows();
void ClrSavedViews();
extern double SavedViews[4][30];  // four 240-byte saved-view slots
extern int SavedViewCursor[2];

// ---------------------------------------------------------------------------
// Control file and demonstrations.

extern int32_t DemoFileNo;      // 2, 3, 4: "JDemo2.b"...; else "JDemo.b"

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
// The dispatcher and the input modes.

extern int32_t InputMode;    // 1 normal, 0 right click runs the accumulator, 2 one key
extern int32_t iPickMode;    // the command in progress, 0 idle
extern int32_t iWnMsg;       // the message window of the command in progress, 0 none
extern int32_t PrevGTWin;    // the last graphic or text window active before a click
extern int32_t MenuKeyWait, MenuKeyWaitId, KeyMenuState, UprBarOwner;
extern int32_t HelpItem;
extern uint8_t PrevKeyCode;
extern int32_t PickBanner;
extern double FAMName;
extern int32_t FAMNameCode;
extern int32_t UMenuWin[4];  // the user-menu template windows
extern char PickKeyInLine[400];   // the key-in line of the pick modes, at most 399 characters
extern double TolleranceOfHit, TolOfHitLink;

// The idle key-in history: a ring of 200 characters.
extern char KeyHistory[200];
extern int KeyHistoryPos, KeyHistoryPos0;
void ClrKeyHistory();

void RngArnd(CDC* dc);
void ClearScreen();
// The trace group of a window while the interface trace switch is on.
void TraceWinGroup(int wn, const char* label);
unsigned char KeyToLower(uint8_t prev, uint8_t key);
int AddKeyToKeyInLine(unsigned char c);
void PutAttnMsg(int x, int y, const char* text);
void PutAttnMsg2(const char* text);
void ShowPickModeBanner();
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

void RouteMenuId(int id, int wn);
// Runs the menu command of that number; a1 to a4 are handed on to the key
// menus. Commands not built yet say so in the current message window.
void DoMenuCommand(int id, int a1 = 0, int a2 = 0, int a3 = 0, int a4 = 0);
// The sentence window's buttons and its opening.
void ButtonClickDispatch();
void MenuFc30(int id, int a1, int a2, int a3, int a4);
void MenuFc31(int id, int a1, int a2, int a3, int a4);
void MenuFc32(int id, int a1, int a2, int a3, int a4);
void MenuFc33(int id, int a1, int a2, int a3, int a4);
void SentenceInMenu(int id, int a1, int a2, int a3, int a4);
void KeyInABCMenu(int id, int kind, int a2, int a3, int a4);
void PickMd4001();

// ---------------------------------------------------------------------------
// The message window of a command, typed values and the pick modes.

// Sets the window's text and prints it at the offsets, the two text lines
// blanked first.
void MsgWin(int wn, int x, int y, const char* text);
// The text in up to three lines of WinLineChars characters (at most 79).
void PrnWinLines(int wn, int x, int y, const char* text);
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
};
