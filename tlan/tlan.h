// The TLan reader, interpreter and built-in verbs: what other subsystems call.
//
// A TLan program is a run of value cells in the store (the "seq" values of its
// verb). The interpreter `On` walks a copy of the prepared program value cell
// by value cell; marker cells hung behind the cells give every jump target,
// every argument and every statement result, so nothing is searched while a
// program runs. Each run is an execution stack of frames, one frame per
// interpreted call; every stack is a process with a row of the process table,
// a line of the try table and an entry of the history ring. Numbers travel as
// codes: a numeric result is a number variable of the result pool.
//
// All state is global, one thread runs everything, and every failure is
// reported on the screen and in the trace and gives a neutral value.
#pragma once

#include "store/store.h"

// Initialises the store, the dictionary and the rephrasing table, merges the
// TLan sources into "tlaninC.txt" and reads it in two passes.
void StartTLanSystem();
// Writes "tlaninC.txt" from the nine sources; 1 when done, 0 (reported, the
// old "tlaninC.txt" untouched) when a file could not be opened or written.
int MergeFile();

// ---------------------------------------------------------------------------
// The source reader and its directives.

extern UL ReadPass;      // 1 in pass 1, 2 in pass 2 and after start-up
extern UL ReadinCount;   // statements handed to Readin
extern unsigned char StmtHistory[3][61];  // the first 60 bytes of the last three statements
// Read "tlaninC.txt" / "JTlanCodes.txt": 1 to the end or "END", 0 when the
// file cannot be opened or the read stops on an error.
int dReadFW();
int iReadFW();
void DoDirective(UL n);
int Readin(UL n);
// form 'P' or 'D', letter 'N', 'T' or 'L', flag 's' or 'n'.
void DeclareVerb(char form, char letter, UL code, UL num, char flag);
void CheckBalance();
int GWSA();
UL StripMarkPair(UL len);
int CheckUnderscorePos(UL len, UL n);

// ---------------------------------------------------------------------------
// Fixed words of the interpreter (reserved cells of the store).

inline constexpr UL CdIf = 2, CdThen = 3, CdElse = 4, CdGoto = 17, CdLabel = 18;
inline constexpr UL CdCopyAtr = 12;     // attribute cell that opens a program copy
inline constexpr UL CdVerbStack = 21;   // (verb, 21, stack)
inline constexpr UL CdCopyFrame = 22;   // (program copy, 22, frame)
inline constexpr UL CdVarex = 27, CdVarin = 28;
inline constexpr UL CdArg1 = 58;        // "arg1" to "arg10": 58 to 67
inline constexpr UL CdAnswerWord = 68;  // gives the answer of the running verb
inline constexpr UL CdRetVar = 69;      // the return variable of the first stack
inline constexpr UL CdTry = 70, CdRetry = 71, CdEval = 72;
inline constexpr UL CdHistMark = 73, CdCopyListMark = 74;
inline constexpr UL CdOtherName = 76;
inline constexpr UL CdAnsRegistry = 77;  // fixed ring of the answer-ring registrations
inline constexpr UL CdSkip = 95;
inline constexpr UL oPVseqRel = 106;     // attribute of a prepared program

// Marker kinds behind program cells.
inline constexpr int MkGroup = 2;    // L or T verb -> the "(" of its group
inline constexpr int MkResult = 5;   // element -> its result code
inline constexpr int MkJump = 6;     // "goto", "then", "else" -> where to go on
inline constexpr int MkArg = 8;      // "(" of an L group, or a T verb -> an argument element
inline constexpr int MkTryLink = 9;  // "RETRY", "EVAL" -> the TRY cell of their label
inline constexpr int MkCall = 10;    // a TLan-defined verb; holds 0
inline constexpr int MkTryRec = 11;  // "TRY" -> its try record, 0 before the first run


// ---------------------------------------------------------------------------
// Interpreter registers. ooVerbCode to oPVpp, ResultRegister, ResultVariable
// and oifret belong to the saved state of each stack.

extern UL ovel;          // the current execution stack
extern UL ooVerbCode;    // the verb the current stack was opened for
extern UL olp;           // saved program position of the current stack
extern UL olstkhd;       // saved current frame of the current stack
extern UL oPVc;          // program copy of the current frame
extern UL oPVp;          // where the current frame goes on
extern UL oPVArgAryHd;   // argument ring of a call being set up
extern UL oVerbElem;     // the stack of the current frame
extern UL oStackHdrAdr;  // the value cell of the stack that holds the current frame
extern UL oPVpp;         // the calling element whose call made the current frame
extern UL oifret;        // the condition word: 1 true, 0 false
extern UL ResultRegister;
extern UL ResultVariable;
extern UL NextStmtReg;   // a built-in verb's wish where to go on, 0 for the next cell
extern UL ovl;           // result-pool index to write next (1 to 1999)
extern UL CodeFileMode;  // 1 while the TLan code file is read
extern UL IntrMode;      // 1 after "_INTRMOD": translated verbs are interpreted
extern UL VerbEchoSw;    // print each TLan-defined verb called
extern UL ShowCharsLine, ShowWordsLine, ShowCodesLine;  // reader's display settings
// The loop copies: the verb, position and frame the running loop really uses,
// set before every built-in verb; ReloadFlag 1 makes the loop reload its
// locals from ooVerbCode, olp and olstkhd after the verb.
extern UL LoopVerb, LoopPos, LoopFrame, ReloadFlag;
extern UL QueuedObj;      // queued-object word of the saved state
extern UL StateSpare[3];  // three saved words that nothing else uses
// Statements the loop has run: built-in verbs, control words and calls of
// TLan-defined verbs (plain words, brackets and numbers are not counted).
extern uint64_t TLanStmtCount;

// Frames one execution stack may hold; a deeper call stops the run.
inline constexpr UL MaxFrames = 10000;
// A run stops instead of taking cells past RunCellLimit (store/store.h).

// ---------------------------------------------------------------------------
// Laying out the interpreter's part of a fresh store. The base initialisation
// calls them in this order: ResetInterpRegisters inside the working-state
// reset; ResetInterpState after the result pool (pool index 1, empty try
// table, new history ring: head, marker 73, end cell, open cell); then
// MakeProcessLists (seven object rings by onew: the six columns of the
// process table, then TriedProcs). HookTLanResets puts them, and the reset
// of the run and code-file modes, into the store's reset slots, and the
// sentence runner RunTLanVerb into the store's TLanVerbHook.
void ResetInterpRegisters();
void ResetInterpState();
void MakeProcessLists();
void HookTLanResets();
// Counts the runs of the two layout steps (tests see whether the base
// initialisation already ran them).
extern UL InterpLayoutRuns;

// ---------------------------------------------------------------------------
// Program rings and jump linking.

UL CopyVerbProgram(UL verb);
// The first unquoted value cell of (o, a), 0 when none: what a query of the
// first value answers, without making answer rings.
UL FirstValCellOf(UL o, UL a);
int HasProgram(UL verb);
// What one call asks of its verb, in one walk: its first "seq" value cell,
// its oPVseqRel attribute cell when prepared, and the first value cell of the
// attribute trAtr (0: not looked for).
struct VerbScan {
  UL seqVal = 0, prepAtr = 0, trVal = 0;
};
VerbScan ScanVerb(UL verb, UL trAtr);
extern UL CopyTailCell;   // the last cell of the program copy made last
int HasPreparedProgram(UL verb);
void LasVrb(UL ring);
void LinkJumps(UL ring);
void LinkVrbArgs(UL ring);
void LinkVrbArgsOf(UL ring, UL verb);
int HasGroupLink(UL cell);
int IsRelocLink(UL cell);
void PutVerbResult(UL cell, UL result, UL notRead, UL end);
void SetLinkCell(UL cell, int kind);   // value in tbc
int IsTLanVerb(UL code);
int IsBuiltinVerb(UL code);
int IsTVerb(UL code);
int IsNVerb(UL code);
UL CellBeforeIn(UL start, UL stop, UL end);
UL PrevCell(UL cell);
UL FirstValCell(UL head);
void PrnProgBegin(UL cell);

// ---------------------------------------------------------------------------
// The interpreter loop, stacks and frames, the result pool.

UL On(UL verbNotRead, UL stack);
UL StartVerbStack(UL verb);
UL oOpenStack(UL verb);
UL oPileStack(UL stack, UL verb, UL notRead);
UL NewFrame(UL stack, UL copy);
void SaveFrameRegs(UL frame);
void LoadFrameRegs(UL frame);
int PopFrame(UL stack);
void CloseStack(UL stack);
UL CountFrames(UL stack);
UL TopFrame(UL stack);
int RunBuiltinVerb(UL cell, UL copy);
UL NextFreeOvl();
void ReleaseOvl(UL code);
UL PutCompiledResult(double x);
// A number pair into the pool variable at ovl (never a busy one); its code,
// 0 when every pool variable is busy.
UL PutPoolPair(UL m, UL e);
UL CopyResultToOvl(UL code);
// Opens a stack for the verb, adds it as a process with priority 10 and runs
// it to its end: the body of "_EXE" (withResult 0) and of a run that wants the
// verb's result (withResult 1). 0 when nothing could run.
UL ExeVerbStack(UL verb, int withResult);
// Closes a stack whatever its state: every frame with its program copy, its
// try-table lines, history entry and process row.
void DropStack(UL stack);

// ---------------------------------------------------------------------------
// Verb arguments.

extern double ArgSlots[19];  // argument k as its value plus 1; a 0 ends them
extern double osag[10];      // arguments of a compiled call
extern UL ArgVarCodes[10];   // the codes of "arg1" to "arg10"
extern UL GAFTempAnsRingCFlag;

UL MakeArgAry(UL cell);
// The same for a cell whose word is known to have a kind cell of this kind.
UL MakeArgAryOfKind(UL cell, int kind);
UL GAFTAR(UL ring);
UL GAFTempAnsRing2(UL ring);
void FetchArgs(UL ring);
void FetchArgCodes(UL ring);
UL GAFTempAnsRingD(UL ring);
void FreeArgNumRings(UL ring);
double GAFTempAnsRingC(UL code);
int IsTempNumRing(UL code);

// ---------------------------------------------------------------------------
// Backtracking and history.

inline constexpr int TtLines = 40;
inline constexpr int TtWords = 43;
extern UL TryTable[TtLines][TtWords];
extern UL TtNextSlot[TtLines];
extern UL TtScore[TtLines];
extern UL HistoryHead;
// The try registers (the ten slots of a try record) and their companions.
extern UL TryAltCodes, TryAltCounts, TryAltCells;
extern UL ChosenValue, ChosenCount, ChosenCell, ChosenFourth;
extern UL TryRetryFlag, TryLineReg, TryReuseFlag;
extern UL TryStmtReg, TrySearchMode, TryScoreReg, TryStepLimit;

void LinkRetryEval(UL ring);
UL FindTryOfLabel(UL tryCode, UL label, UL ring);
void InsMarker(UL cell, int kind, UL value);
void MarkVerbCalls(UL ring);
void MarkTrys(UL ring);
int pvTRY(UL codes, UL counts, UL cells, UL line);
UL RetryEval(UL mode, UL line, UL retryFlag, UL stmt);
UL BestItem(UL line, UL tryCell);
int SortAlternatives(UL codes, UL counts, UL cells);
UL NextAlternative(UL codes, UL counts, UL cells, UL value, UL flag);
int MoveAltToFront(UL codes, UL counts, UL cells, UL value);
void ReinforceChoices(UL line);
UL NewTryRecord();
void LoadTryRecord(UL rec);
void StoreTryRecord(UL rec);
void FreeTryRecord(UL rec);
UL FreeTtLine();
void ClearTtLine(UL line);
void ClearTryTable();
void ClearTtLinesOfStack(UL stack);
void ClearOtherTtLines(UL line, UL stack);
UL CopyTtLine(UL line);
UL TtSlotOfTry(UL line, UL tryCell);
void AdvanceTtSlot(UL line);
void CutTtLine(UL line, UL from);
UL CountTtLinesOfStack(UL stack);
UL FirstUsedTtLine();
// The execution-stack records (lines of the try table) of a stack, on the screen.
void ShowStkRec(UL stack);

UL ResetStacks();
UL NewHistoryRing();
int AddHistoryEntry(UL hist, UL stack, UL copyList, UL line, UL notUsed);
UL FindHistoryEntry(UL stack, UL hist);
UL NextHistoryEntry(UL link, UL hist);
int UnlinkHistoryEntry(UL stack, UL hist);
UL TtLineOfStack(UL stack);
int SetTtLineOfStack(UL stack, UL line);
int SaveInterpState(UL verb, UL lp, UL stkhd, UL stack);
int RestoreInterpState(UL stack);
void ClearHistoryOwner(UL verb);
int HasHistoryOwner(UL stack);
UL NewCopyList();
void AddCopyToList(UL list, UL value, UL second);
int CloseStackHistory(UL stack, UL hist);
void FreeProgramCopy(UL copy);
void ShowInterpState();

// ---------------------------------------------------------------------------
// Process table.

extern UL ProcStack, ProcWaitFor, ProcPriority, ProcResult, ProcHasRetVal, ProcDone;
extern UL TriedProcs;

void AddProcess(UL stack, UL waitFor, UL priority);
void SetProcWaitFor(UL stack, UL waitFor);
void SetProcPriority(UL stack, UL priority);
void SetProcResult(UL stack, UL code);
void PutHRV(UL stack, UL flag);
void SetProcDone(UL stack, UL flag);
UL GetProcResult(UL stack);
UL GetProcDone(UL stack);
UL QHRV(UL stack);
UL NextProcess();
UL NextUntriedProcess(UL notUsed = 0);
UL NextProcessAny();
UL ReleaseWaiters(UL stack);
void RemoveProcess(UL stack);
UL LastCellOrHead(UL ring);
void QueueProcObj(UL object);
UL TakeQueuedProc();
UL CountProcesses();

// ---------------------------------------------------------------------------
// List and ring verbs.

void CpyAry(UL a, UL b);
UL CpyAryNum(UL a, UL b);
UL CpyAryAsNum(UL a, UL b);
void AppendAryNum(UL a, UL b);
void ApA(UL a, UL b);
void CpyValsAfter(UL a, UL cell);
void AppendNumToRing(double x, UL ring);
void oANA(double x, UL ring);
UL CpyRunUntil(UL end, UL start, UL value, UL out);
UL RingLen(UL ring);
UL IsClosedRing(UL ring);
UL FindValCell(UL value, UL ring);
int IsInAry(UL value, UL ring);
int RingHasAtr(UL ring, UL value);
UL PrevOfVal(UL ring, UL value);
UL LastButOneCell(UL ring);
UL NthVal(UL ring, UL k);
int NthNum(UL ring, UL k);
int IsListCell(UL cell);
int SameAry(UL a, UL b);
int IsSubAry(UL a, UL b);
void AndAry(UL a, UL b, UL c);
void DiffAry(UL a, UL b, UL c);
void OrAry(UL a, UL b, UL c);
void DelValInAry(UL value, UL ring);
void InvtAry(UL ring);
UL SpliceRunVb(UL a, UL b, UL c);
int MoveRingInto(UL ring, UL cell);
UL MatchParen(UL end, UL cell);
UL CellBeforeOpen(UL end, UL cell);
UL ElemEnd(UL end, UL cell);
void QueryByKind(UL a, UL b, UL kind);
UL QueryOverLists(UL a, UL b, UL kind);
void VarOperandsToCodes();
UL AnsCellOf(UL code);
void CpyAnsCodes(UL ring);
void CpyAnsCells(UL ring);
void SetAnsCodes(UL ring);
void SetAnsCells(UL ring);
void RegAnsRings();
void FreeAnsRingsOfProg();
void FreeAnsRingsOf(UL ring);

// ---------------------------------------------------------------------------
// Clauses and case frames (L the list walked, c a cell of it; 0 is none).

int IsCrVerb(UL w);
int IsCpNode(UL w);
int IsCvaNode(UL w);
int IsCpNodeWord(UL w);
UL FindVerbClause(UL L, UL c, UL s);
UL CellBeforeClause(UL L, UL c);
UL OpenParenOf(UL L, UL x);
UL NextElem(UL L, UL c);
int IsVerbClause(UL L, UL c);
int CvaOrder(UL c1, UL c2);
UL LastBeforeClose(UL c);
UL SubListEnd(UL L, UL c);
UL OuterClauseOf(UL L, UL c);
UL ListEnd(UL L, UL c);
UL ClauseOpenAfter(UL L, UL c);
UL OpenParenAfter(UL L, UL c);
UL OpenParenBefore(UL L, UL c);
UL NthElem(UL L, UL c, UL n);
UL ElemPos(UL L, UL c, UL x);
UL CaseArgNum(UL w, UL n);
UL CaseNameOfArg(UL w, UL k);
UL CaseExample(UL w, UL n);
UL Append4ToRing(UL R, UL a, UL b, UL c, UL d);
UL ValAfter(UL c, int k);   // the value k cells after c, 0 past a broken link
UL SetqValueEnd(UL L, UL c);
UL FindSetqDef(UL L, UL v);
UL InnerListStart(UL L, UL c);
int IsFollowedBySetq(UL L, UL c);
UL CollectArgValueEnds(UL L, UL c, UL f, UL out);
UL CollectClauseLasts(UL L, UL c, UL o1, UL o2);
UL LastElemFrom(UL L, UL c);
UL NextCellWithVal(UL L, UL c, UL v);
UL ClauseElems(UL L, UL c, UL out);
UL FuncItselfOwner(UL v);
UL FuncItselfOf(UL o);
int DelFirstCells(UL R, UL k);
UL CellAfter2(UL L, UL c);
UL FirstSubListEnd(UL L, UL c);
UL PrevCellIn(UL R, UL x);

// ---------------------------------------------------------------------------
// The built-in verb executor and its use counters.

void ExecuteBuiltinVerb(US kind, UL cell, UL prim, UL argRing, UL prog);
extern UL PVUseS[1000];   // runs of the compiled-code entries
extern UL PVUseI[1000];   // interpreted runs
extern double SPFuncArgs[9];
void CountPrimitiveUse(UL n);
void CountInterpretedUse(UL n);
void ClearPrimitiveUse();
void ChkPV();
void SPFuncPre(UL n);

// Runs the sentence held in a list ring (its argument words first, the verb
// last) through the interpreter; the result code when the verb has finished.
// HookTLanResets puts it into the store's TLanVerbHook, through which the
// rooms below the interpreter run a verb by name (RunTLanSentence).
double RunTLanVerb(unsigned ring);
// The parts of that run: the temporary verb, its program "(" sentence ")"
// ";" (stored without back-links; a sentence cut short is never run), the
// nested run that deletes the verb after, and the number of a result code.
UL MakeTempVerb(UL ring, UL sentence);
void PutTempProgram(UL verb, UL sentence);
UL RunVerbNested(UL verb);
double CodeToDouble(UL code);
double sCallDVerb(UL sentence);
long RunMultiProcA();
// The same run for a sentence that a built-in statement hands over: the
// sentence ring is deleted after the run and NextStmtReg becomes the value
// cell after the statement cell (before the program end), so that the loop
// goes on after that statement.
UL RunSentenceSkip(UL sentence, UL stmt, UL end);
// The sentence "a b dvd12" ("dvd13", "dvd1") run by RunSentenceSkip; its
// result is stored again as the running statement's result and a result-pool
// variable holding it is given back to the pool.
UL RunDvd12(UL a, UL b, UL stmt, UL end);
UL RunDvd13(UL a, UL b, UL stmt, UL end);
UL RunDvd1(UL a, UL b, UL stmt, UL end);
// A verb ring run from inside a running statement (built-in primitive 229):
// the running stack waits for it as for RunTLanVerb and gets its state back
// after; the ring is deleted.
UL RunVerbRing(UL verb);
// Gives the verb a program of the ring's elements (at most 999) as a "seq"
// attribute behind its kind cell; a prepared program of the verb is dropped.
void RegProgByAry(UL verb, UL ring);

// ---------------------------------------------------------------------------
// Points: a list ring of exactly three list cells holding the number
// variables of x, y and z, which belong to the point. What makes a point
// returns a new one that its caller deletes with DelPoi (0 when the store is
// full). A value that is no point gives the neutral result, reported unless
// it is 0.

int IsPoi(UL p);
// A new number variable holding 0; 0 when the store is full.
UL NewNumVar();
UL NewPoi(double x, double y, double z);
void SetPoi(UL p, double x, double y, double z);
double PoiX(UL p);
double PoiY(UL p);
double PoiZ(UL p);
// Deletes the point with its three variables; a ring of other than three
// elements, or of elements that are not number variables, is left alone.
void DelPoi(UL p);
// p + (q - p) r / 100 on each axis.
UL PoiBetween(UL p, UL q, double r);
double DistOf2Poi(UL p, UL q);
// 1 when p and q differ by at most d on each axis.
int PoiNear(UL p, UL q, double d);
// 0 when q lies within 0.1 of the midpoint M of p and r on every axis, else
// the new point q + 5 (M - q).
UL PoiMid3(UL p, UL q, UL r);
// PoiMid3 of the values of the ring's first three cells.
UL PoiMid3OfRing(UL ring);
// The angle in radians at PoiMid3 (c) between p - c and q - c; 0.0 when there
// is no such point or either difference is (nearly) nought.
double AngleAtMid3(UL p, UL q, UL r);
// The values of (o, a) copied into the ring (emptied first); the answer rings
// of the last query are kept.
void AtrValsToRing(UL o, UL a, UL ring);
// 1 when the object's first "cCenterPoi" value is a point whose summed
// distance on the three axes from (x, y, z) is below 1.0; 0 without one.
int IsNearPoi(UL o, double x, double y, double z);
// Empties out and appends every element of objs whose centre point is near
// point p (IsNearPoi).
void SelNearPoi(UL objs, UL p, UL out);
// The same for the point (6p - q) / 5: a fifth of the way beyond p, away
// from q.
void SelNearCenter(UL objs, UL p, UL q, UL out);

// ---------------------------------------------------------------------------
// Compiled words. A TLan-defined verb that carries (verb, "cifTranslated",
// "cYes") has a compiled word. The translator puts its verb-code dispatcher
// into CompiledWordHook when the program starts (HookTranslatorResets): it
// runs the compiled word of a verb code with its arguments in osag and gives
// its double result, 0.0 for a code without one. Without the hook no word
// runs and the result is 0.0.
extern double (*CompiledWordHook)(UL verb);

// 1 when the verb's first value of "cifTranslated" is the word "cYes", else 0.
// Leaves to = the verb, ta = the code of "cifTranslated" and both back-link
// switches on.
int IsTranslated(UL verb);
// The codes of "cifTranslated" and "cYes" when both are known from an
// earlier IsTranslated and still name those words: 1, else 0 (nothing is
// looked up, so no word is entered).
int KnownTranslatedMark(UL* atr, UL* yes);
// Runs the compiled word of the verb and puts its result into a result-pool
// variable, whose code it returns (0 when the pool has none free).
UL RunCompiledVerb(UL verb);

// The compiled-code entries of the built-in primitives (sPVb<number>).
#include "tlan/primitives/entries.h"
