// Built-in primitives 176 to 227: list walks, clauses and case frames. Each
// row calls one worker with its arguments in order and gives its value as a
// code (the truth tests as a code test).
#include "tlan/primitives/primitives.h"

static inline UL A0() { return ArgC(0); }
static inline UL A1() { return ArgC(1); }
static inline UL A2() { return ArgC(2); }
static inline UL A3() { return ArgC(3); }

void PvCpyRunUntil(const PrimCall&) { SetCode(CpyRunUntil(A0(), A1(), A2(), A3())); }
void PvNthVal(const PrimCall&) { SetCode(NthVal(A0(), A1())); }
void PvMatchParen(const PrimCall&) { SetCode(MatchParen(A0(), A1())); }
void PvCellBeforeOpen(const PrimCall&) { SetCode(CellBeforeOpen(A0(), A1())); }
void PvElemEnd(const PrimCall&) { SetCode(ElemEnd(A0(), A1())); }
void PvFindVerbClause(const PrimCall&) { SetCode(FindVerbClause(A0(), A1(), A2())); }
void PvIsCrVerb(const PrimCall&) { SetCodeTest(IsCrVerb(A0())); }
void PvIsCpNode(const PrimCall&) { SetCodeTest(IsCpNode(A0())); }
void PvIsCvaNode(const PrimCall&) { SetCodeTest(IsCvaNode(A0())); }
void PvCellBeforeClause(const PrimCall&) { SetCode(CellBeforeClause(A0(), A1())); }
void PvOpenParenOf(const PrimCall&) { SetCode(OpenParenOf(A0(), A1())); }
void PvLastCell(const PrimCall&) { SetCode(LastCell(A0())); }
void PvNextElem(const PrimCall&) { SetCode(NextElem(A0(), A1())); }
void PvIsVerbClause(const PrimCall&) { SetCodeTest(IsVerbClause(A0(), A1())); }

// Row 192: the order of two case-frame nodes, 0, 1 or 2, as a code test.
void PvCvaOrder(const PrimCall&) {
  oifret = (UL)CvaOrder(A0(), A1());
  ResultRegister = oifret;
}

void PvIsTriple(const PrimCall&) {
  to = A0(), ta = A1(), tv = A2();
  SetCodeTest(IsTriple() != 0);
}

void PvSubListEnd(const PrimCall&) { SetCode(SubListEnd(A0(), A1())); }
void PvOuterClauseOf(const PrimCall&) { SetCode(OuterClauseOf(A0(), A1())); }
void PvListEnd(const PrimCall&) { SetCode(ListEnd(A0(), A1())); }
void PvClauseOpenAfter(const PrimCall&) { SetCode(ClauseOpenAfter(A0(), A1())); }
void PvOpenParenAfter(const PrimCall&) { SetCode(OpenParenAfter(A0(), A1())); }
void PvOpenParenBefore(const PrimCall&) { SetCode(OpenParenBefore(A0(), A1())); }
void PvNthElem(const PrimCall&) { SetCode(NthElem(A0(), A1(), A2())); }
void PvElemPos(const PrimCall&) { SetCode(ElemPos(A0(), A1(), A2())); }
void PvCaseArgNum(const PrimCall&) { SetCode(CaseArgNum(A0(), A1())); }
void PvCaseNameOfArg(const PrimCall&) { SetCode(CaseNameOfArg(A0(), A1())); }
void PvAppend4ToRing(const PrimCall&) { SetCode(Append4ToRing(A0(), A1(), A2(), A3(), ArgC(4))); }

// Rows 207 to 210: the value of the first to the fourth cell after a0.
void PvValAfter(const PrimCall& call) { SetCode(ValAfter(A0(), (int)(call.prim - 206))); }

void PvSetqValueEnd(const PrimCall&) { SetCode(SetqValueEnd(A0(), A1())); }
void PvFindSetqDef(const PrimCall&) { SetCode(FindSetqDef(A0(), A1())); }
void PvIsCpNodeWord(const PrimCall&) { SetCodeTest(IsCpNodeWord(A0())); }
void PvInnerListStart(const PrimCall&) { SetCode(InnerListStart(A0(), A1())); }
void PvIsFollowedBySetq(const PrimCall&) { SetCodeTest(IsFollowedBySetq(A0(), A1())); }
void PvCollectArgValueEnds(const PrimCall&) { SetCode(CollectArgValueEnds(A0(), A1(), A2(), A3())); }
void PvCollectClauseLasts(const PrimCall&) { SetCode(CollectClauseLasts(A0(), A1(), A2(), A3())); }
void PvLastElemFrom(const PrimCall&) { SetCode(LastElemFrom(A0(), A1())); }
void PvNextCellWithVal(const PrimCall&) { SetCode(NextCellWithVal(A0(), A1(), A2())); }
void PvClauseElems(const PrimCall&) { SetCode(ClauseElems(A0(), A1(), A2())); }
void PvCaseExample(const PrimCall&) { SetCode(CaseExample(A0(), A1())); }
void PvFuncItselfOwner(const PrimCall&) { SetCode(FuncItselfOwner(A0())); }
void PvFuncItselfOf(const PrimCall&) { SetCode(FuncItselfOf(A0())); }
void PvDelFirstCells(const PrimCall&) { SetCodeTest(DelFirstCells(A0(), A1())); }
void PvCellAfter2(const PrimCall&) { SetCode(CellAfter2(A0(), A1())); }
void PvFirstSubListEnd(const PrimCall&) { SetCode(FirstSubListEnd(A0(), A1())); }
void PvPrevCellIn(const PrimCall&) { SetCode(PrevCellIn(A0(), A1())); }
