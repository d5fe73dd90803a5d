// The window system and drawing: what other subsystems may call or read.
//
// All drawing of a step goes to `ViewDC`, the device context the engine step
// keeps for the repaint that runs it; with no context (before the first step,
// or in tests that run no step) drawing calls do nothing and the text cursor
// still moves.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "settings/settings.h"
#include "store/store.h"

// ---------------------------------------------------------------------------
// Palette and drawing primitives.

extern CDC* ViewDC;
extern CPen Palette[22];    // pens 1..21 (0 unused)
extern CBrush Brushes[8];   // brushes 1..7 (0 unused)

// Forgets the context of a repaint that has ended, with the pen and brush
// kept from it.
void ReleaseViewDC();

void SelectPenDefault();
void SelectPen1(); void SelectPen2(); void SelectPen3(); void SelectPen4();
void SelectPen5(); void SelectPen6(); void SelectPen7(); void SelectPen8();
void SelectPen9(); void SelectPen10(); void SelectPen11(); void SelectPen12();
void SelectPen13(); void SelectPen14(); void SelectPen15(); void SelectPen16();
void SelectPen17(); void SelectPen18(); void SelectPen19(); void SelectPen20();
void SelectPenN(int n);     // pen n of 1..21; other numbers select nothing
void SelectPenRGB(int r, int g, int b);
void RestorePen();
void SelectBrushDefault();
void SelectBrush1(); void SelectBrush2(); void SelectBrush3(); void SelectBrush4();
void SelectBrush5(); void SelectBrush6(); void SelectBrush7();
void SelectBrushN(int n);   // brush n of 1..7; other numbers select nothing
void RestoreBrush();
void SelectPenByCol(int code);
void SelectBrushByCol(int code);

void MoveToXY(int x, int y);
void LineToXY(int x, int y);
// The pair the painter's test views use; same behaviour.
void MoveToXY2(int x, int y);
void LineToXY2(int x, int y);
void DrawRect(int left, int top, int right, int bottom);
void SetPixelRGB(int x, int y, int r, int g, int b);
void DrawCell(int i, int j, int s);
void DrawDot2x2(int16_t x, int16_t y);
void DrawRectByCol(int code, int x, int y, int w, int h);

// ---------------------------------------------------------------------------
// Screen text output.

// The running text cursor, PrnText, SetPrnXY, PrnTextXY, PrnLabelNum and
// Delay are the store's (store/store.h); the screen draws their texts.
extern char KeyInLine[400];            // the box key-in line, at most 399 characters

// Puts the screen's text drawer and message-window writer into the store's
// hooks (done when the program starts and by IniWinTable).
void HookScreenText();
void PrnCharXY(int x, int y, char c);
void WrXYPrnShort(int x, int y, int mark, const char* text);
void ClrKeyInLine();
void PutKeyInLine(const char* text);
void ClearWinTexts();


// ---------------------------------------------------------------------------
// The window table.
//
// Windows 1 to 29 are drawn by the system itself inside the one view; number 0
// means no window (and, to the window-text operations, the current message
// window). Windows 26 to 29 also keep the item lists of the four user-menu
// templates and are never put on the z-order stack. A rectangle is left, top,
// width and height in client pixels.

inline constexpr int NWin = 30;        // window numbers 0 to 29
inline constexpr int NWinItems = 30;   // item ids per menu window
inline constexpr int NZStack = 30;     // entries of the z-order stack
inline constexpr int ZStackMax = 26;   // windows the stack holds at most
inline constexpr int NIconPlaces = 8;

// Window kinds as stored.
inline constexpr int WkGraphic = 1, WkText = 2, WkMenu = 3, WkCommand = 4, WkSenBox1 = 5,
                     WkSmallBox = 6, WkSenBox2 = 7, WkSentence = 10, WkScroll = 11;
// Window states.
inline constexpr int WsNormal = 1, WsMax = 2, WsMin = 3;
// Item ids of menu lines.
inline constexpr int ItemEmpty = 10000;   // an empty line
inline constexpr int ItemUMenu = 4000;    // user-menu items from here

extern int WinKind[NWin];
extern int WinLeft[NWin], WinTop[NWin], WinWidth[NWin], WinHeight[NWin];
extern int WinState[NWin];
extern int WinSvLeft[NWin], WinSvTop[NWin], WinSvWidth[NWin], WinSvHeight[NWin];
extern int WinIconX[NWin], WinIconY[NWin];
extern int WinTxWin[NWin];              // the text window of a graphic window of a pair
extern int WinTag[NWin];
extern int WinLines[NWin];              // lines of a menu window
extern int WinItems[NWin][NWinItems];   // item id of each line of a menu window
extern int WinInterBox[NWin];           // interaction box shown in a box window
extern char WinText[NWin][400];

extern int ZStack[NZStack];   // drawing order, bottom first, ended by the first 0

extern int CurGWin;      // the current graphic window
extern int iWn1stTx;     // the current message window (the text window of the pair)
extern int HitWin;       // the active window
extern int TopGWin;      // the topmost graphic window on the stack
extern int StatusWin;    // the status text window, 0 when none
extern int IBoxWin;      // the window of the open interaction box
extern int DragMode;     // 0 none, 4 a move, 5 a resize under way
extern int DragX, DragY; // where the drag started
extern int CascadeX, CascadeY;   // where the next graphic or text window opens
extern int IconPlaceX[NIconPlaces], IconPlaceUsed[NIconPlaces], IconPlaceOwner[NIconPlaces];
extern int BigMenuMode;  // 1: the menu with the enlarge item is drawn 140 wide

// Layout values, set when the interface starts.
extern int TitleBarH, WinBtnW, WinBtnH;
extern int GWinW, GWinH, TWinW, TWinH;
extern int MenuWinW, BigMenuWinW, MenuLineH;
extern int CmdWinW, CmdWinH;
extern int TBoxX, TBoxY, TBoxW, TBoxH;   // the text box
extern int SBoxX, SBoxY, SBoxW, SBoxH;   // the small box; its place follows a moved box
extern int IconW, IconH, IconRowY;
extern int MinWinW, MinWinH;
// Text metrics inside windows.
extern int TxtCellW, TxtCellH;   // cell of wrapped printing, 12 x 22
extern int TxtOffX, TxtOffY;     // text origin inside a window, 2 and 18
extern int SenLineStep;          // line step of the three-line printing, 16

// A window number that may index the table (1 to 29).
inline bool WnOk(int wn) { return wn > 0 && wn < NWin; }
// A pixel sum worked in 64 bits, held to the 32-bit range: windows may be
// dragged to any client pixel.
inline int Sat(int64_t v) {
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (int)v;
}

void IniWinTable();   // the layout values, the cascade and the icon places

// Creation and closing.
int GenWin(int type, int x, int y, int tag, int lines, int box);
int OpenMenuWin(int type, int tag, int box);
void CloseWin(int wn);

// Drawing of frames.
void CLRW(int wn);
void DrwWinFrame(int wn);
void DrwSizeGrip(int wn);
void DrwIcon(int wn, int button);
void DrwIconLabel(int wn);
void DrwTextWinBar(int wn);
int TextLeftPastMenus(int wn, int64_t y0, int64_t y1);
void RedrawWinsAbove(int wn);
void DrawColLine(int colour, int x1, int y1, int x2, int y2);
void DrawCrossMark(int colour, int x, int y, int d);
void FillRasterRect(int x0, int y0, int x1, int y1, int value);

// State changes (each redraws all windows).
void MoveWin(int x0, int y0, int x1, int y1, int wn);
void ResizeWin(int x0, int y0, int x1, int y1, int wn);
void MinimizeWin(int wn);
void RestoreWin(int wn);
void MaximizeWin(int wn);
void SetWinMaxState(int wn);
int UprBarCMC(int wn, int mode);

// Hit tests.
int IfPoiInRect(int x, int y, int left, int top, int width, int height);
int IfPoiInWin(int x, int y, int wn);
int IfWinsOverlap(int a, int b);
int HitWinInZStack(int x, int y);
int HitWinIcon(int x, int y);
int HitWinButtons(int wn, int x, int y);
int HitMenuItem(int wn, int x, int y);
int FindMenuWinOf542();

// Icon places.
int TakeIconPlace(int wn);
int FreeIconPlace(int wn);

// The z-order stack.
int PushZStack(int wn);
int TopOfZStack();
void RemoveFromZStack(int wn);
int IfInZStack(int wn);
void ClrZStack();
void CloseAllInZStack();
void ClrWinArgs();

// ---------------------------------------------------------------------------
// Window texts and the status line. A text holds at most 397 characters (398
// through AddWnSym); the setters return 1 when the whole text was stored.

extern int CornerTxtSw;    // 1: ShwT prints every text as corner text
extern int WinLineChars;   // characters per line of PrnWinLines

int PutWnTxt(int wn, const char* text);
int AddWnTxt(int wn, const char* text);
int AddWnSym(int wn, int code);
int AddWnFloat(int wn, double value);
int AddWnInt(int wn, uint32_t n);
void ClrWnTxt(int wn);
void ClrAllWnTxt();
void ShwT(int wn);
void PrnTextInWin(int wn, const char* text, int line);
// A typed line as the keys' characters read: one beside the other (a
// half-width character apart), from line `line` of the window, wrapped at
// its right edge.
void PrnTypedLineInWin(int wn, const char* text, int line);
void PrnWnTxtFrom(int wn, int line);
void PrnWnTxtTop(int wn);
void PutLineText(int wn, const char* text, int column, int line);
void ShowStatusSw();
void OpenTWinDispS();
void DispStatus(int wn);

// ---------------------------------------------------------------------------
// Menu windows, menu names and menu contents.

inline constexpr int NMenuNames = 700;
extern char MenuNameTable[NMenuNames][20];
extern int CandUNum[40];
extern int LastMenuX, LastMenuY;   // where the last menu name was printed
extern int UMenuBoxWin[4];         // the window of each user-menu box, 0 none

int PutMenuName(int id, const char* name);
void PutMenuBox(int wn);
void ClrMenuItemIds(int wn);
void PrnMenuIds(int wn);
void ClrCandUNum();
void AddCandUNum(int n);
void ShowCandUNums();
void DefMenuItems(int menu);
void CopyMenuItemIds(int from, int to);
// The fixed lines of the user-menu templates of boxes 2 to 4, set when the
// interface starts.
void IniUMenuTemplates();
// The name of an item in the given language (0 English, 1 Japanese) as the
// menus define it; nullptr for an id no menu names.
const char* MenuItemName(int id, int language);
void IniUserPart();
void WrtUMItem(int id);

// User menus: four boxes (menus 108, 116, 117, 118) whose lines live in the
// template windows UMenuWin; line n of a box is template line n - 1. A line
// holds ItemEmpty, a menu item id, or ItemUMenu + k for the user-menu item
// k = (box - 1) x 14 + line - 1, a 0-ended list of word codes. UMPreId is
// what was picked for the next line: a menu item id (1 to 1000) or a word.
inline constexpr int NUMenuItems = 56, UMenuItemLen = 100, UMBoxLines = 14, NUMenuSaves = 10;
extern int32_t UMPreId;
extern int32_t UMenuItems[NUMenuItems][UMenuItemLen];
extern int32_t UMenuItemWord[NUMenuItems];
extern int32_t UMenuNextLine;      // the line of box 1 that the next pick goes to
extern int32_t UMenuBox4Cleared;
int GetUMid(int box, int line);
int GetUMenuWin(int box);
int IfUMenu4Id(int id);
void GiveUsrMenuPrompt(int box, int line);
// kind 0 a menu item id, 1 a word whose "cRefSeq" becomes an item, 2 the
// sentence window's candidate, 3 and 4 the picked id into box 1; insert 0
// moves the lines down first. 1 done, 0 refused (and the pick forgotten).
int GivUMenu(int kind, int value, int insert, int box, int line);
int RN2UStr(uint32_t word, int k);
int ClearUMenu(int box);
int ClearAllUMenu();
int SaveUMenu(int slot);
int SaveUMenuChk(int slot);
int RestoreUMenu(int slot);
int DelUMenu(int slot);
void ClearUMenuSaves();
int DoUMenuReph(int id);

// ---------------------------------------------------------------------------
// The upper bar and the interaction boxes.

inline constexpr int NIBox = 20;
struct IBoxDef {
  char name[40];
  int fields;
  char label[20][40];
  int fx[20], fy[20], fw[20], fh[20];
  int titleX, titleY;
  int buttonX, buttonY;
};
extern IBoxDef IBox[NIBox];
extern double IBFieldVal[20];
// 1 when the scene snapshot packs IBFieldVal.
int IBFieldsInSnapshot();
extern int IBCurField, IBFieldPicked, IBoxCmd;

void DefUprBar();
void IniWinLayout();
int DefInterBoxes();
void CopyIBoxLayout(int from, int to);
void SetIBoxName(int box, const char* name);
void SetIBoxLabel(int box, int field, const char* label);
int OpenKeyInBox(int box);
void DrawInterBox(int wn);
// The pieces of a box in window wn: field f's label, rectangle and letter
// (0 to 11), the text cursor in the field, the title, button k (0 Sv&Exe,
// 1 Undo, 2 GoOut) and its label; RedrawIBoxField draws the field with the
// letter of its value.
void DrwIBoxLabel(int wn, int f);
void DrwIBoxField(int wn, int f);
void DrwIBoxFieldLetter(int wn, int f, int letter);
void RedrawIBoxField(int wn, int f);
void SetIBoxFieldCursor(int wn, int f);
void DrwIBoxTitle(int wn);
void DrwIBoxButton(int wn, int k);
void DrwIBoxButtonLabel(int wn, int k);
// 1 when (x, y) lies on field f or on button k of the box in window wn.
int HitIBoxField(int wn, int f, int x, int y);
int HitIBoxButton(int wn, int x, int y, int k);
int KeyToFieldNum(int c);
void PutLetterInKeyInLine(int code);
void ClrBalloonCounts();
void ClrMassPoiCounts();

// ---------------------------------------------------------------------------
// Redrawing the windows.

extern int GWinCount;     // graphic windows met by the last redraw
extern int UseBitMapSw;   // 1: the step redraws through the memory bitmap
extern int DrawMode;      // 0 all edges, 1 no back faces, 2 painted
extern int TraceWinSw;
extern double MarkPoi[3];
extern int MarkPoiSw;
extern int VecFromASw;

// The display switches of the register and scene displays (a pen code is 1
// red, 2 green, anything else blue).
extern int DrawBlkSel, FaceColour, MarkBlk, MarkBlkColour, BlkNameSw;
extern int BlkDefSw, BlkDefColour, BlkDefLabelSw;
extern int FaceDefSw, FaceDefColour, FaceDefLabelSw;
extern int PoiDefSw, PoiDefColour, PoiDefLabelSw;
extern int VecDefSw, VecDefColour, VecDefLabelSw;
extern int LinkDefSw, LinkDefColour, LinkDefLabelSw;
extern int AxisMode, AxisColourX, AxisColourY, AxisColourZ, AxisLabelSw;
extern int BlnSw, BlnColour, BlnLabelSw;
extern int MassSw, MassColour, MassLabelSw;
// Further display words that the display dialogs set: every block and the
// second block, the frame of block b (with its size), the mesh and the mesh
// point list.
extern int BlkDispSw, BlkDispColour, BlkDispLabelSw;
extern int Blk2DispSw, Blk2DispColour, Blk2DispLabelSw;
extern int AxisBSw, AxisBSize, AxisBColour;
extern int MeshSw, MeshColour, PoiOnMeshSw, PoiWorkColour;
extern double MarkSizeFactor;

void RedrawAllWindows();
void RedrawAllBitMap();
void DrawWindows();
void Draw1Win(int wn);
void DrwWinOverlay(int wn);
void DispBlkDefAll(int wn);
void DrawWinAllSw(int wn);
// Display switches of the register and scene displays after the ESC reset.
void ResetDispSwsEsc();

// ---------------------------------------------------------------------------
// Window views and the transforms between world points, view co-ordinates
// and window pixels.
//
// Every window slot 0 to 29 carries a view: P0, the origin of the view frame
// (the eye, drawn at the window centre), and P1, P2, P3, the ends of its x
// (screen right), y (screen up) and z (toward the viewer) axes; the scale in
// pixels per world unit; the view object point that the view looks at and
// turns about; and the roll about the view z axis in degrees. Projection is
// parallel: the depth along the view z axis is dropped for drawing. A world
// point p is drawn at x = cx + s (x^ . (p - P0)) - PanX,
// y = cy - s (y^ . (p - P0)) + PanY, (cx, cy) the window centre.
//
// Points travel as nodes of the geometry kernel's node area. A routine that
// answers a node leaves it (and the nodes its description names) taken; its
// caller sets the node count back. 0 is the answer of a routine that could
// not make its node.

extern double WinAxis[NWin][4][3];   // P0 to P3 of each window
extern double WinScale[NWin];
extern double WinObReprPoi[NWin][3];
extern double WinRollAng[NWin];
extern double ViewDist;              // 8000: how far the standard views stand off
extern double PanX, PanY;            // pixel offsets of every window
extern double ViewLat, ViewLon;      // the angles of the last angle view
extern int32_t ViewAxNode[4];        // the frame nodes ViewObjectPoint made last
extern double ViewPtX, ViewPtY;      // WinPixToView
extern double WinPixX, WinPixY;      // ViewToWinPix
extern double ProjPoiX, ProjPoiY;    // ProjPoiOnWin
extern int ProjPoiIn;                // 1: a label of four characters fits there

void IniWinAxis(int wn);
// The window centre, in doubles and unrounded.
void WinCentre(int wn, double* cx, double* cy);
int ViewObjectPoint(int wn, int32_t eye, int32_t target);
void SetAxisWWin(int wn);
void SetAxisWWinPoi(int wn, int i, double x, double y, double z);
int32_t VOAW(int wn);
void SetStdView1(); void SetStdView2(); void SetStdView3();
void SetStdView4(); void SetStdView5(); void SetStdView6();
void ChangeViewAngles(double dLat, double dLon);
void SetViewByAngles(double dist, double lat, double lon);
int32_t WCS2WinCood(int wn, double x, double y, double z);
int32_t WinCood2WCS(int wn, double x, double y, double z);
void WinPixToView(int wn, double px, double py, double dx, double dy);
void ViewToWinPix(int wn, double vx, double vy, double dx, double dy);
int32_t WinPoiToWcsPoi(int wn, double px, double py);
int32_t WinPoiToWcsPoiD(int wn, double px, double py, double depth);
int ProjPoiOnWin(int wn, int32_t eye, int32_t target, double x, double y, double z, double dx,
                 double dy, int sw);
int32_t WCS2ObjcSW(int32_t a, int32_t b, double d);
void WinAxisToNodes(int wn, int32_t p, int32_t q);
// Two new nodes with the window's view origin and view object point, as every
// drawing of the window passes them; the first is answered, -1 when the node
// area is full.
int32_t WinViewNodes(int wn);

// ---------------------------------------------------------------------------
// Two-dimensional projection of blocks (projection.cpp).
//
// BProjXY projects the faces of a block onto the view plane of a window, in
// the view co-ordinates of WCS2WinCood (world units, not pixels), into nine
// tables; the overlap and nearness tests of two blocks read them. A caller
// clears the tables (ClrProj2D), projects every block it wants to test in one
// window, then asks. The empty value of every table is Proj2DEmpty; a list
// ends at its first entry that is not below Proj2DListEnd, or at an entry
// that names no row of the table it indexes.

inline constexpr int32_t Proj2DBlks = 200;      // rows by block (the kernel's blocks)
inline constexpr int32_t Proj2DFaces = 1200;    // rows by face (the kernel's faces)
inline constexpr int32_t Proj2DBlkFaces = 30;    // faces of a block's list
inline constexpr int32_t Proj2DFaceLinks = 80;   // links of a face's figure
inline constexpr int32_t Proj2DLinkMax = 2400;   // rows of Link2D
inline constexpr int32_t Proj2DTempMax = 2000;   // points of each temporary list
inline constexpr double Proj2DEmpty = 1000000.0;
inline constexpr double Proj2DListEnd = 999999.0;

extern int32_t BlkFace2D[Proj2DBlks][Proj2DBlkFaces];
extern int32_t FaceLink2D[Proj2DFaces][Proj2DFaceLinks];
extern double Link2D[Proj2DLinkMax][6];       // (x1, y1, x2, y2), two empty
extern double FaceMidPoi[Proj2DFaces][3];         // world centre of the face's box
extern double FaceNormVec[Proj2DFaces][3];        // world unit normal
extern double BlkCen2D[Proj2DBlks][2];            // view (x, y) of the volume centre
extern double BlkRad2D[Proj2DBlks];               // largest vertex distance from it
extern double TempPoi2DA[Proj2DTempMax][2];
extern double TempPoi2DB[Proj2DTempMax][2];
extern double jNewLinkNum2D;                  // the next free row of Link2D
// A limit that the scene snapshot carries beside jNewLinkNum2D (1e6).
extern double Proj2DLimit;

void ClrProj2DTab1(); void ClrProj2DTab2(); void ClrProj2DTab3();
void ClrProj2DTab4(); void ClrProj2DTab5(); void ClrProj2DTab6();
void ClrProj2DTab7(); void ClrProj2DTab8(); void ClrProj2DTab9();
// All nine, and jNewLinkNum2D := 0.
void ClrProj2D();
// 1 when the faces of block b were projected in window wn, 0 on a bad face.
int BProjXY(int wn, int32_t b);
double BlkMaxRad(int32_t b);
// The unsigned angle in degrees at p between p->b and p->c.
double AngleVec2D(double px, double py, double bx, double by, double cx, double cy);
int PoiInFig2D(double x, double y, int32_t f);
// 1 when the two links cross, the crossing in ResultPoi (else (0, 0, 0)).
int If2LinksCrs2DVw(int32_t l1, int32_t l2);
int IfExistTP(double x, double y, double tol, int list);
void Face2DToP2D(int32_t f, int list);
int If2Figs2DOvr(int32_t f1, int32_t f2);
int If2BlksDD(int32_t b1, int32_t b2, double d);
int If2BD2D(int32_t b1, int32_t b2);
// 1 when block b1 is in front of block b2 as seen in window wn.
int Blk1Nr(int wn, int32_t b1, int32_t b2);
void BlkNameOfNum(int32_t b);
// The projection and nearness test of blocks 2, 4, 7, 11, 8, 12 and 15 in the
// current graphic window under the four standard views, traced to
// "TestOut.txt"; 0.
int32_t GeometrySelfTest();
void ShowWinAxWcs(int wn, int i);

// ---------------------------------------------------------------------------
// View fitting and view changes.

extern double SceneBox[6];   // smallest x, y, z, then largest x, y, z of the faces

int FitView(int wn, int type, double x1, double y1, double x2, double y2);
// A view new or reset, or a graphic window maximised or restored: the scene
// as the Fit command shows it (nothing when there are no faces or wn is not
// a graphic window).
void FitToScene(int wn);
int GMinMaxXyzRbpf();
int IfPolyEnd(double x);
double ViewPlaneDist(int wn, double s, double x1, double y1, double x2, double y2);
void ChViwPM(int wn, double px, double py, double d);
void SetAxisWcsWinByVO(int wn, int32_t eye, int32_t target);
int RotWinYAxisPoi(int wn, double deg);

// ---------------------------------------------------------------------------
// Three-dimensional lines and marks.
//
// A line of the scene is projected through the view of a window, clipped to
// the window below its title bar, drawn with pen 1, 2 or 3 by its pen code (1
// red, 2 green, anything else blue), entered into the memory bitmap and, when
// asked, labelled. The older family draws by directions from the kernel's
// per-window eye point.

extern int ViewKeptSw;        // 1: a line reuses the frame of the last line that made one
extern int LabelKind;         // 1 "ax", 2 "bln", 3 "ms" before LabelNum; 0 no label
extern long LabelNum;
extern int RecLinesSw;        // 1: drawn lines also go into PoliXY
extern double ClipX1, ClipY1, ClipX2, ClipY2;   // the ends ClipLn2DOnWin kept

int DrwLine3DOnWin(int wn, int pen, int32_t eye, int32_t target, int32_t a, int32_t b);
void DrwAxBlnMs(int wn, int pen, double x1, double y1, double x2, double y2, double panX,
                double panY);
int ClipLn2DOnWin(int wn, double left, double top, double right, double bottom, double x1,
                  double y1, double x2, double y2);
int DrwPolyOnWin(int wn, int pen, int32_t f, int32_t eye, int32_t target);
int DrwCross3DOnWin(int wn, int pen, int32_t eye, int32_t target, int32_t n, double size);
void DrwVecOnWin(int wn, double x, double y, double z);
void DrawVcFrmPANE(int wn, double x, double y, double z);
void DrwPoiMark(int wn, double x, double y, double z);
void DrawLine3D(int wn, int pen, double x1, double y1, double z1, double x2, double y2, double z2);
void DrawCross3D(int wn, int pen, double x, double y, double z, double h);
void DrawNodeCross(int wn, int pen, int32_t n, double h);
void DrawBlkAxisCrosses(int wn, int32_t blk);
void DrawBlkAxisCrossesCol(int wn, int pen, int32_t blk);
void DrawBlkAxisPoiCross(int wn, int pen, int32_t blk, int32_t p, double f);
void DrawBlkAxisCrosses40(int wn, int32_t blk);

// ---------------------------------------------------------------------------
// Block faces as wire frames.

extern int HiddenFaceSw;                 // 1: faces turned away are not drawn
extern int RPFMode;                      // 0 normal, 1 a face range, 2 one block, 3 highlight only
extern int32_t RPFFaceFrom, RPFFaceTo;   // the range of mode 1; RPFFaceTo is the block of mode 2
extern int32_t MarkBlkOnce;              // drawn once more in the other pen by the next pass
// The face range of the next RPF1Blk, kept by the kernel and reset with it.
extern int32_t rbFaceFrom, rbFaceTo;
inline int32_t& BlkFaceFrom = rbFaceFrom;
inline int32_t& BlkFaceTo = rbFaceTo;

void RPF(int wn);
void RPF1Blk(int wn, int pen, int32_t eye, int32_t target, int32_t blk);
void RGBPth1BlkW2(int wn, int pen, int32_t blk, int32_t eye, int32_t target);
void rbDrawAllPlanesWin(int wn);
void DrawAllPlanesWinAt(int wn, double x, double y, double z, int type, int keep, double scale);
void DrawAllPlanesWinAtT(int wn, double x, double y, double z, int type, int keep, double scale,
                         int32_t first, int32_t end);
void DrawWinByRPF(int wn, int side, double u1, double u2, double u3, int range, int32_t first,
                  int32_t end);
void DrawFaceAsGroup(int wn, int pen, int32_t f);
// The volume centre of a block from its live faces into c; false when the
// block has no volume.
bool VolCentreOfBlk(int32_t b, double* c);

// ---------------------------------------------------------------------------
// Register and scene displays over the blocks of a graphic window.

void DispBOnRbBlkDef(int wn);
void DispFaceDef(int wn);
void DispLinkDef(int wn);
void DispPoiDef(int wn);
void DispVecDef(int wn);
void DispAxisWcs(int wn);
void DispBaloon(int wn, double h);
void DispMass(int wn, double h);
int IfVecZero(double x, double y, double z);

// ---------------------------------------------------------------------------
// The memory bitmap: one colour code per client pixel, row-major, 0 the
// background. The wire lines enter every visible segment into it; the bitmap
// redraw copies it to the view.

inline constexpr int VdmSize = 1200 * 800;
extern unsigned char VdmBitMap[VdmSize];
extern int iVdmx, iVdmy;
// The clip window of the bitmap lines: left, top, width, height, right, bottom.
extern int iVdWx0, iVdWy0, iVdWdx, iVdWdy, iVdWx1, iVdWy1;
extern int ioutx1, iouty1, ioutx2, iouty2, iout1;
// The polygon buffer: up to 100 points (x, y), ended by x = 1,000,000.
inline constexpr int PoliXYMax = 100;
extern double PoliXY[PoliXYMax + 1][2];
extern int PoliXYCount;

void ClrBitMap();
int PUTLNKDMtb(int wn, double x1, double y1, double x2, double y2, unsigned char code);
int ClipWinLine2D(unsigned x1, unsigned y1, unsigned x2, unsigned y2);
int IfInClipWin(unsigned x, unsigned y);
int RunEndBitMap(int rowStart, int x, int y, unsigned char c);
void DrawBitMapL();
int AddSegToPoliXY(double x1, double y1, double x2, double y2);
void ClrPoliXY();

// ---------------------------------------------------------------------------
// The outline of the polygon buffer in one colour code, clipped to window wn,
// and its fill box. SmallPolySw 1 refuses a polygon 3 pixels or less wide or
// high; PaintQuietSw 1 keeps the seed fill's traces quiet.
extern double iVdXMin, iVdYMin, iVdXMax, iVdYMax;
extern int SmallPolySw, PaintQuietSw;
int PUT1POLL(int wn, unsigned char code);

// ---------------------------------------------------------------------------
// Painted drawing (drawing mode 2): the blocks of a graphic window as filled
// faces with coloured frames, painted back to front. Faces turned away are
// skipped; every face goes through the polygon buffer, a fan of triangles and
// the scan-line tables, which are then drawn on the view and into the bitmap.

// The scan-line tables: per row the fill spans (pairs of columns, each pair
// with its colour code) and the frame pixels (columns with colour codes).
// P3Erased in a column marks an erased span or pixel.
inline constexpr int P3Rows = 800;
inline constexpr int P3SpanValues = 480, P3SpanUse = 476;
inline constexpr int P3FrameCols = 2000, P3FrameUse = 1996;
inline constexpr uint32_t P3Erased = 10000;
struct P3SpanRow {
  uint32_t v[P3SpanValues];
  unsigned char col[P3SpanValues];  // the colour of a span, at its first value
  int n;                            // values in use (even)
};
struct P3FrameRow {
  uint32_t x[P3FrameCols];
  unsigned char col[P3FrameCols];
  int n;
};
extern P3SpanRow iP3MA[P3Rows];
extern P3FrameRow iP3MAF[P3Rows];
extern double P3SpanBuf[P3Rows][2];       // left and right x of the triangle's rows
extern double ixx1, iyy1, ixx2, iyy2, ixx3, iyy3;   // the triangle sorted by y
extern double ixxMin, iyyMin, ixxMax, iyyMax;
extern uint32_t iP3TMA[P3SpanValues];
extern int P3ErrCount[4];   // reports of one painting: frame rows, full frame rows, span rows, full span rows
extern int P3TraceSw;

int P3ClYL(uint32_t y1, uint32_t y2);
int AddP3MA(int y, uint32_t start, uint32_t end, unsigned char c);
int P3MergeSpan(int y, uint32_t start, uint32_t end, int i, unsigned char c);
int P3AL(int y, uint32_t start, uint32_t end, unsigned char c);
int P3PLMF(int y, uint32_t x, unsigned char c);
int P3PutSpan(int y, double xa, double xb, unsigned char c);
int P3FillTri(double x1, double y1, double x2, double y2, double x3, double y3);
void P3GetMM(double x1, double y1, double x2, double y2, double x3, double y3);
void P3Reorder(double x1, double y1, double x2, double y2, double x3, double y3);
void P3TriLower(double xA, double yA, double xC, double yC, double xB, double yB);
void P3TriUpper(double xA, double yA, double xC, double yC, double xB, double yB);
int P3PtLnkMAF(double x1, double y1, double x2, double y2, unsigned char c);
int P3ClipRc(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2);
void P3CutX(uint32_t x1, uint32_t ya, uint32_t x2, uint32_t yb);
int P3CopyCut12(int y, uint32_t x1, uint32_t x2);
void ShwP3MA(int y);
void ShwP3TMA();

// The painter. The order of the blocks comes from the TLan verb
// "lcHiddenOrderProcAll3"; without it the blocks are painted farthest from
// the eye first.
extern unsigned char BlkFillColr, BlkFrameColr;
void PaintWinByView(int wn);
void PaintWindow(int wn, int32_t node);
void P3PaintBlk(int wn, UL word, int32_t blk, int32_t node);
void GetBlkColrs(UL word, int k);
void P3Drw1FaceOnWin(int wn, int32_t f, double panX, double panY, unsigned char fill,
                     unsigned char frame);
int FaceToPoliXY(int wn, int32_t f, double panX, double panY);
int P3OverPaint1Face(unsigned char fill, unsigned char frame);
void P3Drw();
void PenTest();
// The palette pen and the RGB of a painting colour code; 0 and false for a
// code that draws nothing.
int PaintPen(unsigned char c);
bool PaintRGB(unsigned char c, int* r, int* g, int* b);

// The bitmap painter: a face filled in the bitmap by a scan-line seed fill,
// with the record of the spans it filled (18 a row), and the bitmap's clip
// tests and polygon helpers.
extern int iSPTipCol;
extern int iTest11SEP30blf;
int PutVdm(int x, int y, unsigned char c);
int GetVdm(int x, int y);
int IfInClipWinD(double x, double y);
int PoliXYCentre();
void ShowPoliXY(int kind);
int ifPoiInPolig(double x, double y, int back);
void ivDrw1FaceOnWin(int wn, int32_t f, double panX, double panY, unsigned char frame,
                     unsigned char face, unsigned char border, unsigned char fillWork,
                     unsigned char edgeWork);
int ClipPaint(int wn, double sx, double sy, int back, unsigned char edge, unsigned char fill);
int PutColWin4T(int wn, unsigned char colour, int back);
int ScanWinRLFri(int side, unsigned char colour, int back);
void FillBorderRun(int x, int y1, int y2, int back);
int Pai1P(int wn, double sx, double sy, unsigned char fill, unsigned char edge);
int PaiYL(int wn, int xs, int y, unsigned char fill, unsigned char edge);
void FillSpanBitMap(int x1, int x2, int y, unsigned char c);
int WrtToBitMapL(int x1, int x2, int y, unsigned char c);
void ClrScanLines();
int DrwScanLines();
int IfOnScanLine(int x, int y, unsigned char c);
void ChangeColDvmemo(unsigned char from, unsigned char to);
void ChangeColDvmemo2(unsigned char from, unsigned char to);
void ShwVdmPixels();
void ShwVdmCells(int x0, int y0, int x1, int y1, int c);
void ShwVdmCellsAt(int x0, int y0, int x1, int y1, int c, int dx, int dy);
// The drawing rows of TLan: a line, a cross, a face's polyline and a line to
// a point register, each through two scratch nodes of the window's view.
int DrwLineNodes(int wn, double x1, double y1, double z1, double x2, double y2, double z2, int pen);
int DrwCrossNodes(int wn, double x, double y, double z, int pen, double s);
int DrwLinkNodes(int wn, int32_t f, int pen);
int DrwPoiDefLine(int wn, int k, int pen);
// Screen notes: up to 98 texts at the places the menu boxes left.
void AddScrNote(const char* text);
void ShwScrNotes();

// ---------------------------------------------------------------------------
// The drawing mesh and its ray picking, and the block names of the commands.

// The mesh: origin, two directions (only their directions count) and the
// pitch of its points; the size of the cross at each point and the numbers of
// points drawn along each direction.
extern double MeshOriginPoi[3], MeshVec1[3], MeshVec2[3], MeshSize;
extern int MeshMarkSize, MeshRows, MeshCols;
// The start values of the mesh.
void IniMesh();
// Empties the point work list rbPoiWork (all points 0, the first x the end).
void ClrPoiDefs();
// The two grid steps: the directions scaled to the pitch; false when a
// direction has no length.
bool MeshSteps(double u[3], double v[3]);
// The mesh crosses, while MeshSw is 1: in the window's own view, or through
// the view nodes given, with the cross size and the numbers of points.
void DispMeshGrid(int wn);
void DispMeshGridAt(int wn, int32_t eye, int32_t target, double size, int rows, int cols);
// The point work list as a polyline, while PoiOnMeshSw is 1.
void DispMeshMarks(int wn, int type);
// A new node at the world point of mesh co-ordinates (x, y, z); the frame's
// nodes stay taken for the caller to give back. -1 when the area is full.
int32_t Circle2DToNodes(double x, double y, double z);
// The mesh changed by argument a and choice c (from 1): pitch and cross size
// (a = 1, choices 1 to 6), origin moved along axis a (1 to 3, choices 1 to
// 10), a direction turned about the other (a = 1 or 2, choices 1 to 7). A
// choice outside changes nothing; OrientMesh answers 0 then.
int SizMeshAu(int a, int c);
int TranslateMesh(int a, int c);
int OrientMesh(int a, int c);
// The view object point of the top graphic window moved along axis a by c
// times the step of choice c (1 to 10), and the top graphic window drawn
// again from direction kind c (1 to 9); 0 when a or c is outside.
int ChngVwObRepPAu(int a, int c);
int SetAxisAu(int a, int c);
// The five changes above as the automatic arguments of the sentence window:
// for the verb word that names one of them, switch 0 declares its arguments
// (iAuANumOfArgs, and iAuACurArgMax for argument iAuANum) and switch 1
// applies choice iAuANthInArg to argument iAuANum. 0 for any other verb.
int iMeshAutoArg(uint32_t verb, int sw);
// The point of the ray picking (the 3-D cursor), and the ray through the
// pixel of the current event crossed with the mesh plane or with the plane
// through a block's origin parallel to the screen: 1 with the point in CrsPoi
// and the second result point, 0 when there is no crossing.
extern double CrsPoi[3];
int CrsMesh(int wn);
// Point registers 3, 4 and 5 := the ray through the pixel of the current
// event (3 on the eye's view plane, 5 ten units toward the viewer) and a point
// ten view units above 3: the plane of the line of sight and the screen's up
// direction. 0, registers kept, for a bad window or a full node area.
int WinPoiToRay(int wn);
// The ray through the event pixel crossed with the plane through point
// registers 3, 4 and 5 (as WinPoiToRay left them, maybe in another view);
// 0 when a register is unset or there is no crossing.
int CrsMLinMeshPln(int wn);
int CrsMLinBlkPln(int wn, int blk);
int CrsMLinBlkPln2(int wn, int blk);
// The name word of block n among the values of (object, attribute), 0 when it
// has none.
uint32_t BlkNum2Name(uint32_t object, uint32_t attribute, int32_t n);

// ---------------------------------------------------------------------------
// The event of the step and the interface state that the screen draws.
//
// The view stores each input event here (`EventRec`); the windows' bars,
// buttons and drags and the mesh read it, the step's dispatcher derives the
// typed character. The other values are set by the step and its commands
// and shown by the screen.

extern int32_t iMS;        // 0 none, 1 left down, 2 left up, 3 right down
extern int32_t EvX, EvY;   // client pixels of the mouse event
extern int32_t iKS;        // 1 for a key event
extern uint8_t EvKeyCode;  // low byte of the virtual-key code
extern char iKC;           // the typed character, derived by the dispatcher

extern int32_t MenuExec;   // 1: menu items go through the menu-id routing
extern int32_t iWnMsg;     // the message window of the command in progress, 0 none
extern int32_t UMenuWin[4];  // the user-menu template windows
extern double FAMName;     // the motion name of the status window
extern int32_t FAMNameCode;
// The picked mesh point and its flag (command 15), marked again on every
// redraw.
extern double CurPoi[3];
extern int PoiPicked;

// The banner of the pick command at (80, 20): the command's name and what to
// do, by the code in PickBanner; other codes print nothing.
extern int32_t PickBanner;
void ShowPickModeBanner();
// The pick banner cleared and the banner of the mode shown.
inline void BannerCleared() {
  PickBanner = 0;
  ShowPickModeBanner();
}
// The whole client area filled with brush 7.
void ClearScreen();
// The windows drawn again as the step's end does it: all of them from their
// bitmaps, or drawn anew, then the status line.
void RedrawWindows();
// The text in up to three lines of WinLineChars characters (at most 79).
void PrnWinLines(int wn, int x, int y, const char* text);
