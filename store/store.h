// The cell store: the one database of the system.
//
// Every datum is a ring of cells in five parallel arrays of DDTC cells: words,
// objects, triples, lists, number variables, answers and frames. A code (of a
// word, an object, a list, a number variable) is the cell number of its ring
// head; cell 0 means none. This header is everything other subsystems may call
// or read: the cell arrays and their registers, the ring primitives, triples
// and queries, number pairs and number variables, the dictionary, word kinds
// and level walking, the screen messages with the reporting pattern, the
// trace file, the line tokeniser, statements about triples and the query
// answer array, the layout of a fresh store with its diagnostics and its copy
// in memory, the database files and the triple journal.
//
// The primitives take their arguments in global registers that the caller sets
// right before each call (current cell `tb`, type `tbe`, value `tbc`; operands
// `to`, `ta`, `tv`, `stv`), and many leave them changed.
#pragma once

#include <cstddef>
#include <cstdint>

typedef uint32_t UL;
typedef uint16_t US;

// ---------------------------------------------------------------------------
// Cells.

inline constexpr UL DDTC = 6000000;  // cells in the store; every bound test uses it
// The capacity limits below DDTC. The event step stops all further operation
// once StepCellLimit cells are in use; a TLan run stops rather than take cells
// from the untouched area past RunCellLimit, so a runaway program leaves the
// store below the event step's guard.
inline constexpr UL StepCellLimit = 5300000;
inline constexpr UL RunCellLimit = 5000000;

extern UL tc[DDTC];   // value
extern US te[DDTC];   // type (below); 0 is a free cell
extern UL tp[DDTC];   // link to the next cell of the ring or of the free list
extern US tt[DDTC];   // logical time of the last put of a value cell
extern US tsf[DDTC];  // s in bits 12-15, put count f in bits 0-11

extern UL tz;    // first free cell
extern UL tzmx;  // one past the highest cell ever taken; cells from here up are all 0

// Registers of the cell primitives.
extern UL tb;    // current cell
extern US tbe;   // current type
extern UL tbc;   // current value
extern US tbs;   // s read by GetCellS
extern US tbf;   // f read by GetCellF, written by PutCellF

// Cell types.
inline constexpr US TeFree = 0;
inline constexpr US TeValLink = 1;    // value back-link: tc is an object that has the ring's word as a value
inline constexpr US TeAtrLink = 2;    // attribute back-link: tc is an object that has the attribute
inline constexpr US TeHead = 5;       // head of a plain ring
inline constexpr US TeKind = 6;       // kind cell; the kind in bits 12-15
inline constexpr US TeAtr = 0x103;    // attribute cell of an object ring
inline constexpr US TeVal = 0x184;    // value cell
inline constexpr US TeNum = 0x189;    // number half of a number variable
inline constexpr US TeQuote = 0x1C8;  // quote cell after a value cell a statement is made about
inline constexpr US TeMark = 0x1CA;   // marker cell; the marker kind in bits 12-15
inline constexpr US TeList = 0x80B;   // list ring head and list cell

// Kind bits of a type: 0x80 is set in the cells of the run that follows an
// attribute cell (TeVal, TeNum, TeQuote, TeMark), 0x40 in those of them that
// are attached to the cell before them (TeQuote, TeMark).
inline bool IsRun(UL c) { return (te[c] & 0x80) != 0; }
inline bool IsVal(UL c) { return (te[c] & 0xC0) == 0x80; }
inline bool IsAttach(UL c) { return (te[c] & 0x40) != 0; }

// Fixed cells.
inline constexpr UL FixedCellsEnd = 141;   // cells 1 to 140 are fixed rings
inline constexpr UL OVARPVNLEN = 2000;     // number variables of the result pool
inline constexpr UL ResultPoolFirst = 141; // codes 141 to 2140
inline constexpr UL FirstFreeCell = 2141;
inline constexpr UL RingListedObjs = 100;  // new objects listed by onew2, onewUnlisted
inline constexpr UL RingNumAtrs = 107;     // list ring of the numeric attributes
inline constexpr UL RingTrCounter = 120;   // the translator's counter in its first number half
inline constexpr UL RingScratch = 125;     // the scratch-ring register of compiled code
inline constexpr UL RingFixedSet = 92;

// Word codes fixed by the store.
inline constexpr UL CdSeq = 1, CdQue = 5, CdOpen = 8, CdClose = 9, CdSemi = 10;
inline constexpr UL CdFrameStk = 24, CdFrameRegs = 25;
inline constexpr UL CdVarMark = 29, CdVarTag = 30, CdVarAtr = 31, CdDicAtr = 32;
inline constexpr UL CdULNUMB = 78, CdDNUMB = 79, CdSeqAtr = 108;

// A code that travels as a double comes back by adding 0.5 and truncating
// toward zero; the low 32 bits are kept. NaN, infinities and values past the
// 64-bit range give 0, so no such value ever reaches an array.
inline UL CodeOf(double x) {
  double y = x + 0.5;
  if (!(y > -9.0e18 && y < 9.0e18)) return 0;
  return (UL)(uint64_t)(int64_t)y;
}
// CodeOf with the range check: a cell number past the store is reported once
// ("Er.<where>Ovr=%ld") and gives 0.
UL CellOf(double x, const char* where);
// 1 when c is a cell of the store; otherwise reports "Er.<where>Ovr=%ld" and gives 0.
int iCellInRange(UL c, const char* where);

inline bool LinkOk(UL c) { return c != 0 && c < DDTC; }
inline bool IsRingHead(UL c) { return c != 0 && c < DDTC && te[c] == TeHead; }

// The bits of x well mixed (a 64-bit finaliser): the side indexes of the
// store hash cell codes and word bytes with it.
inline uint64_t MixBits(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  x ^= x >> 33;
  return x;
}

// 1 when n cells can be taken from the free list now (takes nothing).
int iRoomFor(UL n);
// The store-full report of tim ("FatalEr.NotEnoughDataBaseSize.tim"), for an
// operation of several cells that refuses before it takes the first.
void ReportNoRoom();

// Taking and releasing cells (all on the registers; none returns what callers
// must use, except where said).
void tim();               // new cell after tb with tbe, tbc
// tim for a cell of the type and value after `after`: the new cell, or 0 when
// none was put in.
inline UL InsCell(UL after, US type, UL value) {
  tb = after;
  tbe = type;
  tbc = value;
  UL before = tp[after];
  tim();
  return tp[after] != before ? tp[after] : 0;
}
UL tlch();                // new empty ring head with value tbc; returns it, 0 when refused
void ter();               // releases the cell after tb
void txch();              // releases tb when it is an empty ring
void FreeCell(UL cell);
void oDelRing(UL head);
void oValiDelRing(UL head);
void tdelarray();         // releases the list ring at tb
void DelVarsInRing(UL ring);

// New rings.
extern UL NewObjHis[8];   // the last eight objects of onew and onew2, newest first
UL onew();
UL onew2();
UL onewNoHis();
UL onewUnlisted();
UL t1stdul();
UL NewListRing();
void InsListCell(UL value, UL cell);
void MarkListRing(UL head);
int IsListRing(UL cell);
int IsEmptyRing(UL head);
UL LastValCell(UL head);

// Ring walkers.
UL NextVal(UL cell, UL end);
UL NextAtrCell(UL cell, UL end);
UL NextTeBit6Cell(UL cell, UL end);
void AtrsToAry(UL object, UL ring);
void ValOfToAry(UL word, UL ring);
void AtrOfToAry(UL word, UL ring);
void AtrValsToAry(UL object, UL ring);

// Field accessors (on tb) and type tests.
void GetCellS();
void GetCellF();
void PutCellF();
int TeBit6(UL cell);
int TeBit7(UL cell);
int IsValCell(UL cell);
int IsAtrCell(UL cell);

int CountFreeChain();
// The cells in use below the store's top (tzmx): every cell whose type is not
// free, the fixed cells included.
UL LiveCellCount();

// Ring workers the store itself uses (list cells, type TeList).
UL ClearRing(UL ring);
void AppendToRing(UL value, UL ring);
void oAA(UL value, UL ring);
void DelDuplVals(UL ring);

// ---------------------------------------------------------------------------
// Triples and queries.

extern UL to, ta, tv;       // operands: object, attribute, value
extern double stv;          // the value as a number, for stkr0
extern UL oque;             // the query placeholder, fixed code 5
extern UL sSrMod;           // 1 while a query runs for compiled code
extern UL u1h, u2h, u3h, u4h, u5h;    // answer rings of tq3 and tq2
extern UL u6h, u7h, u8h, u9h, u10h;   // answer rings of tq1

extern US VLinkSw;      // value back-links made, removed and answered (tq1, tq2)
extern US ALinkSw;      // attribute back-links made and removed
extern US QuoteSw;      // queries also see quoted values
extern US NewCellSw;    // a store always makes a new value cell
extern US ExactCellSw;  // a delete removes only ExactCell, and only when quoted
extern UL ExactCell;
extern UL CompStoreSw;  // set by stkr0: the value of a numeric attribute is already a new variable
extern UL ValCellReg;   // the value cell the last store made or re-stamped
extern UL FirstValIsVar;    // otq3FirstVal: 1 when the first value is a number variable
extern double FirstValNum;  // and its number
extern US LogicalTick, LogicalTime;

void StoreTriple();
void stkr0();
void SetTrpLinkMode();
void tkw0();
void DelObjAtr();
int tq3();
int tq2();
int tq1();
void FreeTq3Rings();
void FreeTq1Rings();
int IsTriple();
int IsNumericAttr(UL a);
int IsSeqAtr(UL a);
int SeqAtrCheck(UL a);
int IsQuotedVal(UL cell);
UL otq1First();
UL otq1easyret0();
UL otq3First();
UL otq3FirstVal();
void StampValCell(UL cell, int mode);
void LogicalTimeTick();

// The index of attribute back-links: it proves that a ring holds no attribute
// back-link for an object, and keeps the last cell of rings, so a store need
// not walk a long attribute ring. tim reports every attribute back-link it
// makes (AtrLinkMade, with the ring's head in AtrLinkRing when the caller knows
// it). Code that relinks cells of attribute rings or rewrites the value of an
// attribute back-link other than through the primitives calls AtrLinksForget.
extern UL AtrLinkRing;          // head of the ring the next attribute back-link goes into, or 0
void AtrLinksClear();           // the store holds no back-link (InitCells)
void AtrLinksForget();          // rebuilt by a scan of the store before the next use
int AtrLinksScan();             // rebuilds now; 1 when the index is in use
void AtrLinkMade(UL after, UL o);
// The last cell of a's ring when a holds certainly no attribute back-link
// for o, else 0 (the caller walks and reports the walk to AtrLinkWalked).
UL AtrLinkFastPlace(UL a, UL o);
void AtrLinkPrefetch(UL a, UL o);   // starts reading what AtrLinkFastPlace will read
void AtrLinkWalked(UL a, UL last, UL steps);

// The word index: from a word's text to its dictionary entry, so that
// LookupWord need not walk a long bucket. The dictionary keeps it; any other
// change of a cell that bucket walks read (a cell taken or released after it,
// a value or link put by hand) makes it stale, as do loads and restores
// (through AtrLinksForget) and InitCells (AtrLinksClear). A stale index is
// rebuilt once the walks made meanwhile have cost about as much.
extern uint64_t WordIxCellBits[DDTC / 64 + 1];  // the cells the index relies on
void WordIxForget();       // the dictionary's cells may have changed
void WordIxTouched(UL c);  // c, a cell the index relies on, changes
void WordIxReset();        // the dictionary is empty (ClearHashAr)
int WordIxScan();          // rebuilds now; 1 when the index is in use
int WordIxInUse();
void WordIxUse(int on);    // 0: every lookup walks (to compare the two)
inline void WordCellTouched(UL c) {
  if (c < DDTC && ((WordIxCellBits[c >> 6] >> (c & 63)) & 1)) WordIxTouched(c);
}

// A cell about to get another value or another link by hand: when it is an
// attribute back-link, the index is rebuilt before its next use; when the
// word index relies on it, that is made stale.
inline void AtrLinkTouched(UL c) {
  if (c != 0 && c < DDTC && te[c] == TeAtrLink) AtrLinksForget();
  WordCellTouched(c);
}

// ---------------------------------------------------------------------------
// Number pairs and number variables.

extern UL NumMant, NumExp;   // the number-pair registers
// The sign of a number half's mantissa and of its exponent.
inline constexpr UL SignBit = 0x80000000u;
extern double VarNumber;     // the last number read by GetVarNumber
extern unsigned char ResultPoolBusy[OVARPVNLEN];  // in-use byte of pool variable (code - 141)
// A code of the result pool.
inline bool IsPoolVar(UL c) { return c >= ResultPoolFirst && c < ResultPoolFirst + OVARPVNLEN; }

void DoubleToNumber(double x);
double NumberToDouble(UL m, UL e);
void DefVar(UL code);
int IfVar(UL code);
int CheckVarCode(UL code);
int GetVarNumber(UL code);
int PutVarNumber(UL code, double x);
void oPutVar(UL code, UL m, UL e);
double oVC(UL code);
double GVC(UL code);
double CVC(UL a, UL v);
double otq3ed();
void DelVarRing(UL code);
void DropVarRing(UL code);
void EmptyRing(UL head);
UL NewEmptyRing();
void LocalNumVar(UL ring, UL old);
void LocalListVar(UL ring, UL old);
UL ReplaceVarInHead(UL ring, UL old, UL nw, int kind);
int IsCodeInHead(UL ring, UL code);
void ImbedDelVar(UL ring, UL v);
UL ChangeVarDeclaration(UL ring, UL old, UL nw, int kind);
int InFixedSet(UL code);
void AddToFixedSet(UL code);
UL CellBeforeValue(UL ring, UL value);
void ReplaceInRing(UL ring, UL old, UL nw);
int IsLocalDeclVerb(UL word);

// ---------------------------------------------------------------------------
// Dictionary and reserved words.

inline constexpr int HASHN = 1296;
extern unsigned char WordBuf[100];   // in and out place of every dictionary operation
extern unsigned char TokBuf[100];    // the tokeniser's copy of the current word
extern unsigned char ResWordBuf[100];
extern UL oHashAr[HASHN];            // bucket ring heads, 0 for an empty bucket

int HashCharClass(unsigned char c);
UL WordCode(const char* name);
// The code of a word already in the dictionary; 0, and nothing added, for any other.
UL FindWordCode(const char* name);
UL LookupWord();
UL HashBucket();
UL StoreWordChars(UL cell);
int MatchWordChars(UL x);
int dCodeToChars(UL code);
UL LastCell(UL head);
int DelDicEntry(UL code);
UL ReservedWordCode();
int ReservedWordName(UL code);
void ReservedToWordBuf();
int CmpReservedWord();
void ClearHashAr();
void ClearWordBuf();
int IsTripleByNames(const char* o, const char* a, const char* v);

// ---------------------------------------------------------------------------
// Word kinds and level walking.

extern UL LevelStop;   // the cell at which NextAtLevel ended a level, or 0

void SetWordKind(UL cell, int kind);
int WordKind(UL cell);
// 1 when the cell is a kind cell (its type, less the top seven bits, is 6).
inline bool IsKindCell(UL c) { return c != 0 && c < DDTC && (te[c] & 0x1FF) == 6; }
// The kind of a word (1 to 15), 0 when it has no kind cell.
inline int KindOfWord(UL w) {
  if (w == 0 || w >= DDTC) return 0;
  UL k = tp[w];
  return (k != w && IsKindCell(k)) ? te[k] >> 12 : 0;
}
int IsLVerb(UL code);
void InsKindCell(int kind);
UL FindKindCell(UL cell, int kind);
UL FindKindCellPrev(UL cell, int kind);
UL NextAtLevel(UL cell, UL end);
UL WalkAtLevel(UL cell, UL end);
UL FindLastAtLevel(UL cell);
void SpliceRun(UL a, UL b, UL c);

// ---------------------------------------------------------------------------
// Screen messages and the reporting pattern.

extern char MsgBuf[256];        // the one buffer every message is formatted into
extern US PrnSwA, PrnSwB;       // screen messages are drawn while both are 1
extern UL ErrPrintLevel;
extern UL WarnLine;             // line (0 to 5) of the next word-code warning

void PrnMsg(const char* text);
// The fields of a cell on the screen: "Ty,c p f,s t=" with kind, value,
// link, put count, stamp and time.
void PrnCellFields(UL c);
void PrnNewLine();
void PrnMsgLevel(UL level, const char* text);
void PrnCodeLevel(UL level, UL code);
void ReportError(UL code);
void PrnWordByCode(UL code);
void tring();
void PrnFmtNum(long width, long decimals, UL kind, double x);
// The warning for a word code of 0 or past the store: drawn at x = 120 on the
// next of six lines (WarnLine), traced twice (msg, then trace2).
void WarnWordCode(const char* msg, const char* trace2);

// The reporting pattern in one call: the message drawn, the trace line
// (TraceLabelNumber), ReportError.
void ErMsg(const char* text, UL code = 0);                       // trace: the text with 0
void ErMsgN(const char* fmt, long n, UL code = 0);               // one "%ld"; trace: the tag before '%' with n
void ErMsgT(const char* text, const char* tag, double x, UL code = 0);

// The verb log: the last eight verbs run, newest first, kept at error-print
// level 2 or more. The interpreter logs each verb it runs with LogVerb.
extern UL VerbLogCodes[8];
void LogVerb(UL code);
void VerbLog();

// ---------------------------------------------------------------------------
// Screen text, the pause and the not-yet-available reports.
//
// Texts are drawn at the running text cursor (start (10, 0)), which counts 10
// pixels a character and starts a new line 20 lower once x reaches 300. The
// screen puts its drawer into ScreenTextHook and its message-window writer
// (the text set into the current message window and shown) into
// MsgWinTextHook when the program starts; without them a text is not drawn,
// the cursor still moves, and a message-window text goes to the trace.

extern int TextCursorX, TextCursorY;
extern void (*ScreenTextHook)(int x, int y, const char* text, size_t n);
extern void (*MsgWinTextHook)(const char* text);

void PrnText(const char* text);
void SetPrnXY(int x, int y);
void PrnTextXY(int x, int y, const char* text);
// The label and the number on a new line of the trace.
void PrnLabelNum(const char* label, double v);
// The error reporter of file readers and the solid builders: the label and
// the value (as an integer, then in full) drawn, then both in the trace.
void ReportErrValue(const char* label, double v);
// The text into the current message window, shown.
void ShowInMsgWin(const char* text);

// The one pause of the system: a busy wait of n x 10,000 empty turns (n held
// to 1,000,000), during which the window keeps showing and no event is handled.
void Delay(unsigned n);
// Tests put a function here to replace the wait (it gets n).
extern void (*DelayHook)(unsigned n);

// Routines not built yet say so and give their neutral value:
// "NotYetAvailable.<what>=<n>" in the message window and the trace; once per
// routine name as an error message "NotYetAvailable.<what>" (gives 0); or only a trace
// line "<what>.NotYetAvailable" with n.
void NotYetAvailable(const char* what, long n);
int NotYetAvailableOnce(const char* what);

// The one memory of the reports made once per run ("NotYetAvailable.<row>",
// "ErNoVerb.<verb>", "NotYetBuilt=<code>", ...): 1 the first time a kind and a
// key are given together, 0 every time after, until ForgetSaidOnce.
int SaidOnce(const char* kind, const char* key);
int SaidOnceN(const char* kind, unsigned long key);
// Forgets the reports made once, so each is made again (a fresh run); with a
// kind, only the reports of that kind.
void ForgetSaidOnce(const char* kind = nullptr);
void TraceNotYetAvailable(const char* what, double n);

// ---------------------------------------------------------------------------
// Running a TLan verb by name from the rooms below the interpreter.
//
// A sentence is a list ring of word codes: the verb's argument words first,
// the verb last. The interpreter puts its runner into TLanVerbHook when the
// program starts (HookTLanResets); RunTLanSentence runs a sentence through
// it and gives the result code when the verb has finished, 0 when no
// interpreter is there.
extern double (*TLanVerbHook)(unsigned sentence);
double RunTLanSentence(unsigned sentence);
// 1 when the working directory's sources define the verb (its word has a
// kind cell). Otherwise 0, and the verb is named after the label (by say,
// at the text cursor unless another is given, and in the trace) the first
// time it is asked for; ForgetMissingVerbs lets it be named again.
bool VerbDefinedOrSay(const char* verb, const char* label, void (*say)(const char*) = PrnText);
void ForgetMissingVerbs();

// ---------------------------------------------------------------------------
// Reset steps of the rooms above the store.
//
// A fresh store and every set put in place reset what other rooms keep about
// the cells, and the interpreter lays out rings of its own inside InitBase.
// Those rooms put their steps into these slots when the program starts (each
// room's Hook...Resets, run before main and by the application's start-up);
// the store runs the slots of one moment in the order of this list, so the
// layout of a fresh store does not depend on which room registered first. An
// empty slot is skipped.
enum StoreResetSlot {
  RsInterpRegisters,  // ResetBaseState: the interpreter's registers naming cells
  RsGeoWorkList,      // ResetBaseState, and last in InitBase: the geometry's work list
  RsTranslator,       // InitBase, and before a set is put in place: the translator's counts
  RsInterpLayout,     // InitBase, after the pool: pool index, try table, history ring
  RsProcessLists,     // InitBase, next: the process-list objects
  RsInterpModes,      // the end of InitBase: the interpreter's run and code-file modes
  RsTranslatorModes,  // the end of InitBase, next: the translator's file modes
  RsRephraser,        // ResetBaseState: the rephraser's counters and the cells it keeps
  RsSlotCount
};
extern void (*StoreResetHooks[RsSlotCount])();
void RunStoreReset(StoreResetSlot slot);

// 1 when the store holds together: the free chain runs from tz over free cells
// only, without a loop, to tzmx and holds every free cell from FirstFreeCell
// to tzmx, and the cells just above tzmx are 0; every fixed ring closes over
// taken cells; every bucket of the dictionary is whole; the word index and
// the attribute back-link index agree with the cells. Otherwise 0, and the
// first fault met, with its cell, is written into why (n bytes). A store never
// laid out is whole. Its time is linear in the cells taken.
int StoreWhole(char* why = nullptr, size_t n = 0);

// ---------------------------------------------------------------------------
// Checks of invariants.
//
// VORN_CHECK(cond, tag) stands where a wrong value would otherwise go on
// silently: an invariant that the code itself keeps, whatever its input. It
// is true when cond holds. Otherwise "Er.Check.<tag>" is reported (screen,
// trace, ReportError), CheckHook is called when set (the tests fail the case
// there), else a build without NDEBUG stops; the expression is false, and the
// caller goes on with its neutral value:
//   if (!VORN_CHECK(slot + 3 < TtWords, "ChoicePoint")) return;
extern void (*CheckHook)(const char* tag, const char* file, int line);
bool CheckFailed(const char* tag, const char* file, int line);
#define VORN_CHECK(cond, tag) ((cond) ? true : CheckFailed(tag, __FILE__, __LINE__))
// After a set is loaded: the count of numbered statics kept in ring 120.
extern void (*StaticCountHook)(UL count);

// ---------------------------------------------------------------------------
// Files of the working directory read whole.
//
// A reader that holds a whole file in memory opens it here: what stands
// under the name must be a regular file (not a folder, a device or a pipe)
// of at most `limit` bytes, and only then is its size known to be one to
// reserve memory for. The one check for every such reader.

// The most any file of the working directory read whole may hold, where its
// format sets no smaller bound: far above what the program writes into any
// of them.
inline constexpr uint64_t WholeFileMax = 256ull << 20;

enum WholeFileOpen {
  WholeFileMissing = 0,     // the name does not open
  WholeFileReady = 1,       // open: *fd and *size hold the file and its size
  WholeFileNotRegular = 2,  // a folder or another thing that is no regular file
  WholeFileTooLong = 3,     // a regular file longer than the limit
};
// Opens name for reading; on WholeFileReady the caller closes *fd, on every
// other answer nothing is left open and *fd is -1.
WholeFileOpen OpenWholeFile(const char* name, uint64_t limit, int* fd, uint64_t* size);

// ---------------------------------------------------------------------------
// Trace file "TestOut.txt".

extern UL TraceSw;    // the writers write only while it is not 0
extern UL TraceCol;   // characters since the last line break

void TraceOpen();
// Writes out what the writers gathered (the file is complete after it); run
// at the end of every engine step and at exit.
void TraceFlush();
// The size past which the file is not written (0: the usual 256 MB).
void SetTraceLimit(uint64_t bytes);
// Flushes the trace when it goes out of scope: at the end of an engine step.
struct TraceFlushAtEnd {
  ~TraceFlushAtEnd() { TraceFlush(); }
};
void TraceStr(const char* text);
void TraceNewLine();
void TraceBlank();
void TraceInt(UL n);
void TraceLabelInt(const char* label, UL n);
void TraceNumber(const char* label, double x);
void TraceLabelNumber(const char* label, double x);
void TraceWord(UL code);
void TraceWordByCode(UL code);
void TraceNumPair(double x);
void ShowRingWords(UL ring);
void ShowAry(UL ring);
void ShowAryNums(UL ring);

// ---------------------------------------------------------------------------
// The line tokeniser.

inline constexpr UL LINEBUFN = 32000;  // bytes of LineBuf and PadBuf
inline constexpr UL DCODESN = 4000;    // entries of dCodesIn and dValsIn

extern unsigned char LineBuf[LINEBUFN];  // one statement, NUL-terminated; writers clear it first
extern unsigned char PadBuf[LINEBUFN];   // the spacing pass's output
extern UL dCodesIn[DCODESN];             // the codes of the statement's words, 0 after ";"
extern double dValsIn[DCODESN];          // SplitLineFile: the words' values, 1e6 after ";"
extern UL LitMant, LitExp;               // the number pair of the numeric word just read
extern UL RetWordCode, RetlWordCode;     // the codes of "ret" and "retl" once looked up

// Code page 932: a lead byte and the trail byte after it are one character.
inline bool IsCp932Lead(unsigned c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
inline bool IsCp932Trail(unsigned c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

void ClearLineBuf();
void ClearRephBuf();
// 1 when the statement in LineBuf ended with ";" (dCodesIn filled, new words
// entered, a number variable for every numeric word); 0 with the report shown.
int SplitLine();
int SplitLineFile();
int SpaceOutLine();
int BracketClass(int c, int n, int p);
int IsSetApartChar(int c, int n, int p);
void CopyBackLine();
UL WordToNumberVar();
int WordToNumber();
int CodesToLine();
void PrnLineBuf();
void ShowLineCodes();
void ShowLineWords();

// ---------------------------------------------------------------------------
// Statements about triples, bulk deletes and the answer array.

inline constexpr UL NIANSARY = 100;
inline constexpr UL CdProgCopyAtr = 106;   // the attribute of a prepared program copy
// The query answer array: answers from entry 0, a 0 after the last, at most
// 98. The menus read the same words as their QueryAnsAry.
extern UL iAnsAry[NIANSARY];
// The first value cell of the program copy made last (AtrValsOfTa and the
// interpreter's program preparation).
extern UL ProgStartCell;

void StoreTripleBoth(UL o2, UL a2, UL o1, UL a1, UL v);
void DelTripleBoth(UL o2, UL a2, UL x, UL o1, UL a1);
void DelTripleStmts(UL o2, UL a2, UL o1, UL a1, UL v);
void DelWordArround(UL w);
void DelWordArroundN(UL w);
void DelByObjAtrN(UL o, UL a);
int TripleOfValCell(UL cell);
UL QueryToRings(UL o2, UL a2, UL x1, UL x2, UL x3);
// A new object ring holding the verb's program elements under attribute 106;
// its first value cell is left in ProgStartCell. 0 when the verb has none.
UL AtrValsOfTa(UL verb);
UL Otq3ToiAnsAry(UL o, UL a);
UL Otq1ToiAnsAry(UL a, UL v);

// ---------------------------------------------------------------------------
// Store initialisation and diagnostics.

extern UL OldTzmx;      // the tzmx that PutToOldTzmx remembered
extern UL ChkGarSteps;  // the steps of the last ChkGar walk

void ResetBaseState();
// Clears the cells in use and lays out the fixed rings 1 to 140 and the pool
// range: tz = tzmx = 2141. The first part of InitBase.
void InitCells();
void InitBase();
// Forgets every register that names a cell of the store (answer rings, the
// last value cell, the exact cell, the current cell): the store was replaced.
void ForgetCellRegisters();
int ChkGar(UL start, UL limit);
int IfVarInTzTzmx(UL code, UL n);
int IfTzmxIncr(UL n);
void PutToOldTzmx(UL n);
void SaveBaseInMem();
void RestoreBaseInMem();

// ---------------------------------------------------------------------------
// Database files. Each returns 1 when the whole set was written, loaded or
// copied, else 0 with the report shown; a failure changes neither the store
// nor the files of the set it would have replaced, and a program killed
// while it saves leaves the previous set or the new one, never a mixture.

int SaveAll();
int LoadAll();
int SaveAllB();
int LoadAllB();
int CopyBaseFiles(long from, long to);    // 0 the working set, 1 to 4 its copies
int CopyBaseFilesB(long from, long to);   // 0 the B set, 1 to 4 its copies
// Puts back every set whose save stopped before it was committed (saying so)
// and removes what saves left beside the sets; for the start of the program.
// Looks only at names unless something was left.
void TidyBaseFiles();

// A set of six files that is saved and read as one unit, with a seal beside
// it that names the bytes of each file: the database sets are such sets, and
// so is the scene snapshot. A save writes the six files beside their places,
// syncs them and commits them in one step (store/setcommit.h has the steps);
// a save that fails or is killed leaves the previous set or the new one,
// never a mixture, once MakeFileSetWhole has run.
inline constexpr int SetFileCount = 6;
inline constexpr size_t SetNameLen = 32;

// The names of one set: its six files, and its seal.
struct SetPaths {
  char file[SetFileCount][SetNameLen];
  char seal[SetNameLen];
};

// Before a set is read or replaced: the set before a save that stopped is
// put back and what saves left beside the set is removed. sealMatch is 1 or
// 0 when the caller has compared the seal with the six files in place, -1 to
// have it compared here when it matters. 1 when the set is ready, 2 when it
// is so after a put-back, 0 when a put-back could not move a file (the
// leftovers stay for the next try), -1 when the tests' stop seam stopped it.
int MakeFileSetWhole(const SetPaths& p, int sealMatch = -1);

// Writes the six byte arrays as the set and commits them; for a set made
// whole first. -1 when committed; 0 to 5 the file that could not be written,
// synced, kept or moved, SetFileCount the seal: the previous set is in place
// and nothing of the save is left beside it. -2 when the stop seam stopped it.
int SaveFileSet(const SetPaths& p, const void* const data[SetFileCount], const size_t size[SetFileCount]);

// The set's seal against its six files as they were read: 1 the set has a
// seal and these are the bytes it names, 0 the set has no seal (a set saved
// before seals were kept), -1 it has a seal and these are not its bytes, or
// the seal itself is damaged.
int FileSetSealed(const SetPaths& p, const unsigned char* const data[SetFileCount],
                  const size_t size[SetFileCount]);

// ---------------------------------------------------------------------------
// The triple journal "JTriplesNew.txt".

extern double iTFAns1, iTFAns2, iTFAns3;  // first answers of the last three queries run back

void iClrTFile();
int RegTF(UL o, UL a, double x);
int Q1TF(UL o, UL a);
int Q3TF(UL o, UL a);
int DelTF(UL o, UL a, UL v);
int DelOATF(UL o, UL a);
int NumToWordBuf(double x);
int iStrToTF(const char* text);
double TFWordVal(UL code);
// Runs the journal; trace switch 1 writes a trace line for every operation.
// 1 when it ran to its end or "END", 0 when it could not open or stopped early.
int iDoTF(long traceSw, long n);
