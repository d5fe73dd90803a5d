// The TLan translator and the compiled-code bridge: what the interpreter and
// generated code call.
//
// A TLan-defined verb that carries (verb, "cifTranslated", "cYes") has a
// compiled word, reached through the verb-code dispatcher `sJumpAndDoSF` with
// its arguments in `osag`.
#pragma once

#include "store/store.h"

// The verb-code dispatcher: the double result of the compiled word of verb
// code v, called with its arguments from osag; 0.0 for a code without one.
// HookTranslatorResets puts it into the interpreter's CompiledWordHook.
double sJumpAndDoSF(UL v);

// ---------------------------------------------------------------------------
// The frame of a compiled word. Generated code loads its literals with oVC,
// opens with sCSR, brackets every query "sSrMod=1; ... sSrMod=0;" so that its
// five answer rings are listed in the scratch-ring register (ring 125), and
// closes with sDSR, which deletes every ring listed since its own sCSR: a
// nested word frees its rings and leaves its caller's listed.

void sCSR();                 // marks the register (the outermost word empties it first)
void sDSR();                 // deletes the rings listed since the mark and takes them off the list
void oTP();                  // back-link switches from ta and tv, before every triple operation
void sU6hTo1();              // u1h..u5h = u6h..u10h, after an object query
UL sMakeRing();              // a new empty list ring, 0 when the store is full
void sVS(UL ring);            // deletes the number variables the ring holds; the ring stays
void sDel5Rings(double a, double b, double c, double d, double e);

// ---------------------------------------------------------------------------
// The one checked road from a double to a cell for the run-time library.
// Codes that are only compared or stored as values go through CodeOf; a
// double that names a cell to be read or written goes through RtCell, which
// reports a NaN or an infinity ("Er.<where>.NaN") and a cell past the store
// ("Er.<where>Ovr=") and gives 0, the neutral cell every function tests for.
UL RtCell(double x, const char* where);

// ---------------------------------------------------------------------------
// The dispatcher's table. Every section of compiled/ contributes a table of
// entries; the dispatcher looks a verb code up over all of them.

typedef double (*CompiledCall)(const double* args);
struct CompiledEntry {
  UL code;            // verb code
  UL arity;           // arguments taken from osag, 0 to 9
  UL params;          // parameters of the C++ function (equal to arity)
  CompiledCall call;  // calls the word with args[0] .. args[arity-1]
  const char* name;   // "sf<code>"
  const char* verb = "";  // the TLan verb's word where the list gives it, else ""
};
struct CompiledSection {
  const char* name;
  const CompiledEntry* words;
  UL count;
};

// The sections in build order, and their number.
extern const CompiledSection* const CompiledSections[];
extern const UL CompiledSectionCount;
// Adds a section after the built-in ones (a word set that is linked in later,
// and the words tests make); 1, or 0 when its codes clash with entries already
// held or the section table is full.
int AddCompiledSection(const CompiledSection* s);
// The entry of a verb code, nullptr when none.
const CompiledEntry* FindCompiledWord(UL v);
// Entries held by the dispatcher.
UL CompiledWordCount();
// The words of the sections added with AddCompiledSection (tests add small
// sections of their own; the library's sections are not among them).
UL AddedCompiledWordCount();
// Prints, per section, its words not built yet against its words, then the
// total (the sections keep the lists; the program's "--pending").
void PrintPendingWords();

// ---------------------------------------------------------------------------
// Variable exchange: the TLan globals of compiled code (static doubles) and
// their table in the store: rings 118 (word code), 119 (static code
// 100010000 + n), 126 and 127 (the value's number pair), walked in step.

inline constexpr UL RingVarexCode = 118, RingVarexStatic = 119;
inline constexpr UL RingVarexMant = 126, RingVarexExp = 127;
inline constexpr UL VarexStaticBase = 100010000;

extern UL TrFuncCode;  // the function being translated, 0 outside a translation

void TrErReport();     // "InFunc=" and the word of the function being translated
void AddVarex(UL code, UL staticCode);
UL VarexStaticCode(UL code);
double GetVarex(UL code);
void PutVarex(UL code, double x);
void PrintVarex();
double sSV(UL s, UL code, double x);
void VarexTest();
// The exchange of every global of compiled code: 0 saves the statics into the
// table, any other switch loads them from it. Rows are registered by the
// sections of compiled/ (VarexRow), in table order.
struct VarexRow {
  double* value;  // the static
  UL code;        // the global's word code
};
void sVx2VarStrAll(UL sw);
// Adds rows to the exchange (the sections' globals); 1, or 0 when full.
int AddVarexRows(const VarexRow* rows, UL n);
void ClearVarexRows();

// ---------------------------------------------------------------------------
// The run-time library: every argument and result a double, codes turned
// into integers by CodeOf (+0.5, truncated, low 32 bits). Test functions also
// leave their truth value in oifret.

// Arithmetic, comparisons and logic.
double sfplus(double a, double b);
double sfminus(double a, double b);
double sfmulti(double a, double b);
double sfdiv(double a, double b);
double sfModInt(double a, double b);
double sfPowInt(double x, double n);
double sfEqint(double a, double b);
double sfSameCode(double a, double b);
double sfNeInt(double a, double b);
double sfGeInt(double a, double b);
double sfGtInt(double a, double b);
double sfLeInt(double a, double b);
double sfLtInt(double a, double b);
double sfEqReal(double a, double b);
double sfNeReal(double a, double b);
double sfGeReal(double a, double b);
double sfGtReal(double a, double b);
double sfLeReal(double a, double b);
double sfLtReal(double a, double b);
double sfAnd(double a, double b);
double sfOr(double a, double b);
double sfNot(double a);

// Rings and lists.
double sfNewRing();
double sfNextCell(double x);
double sfCellVal(double x);
double sfCellVal2(double x);
double sfLastCell(double x);
double sfLastButOne(double x);
double sfPrevCell(double x);
double sfNthVal(double a, double k);
double sfRingLen(double x);
double sfCpyAry(double a, double b);
double sfApndVal(double v, double b);
double sfApA(double a, double b);
double sfAryIntsct(double a, double b, double c);
double sfAryUnion(double a, double b, double c);
double sfAryDiff(double a, double b, double c);
double sfInvtAry(double x);
double sfUniqAry(double x);
double sfInsRingBefore(double a, double b);
double sfMoveRingInto(double r, double x);
double sfSpliceRun(double a, double b, double c);
double sfIsMember(double v, double b);
double sfIsEmpty(double x);
double sfIsListRing(double x);
double sfNotListRing(double x);
double sfRingOk(double x);
double sfSameAry(double a, double b);
double sfIsSubAry(double a, double b);
double sfHasPlainVal(double a, double b);
double sfCellOfVal(double a, double v);
double sfPrevCellOfVal(double a, double v);
double sfNextVal(double e, double x);
double sfNextAtrCell(double e, double x);
double sfMatchParen(double a, double b);
double sfScanSeq(double a, double b, double c);
double sfSelPlain(double a, double b);
double sfSelPairs(double a, double b);
double sfSelSub1(double a, double b);
double sfSelSub2(double a, double b);
double sfClearRing(double x);
double sfRemoveVal(double v, double b);
double sfDelRing(double x);
double sfFreeIfEmpty(double x);
double sfDelNextCell(double x);
double sfDelCell(double a, double b);
double sfDelCellsThrough(double a, double b);
double sfDelCellsBetween(double a, double b);
double sfDelSubRings(double x);
double sfDelWordArround(double a);
double sfInsBefore(double v, double b);
double sfInsAfter(double v, double b);
double sfSetCellVal(double a, double v);
double sfPutCellVal(double v, double b);

// Number cells, points and mathematics.
double sfApndNum(double x, double b);
double sfCpyAryN(double a, double b);
double sfCpyAryN2(double a, double b);
double sfCpyAryAsNum(double a, double b);
double sfNthNum(double a, double k);
double sfCellNum(double x);
double sfNewPoi(double x, double y, double z);
double sfSetPoi(double p, double x, double y, double z);
double sfPoiX(double p);
double sfPoiY(double p);
double sfPoiZ(double p);
double sfDelPoi(double p);
double sfPoiDist(double p, double q);
// Appends the nine elements of the geometry's matrix rbe, row by row, as new
// number variables.
void AppendRbe(UL ring);
double sfPoiNear(double p, double q, double d);
double sfPoiBetween(double p, double u, double q, double r);
double sfSelByCenterPoi(double a, double p, double c);
double sfMidPoiTest(double a, double b);
double sfMidPoiOk(double a);
double sfSin(double x);
double sfCos(double x);
double sfTan(double x);
double sfSqrt(double x);
double sfAtan2(double a, double b);
double sfAcos(double x);
double sfAbs(double x);

// Trace and screen output.
double sfClrTestOut();
double sfTrWord(double x);
double sfTrNum(double x);
double sfTrReal(double x);
double sfTrCRLF();
double sfPrtWord(double x);
double sfPrtCodeWord(double x);
double sfPrtReal(double x);
double sfPrtVarNum(double x);
double sfPrtBlank();
double sfNewTextLine();
double sfPrtRingWords(double x);
double sfPrtRingVals(double x);
double sfPrtRingNums(double x);
double sfShowCell(double x);
double sfShowCellScr(double x);
double sfShowFace(double n);
double sfDF2(double a, double b, double c);

// Cells, store words and declarations.
double sfTz();
double sfTzmx();
double sfU1Head();
double sfU2Head();
double sfU4Head();
double sfU1Empty();
double sfU1First();
double sfNewRingHist1();
double sfNewRingHist2();
double sfNewRingHist3();
double sfNewRingHist4();
double sfNewRingHist5();
double sfNewRingHist6();
double sfNewRingHist7();
double sfNewRingHist8();
double sfCellType(double x);
double sfCellS(double x);
double sfCellPutCount(double x);
double sfCellPutCount2(double x);
double sfCellTime(double x);
double sfTick();
double sfLogicalTime();
double sfNextRingHead(double x);
double sfTimeWindow(double a, double b, double c, double d);
double sfStampCell(double x);
double sfSetCellTime(double x, double t);
double sfSetCellPutCount(double x, double f);
double sfSeqCode();
double sfLParnCode();
double sfRParnCode();
double sfSemicolonCode();
double sfArg1Code();
double sfRetCode();
double sfDeclNumAtr(double a);
double sfIsNumAtr(double a);
double DeclrPVbN(double x);
double DeclrPVbL(double x);
double DeclrPVbT(double x);
double UndeclrPVbN(double x);
double UndeclrPVbT(double x);
double UndeclrPVbL(double x);
double sfTripleHolds(double o, double a, double v);
double sfDelAtr(double o, double a);
double sfRegProgByAry(double x, double r);

// ---------------------------------------------------------------------------
// The translator's registers that the base initialisation and the database
// loads reset.

extern UL TrErrCount;        // translation errors; from 10 on nothing more is translated
extern UL MultiFileMode[3];  // multi-file flag, selected output file, highest file
extern UL TrStaticCount[2];  // statics numbered so far, and at the start of this translation

// Clears the translator's buffers and counters and both counts of numbered
// statics (run before a database is read).
void ResetTranslator();
// Switches multi-file translation off with its file numbers and clears the
// error count (the last step of the base initialisation).
void ResetTranslatorModes();
// Puts the two resets above and the count of numbered statics read after a
// set is loaded into the store's reset slots, and the dispatcher into the
// interpreter's CompiledWordHook.
void HookTranslatorResets();

// ---------------------------------------------------------------------------
// What the TLan reader's directives ask of the translator.

extern UL TrSwitch;          // 1 while programs read are translated
extern UL AsmVerbNamesMode;  // 1: pass-1 statements go to PutTrVerbNames only
// Opens a translation run: single-file or multi-file by MultiFileMode.
void OpenTranslatorFiles();
// Closes the run: its output replaces the generated files, each whole. A run
// whose opening failed or whose text overflowed a buffer leaves them as they
// were.
void CloseTranslatorFiles();
// Makes sure "TrOut.cpp" can be replaced ("sErOpen29 " when not); the close
// replaces it.
void ClearTrOut();
// Hands a verb whose program was just stored to the translator; a verb
// already translated in this translation is reported and left out.
void TranslateFunctionEntry(UL verb);
// The message level and the pause level of the copies below (the control
// file's), set by the reader before it asks for a copy.
struct CopyLevels {
  int msg = 0;
  int delay = 0;
};
extern CopyLevels TrCopyLevels;
// Copies between the set words (their codes): "FB" the blank skeleton, "F0"
// to "F3" the translations with their store sets and, in multi-file mode,
// their jump files; "FT" and "F4" store sets only (CopyFileFT).
void CopyFileFT(UL from, UL to);
void oCopyFile(UL from, UL to);
// Back-up copies of a generated file ("F0" to "F3", "VX"), and copies of a
// back-up, a blank skeleton or a numbered jump file onto the working file
// ("F0" to "F3", "B0" to "B3", "JB", "J1" to "J3").
void oSaveTrOut(UL set);
void oLoadTrOut(UL set);
void CopyTrVarexBack();
// Appends the statement in LineBuf to "TrVerbNames.h" when it declares a
// TLan-defined verb.
void PutTrVerbNames();

// ---------------------------------------------------------------------------
// The engine wrappers: compiled words reach the geometry kernel, the robot
// code and the window drawing through these thin shells. Each turns its
// numbers of blocks, faces, nodes, windows and points into integers (+0.5,
// truncated), passes reals as they are, calls one engine routine and gives
// back a double. A routine that leaves a point leaves it in the result point,
// which the caller reads (sfResX, sfResY, sfResZ) straight after it: every
// such routine writes the same three doubles. A block moves by sfSetMoveParm,
// then sfRbMoveBlock2 for each block, then sfLocateArms; a face is edited by
// sfSaveFaceRow, sfFaceRowCalc, sfRestoreFaceRow.
//
// A block, face or count out of its table is reported ("Er<where>Ovr.<what>=")
// and the wrapper gives 0 (PolyEnd for a face value) without calling the
// routine.

// Engine state.
double sfResetEngState();
double sfBlkCount();
double sfSetBlkCount(double n);    // 0 to 200
double sfFaceCount();
double sfSetFaceCount(double n);   // 0 to 1,200
double sfNodeCount();
double sfSetNodeCount(double n);   // 0 to 20,000
double sfResetCounter();
double sfSetEngWord(double n);
double sfSetCollBlkLimit(double n);
double sfResX();
double sfResY();
double sfResZ();

// Blocks.
double sfSetEngParm(double a, double b, double c, double d, double e);
double sfDefPrim(double k, double b);
double sfSetBlkAxisPois(double b, double p, double r);
double sfLinkBlk(double l, double b, double x);
double sfSetBlkFaceVal(double b, double g);
double sfLocateArms(double b);
double sfSetMoveParm(double a, double x, double y, double z);
double sfRbMoveBlock2(double b, double s);
double sfRbMoveParm(double a, double b, double c, double d, double e, double f, double g);
double sfMoveBlkByName(double n, double m, double s);
double sfBlkPairMove(double n, double m, double x, double d);
double sfBlkCenter(double n);
double sfBlkCenter2(double n);
double sfBlkVol(double b);
double sfGetAxisXYZ(double b, double p, double o);
double sfOrthoBlkAxis(double b, double p);
double sfDistOfBlks(double n, double m);
double sfFcCen(double n);
double sfLkCen(double n, double m);
double sfVerbTrue(double a, double b);
double sfVerbFalse(double a, double x, double y, double z);

// Faces.
double sfFaceNormal(double f);
double sfFaceRowVal(double f, double j);
double sfFaceBlkNum(double f);
double sfFaceRowPoi(double f, double v);
double sfSetFaceRowPoi(double f, double i, double x, double y, double z);
double sfFaceOrdInBlk(double f);
double sfNthFaceOfBlk(double n, double k);
double sfFaceCountOfBlk(double n);
double sfCopyFaceVals();
double sfResetFaceVals();
double sfClearFaceFlags();
double sfInitFaceBlkTable(double a, double b, double c);
double sfSaveFaceRow(double f);
double sfFaceRowCalc(double f, double d);
double sfRestoreFaceRow(double f);
double sfNodeToFaceRow(double f, double a, double b, double c);
double sfAddFaceFromNodes(double a, double b, double c, double d, double e);
double sfPoiFaceTest(double x, double y, double z, double f);   // also sets oifret
double sfPoiNearFaceTest(double x, double y, double z, double f);
double sfNewNodeTagged(double x, double y, double z, double f);
double sfProjPoiOnFacePlane(double x, double y, double z, double f);  // the projection in the result point

// Nodes.
double sfNodeX(double n);
double sfNodeY(double n);
double sfNodeZ(double n);
double sfNewNode(double x, double y, double z);
double sfPerpFoot(double a, double b, double c);
double sfNodeDist(double a, double b);
double sfNodeCloserThan(double a, double b, double c, double d);
double sfNodeSideTest(double a, double b, double c, double d);
double sfBlkNodeRec(double f, double a, double b);
double sfFacePlane(double a);
double sfRbconvxyz(double n);

// The matrix rbe.
double sfApndMatrix(double r);
double sfAryToRbe(double r);
double sfRbeAxToAx(double r);

// Drawing and timing.
double sfCLRW(double w);
double sfDrawAllPlanesWin(double w);
double sfDrawBlkAxisCrosses(double w, double b);
double sfSetWinView(double w, double a, double b, double c, double d, double e, double f);
// The pause of captioned steps: int(n) x 10,000 empty turns, spent by the
// system's one clock (Delay, which tests set to zero through DelayHook). A
// count that is 0 or negative as a signed number does not wait. Gives int(n).
double sfDelay(double n);
