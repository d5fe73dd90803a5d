// Built-in primitives 176 to 227: list walks, clauses and case frames. Each
// row calls one worker with its arguments in order and gives its value as a
// code (the truth tests as a code test).
#include "tlan/primitives/primitives.h"

void PvCpyRunUntil(const PrimCall&) { SetCode(CpyRunUntil(ArgC(0), ArgC(1), ArgC(2), ArgC(3))); }
void PvNthVal(const PrimCall&) { SetCode(NthVal(ArgC(0), ArgC(1))); }
void PvMatchParen(const PrimCall&) { SetCode(MatchParen(ArgC(0), ArgC(1))); }
void PvCellBeforeOpen(const PrimCall&) { SetCode(CellBeforeOpen(ArgC(0), ArgC(1))); }
void PvElemEnd(const PrimCall&) { SetCode(ElemEnd(ArgC(0), ArgC(1))); }
void PvFindVerbClause(const PrimCall&) { SetCode(FindVerbClause(ArgC(0), ArgC(1), ArgC(2))); }
void PvIsCrVerb(const PrimCall&) { SetCodeTest(IsCrVerb(ArgC(0))); }
void PvIsCpNode(const PrimCall&) { SetCodeTest(IsCpNode(ArgC(0))); }
void PvIsCvaNode(const PrimCall&) { SetCodeTest(IsCvaNode(ArgC(0))); }
void PvCellBeforeClause(const PrimCall&) { SetCode(CellBeforeClause(ArgC(0), ArgC(1))); }
void PvOpenParenOf(const PrimCall&) { SetCode(OpenParenOf(ArgC(0), ArgC(1))); }
void PvLastCell(const PrimCall&) { SetCode(LastCell(ArgC(0))); }
void PvNextElem(const PrimCall&) { SetCode(NextElem(ArgC(0), ArgC(1))); }
void PvIsVerbClause(const PrimCall&) { SetCodeTest(IsVerbClause(ArgC(0), ArgC(1))); }

// Row 192: the order of two case-frame nodes, 0, 1 or 2, as a code test.
void PvCvaOrder(const PrimCall&) {
  oifret = (UL)CvaOrder(ArgC(0), ArgC(1));
  ResultRegister = oifret;
}

void PvIsTriple(const PrimCall&) {
  to = ArgC(0), ta = ArgC(1), tv = ArgC(2);
  SetCodeTest(IsTriple() != 0);
}

void PvSubListEnd(const PrimCall&) { SetCode(SubListEnd(ArgC(0), ArgC(1))); }
void PvOuterClauseOf(const PrimCall&) { SetCode(OuterClauseOf(ArgC(0), ArgC(1))); }
void PvListEnd(const PrimCall&) { SetCode(ListEnd(ArgC(0), ArgC(1))); }
void PvClauseOpenAfter(const PrimCall&) { SetCode(ClauseOpenAfter(ArgC(0), ArgC(1))); }
void PvOpenParenAfter(const PrimCall&) { SetCode(OpenParenAfter(ArgC(0), ArgC(1))); }
void PvOpenParenBefore(const PrimCall&) { SetCode(OpenParenBefore(ArgC(0), ArgC(1))); }
void PvNthElem(const PrimCall&) { SetCode(NthElem(ArgC(0), ArgC(1), ArgC(2))); }
void PvElemPos(const PrimCall&) { SetCode(ElemPos(ArgC(0), ArgC(1), ArgC(2))); }
void PvCaseArgNum(const PrimCall&) { SetCode(CaseArgNum(ArgC(0), ArgC(1))); }
void PvCaseNameOfArg(const PrimCall&) { SetCode(CaseNameOfArg(ArgC(0), ArgC(1))); }
void PvAppend4ToRing(const PrimCall&) { SetCode(Append4ToRing(ArgC(0), ArgC(1), ArgC(2), ArgC(3), ArgC(4))); }

// Rows 207 to 210: the value of the first to the fourth cell after a0.
void PvValAfter(const PrimCall& call) { SetCode(ValAfter(ArgC(0), (int)(call.prim - 206))); }

void PvSetqValueEnd(const PrimCall&) { SetCode(SetqValueEnd(ArgC(0), ArgC(1))); }
void PvFindSetqDef(const PrimCall&) { SetCode(FindSetqDef(ArgC(0), ArgC(1))); }
void PvIsCpNodeWord(const PrimCall&) { SetCodeTest(IsCpNodeWord(ArgC(0))); }
void PvInnerListStart(const PrimCall&) { SetCode(InnerListStart(ArgC(0), ArgC(1))); }
void PvIsFollowedBySetq(const PrimCall&) { SetCodeTest(IsFollowedBySetq(ArgC(0), ArgC(1))); }
void PvCollectArgValueEnds(const PrimCall&) { SetCode(CollectArgValueEnds(ArgC(0), ArgC(1), ArgC(2), ArgC(3))); }
void PvCollectClauseLasts(const PrimCall&) { SetCode(CollectClauseLasts(ArgC(0), ArgC(1), ArgC(2), ArgC(3))); }
void PvLastElemFrom(const PrimCall&) { SetCode(LastElemFrom(ArgC(0), ArgC(1))); }
void PvNextCellWithVal(const PrimCall&) { SetCode(NextCellWithVal(ArgC(0), ArgC(1), ArgC(2))); }
void PvClauseElems(const PrimCall&) { SetCode(ClauseElems(ArgC(0), ArgC(1), ArgC(2))); }
void PvCaseExample(const PrimCall&) { SetCode(CaseExample(ArgC(0), ArgC(1))); }
void PvFuncItselfOwner(const PrimCall&) { SetCode(FuncItselfOwner(ArgC(0))); }
void PvFuncItselfOf(const PrimCall&) { SetCode(FuncItselfOf(ArgC(0))); }
void PvDelFirstCells(const PrimCall&) { SetCodeTest(DelFirstCells(ArgC(0), ArgC(1))); }
void PvCellAfter2(const PrimCall&) { SetCode(CellAfter2(ArgC(0), ArgC(1))); }
void PvFirstSubListEnd(const PrimCall&) { SetCode(FirstSubListEnd(ArgC(0), ArgC(1))); }
void PvPrevCellIn(const PrimCall&) { SetCode(PrevCellIn(ArgC(0), ArgC(1))); }
