// Built-in primitives 176 to 227: list walks, clauses and case frames. Each
// row fetches its arguments, calls one worker and gives its value as a code
// (the truth tests as a code test).
#include "tlan/primitives/primitives.h"

int RunClausePrimitive(UL prim, UL ring) {
  if (prim < 176 || prim > 227) return 0;
  FetchArgs(ring);
  UL a = ArgC(0), b = ArgC(1), c = ArgC(2), d = ArgC(3), e = ArgC(4);
  switch (prim) {
    case 176: SetCode(CpyRunUntil(a, b, c, d)); break;
    case 177: SetCode(NthVal(a, b)); break;
    case 178: SetCode(MatchParen(a, b)); break;
    case 179: SetCode(CellBeforeOpen(a, b)); break;
    case 180: SetCode(ElemEnd(a, b)); break;
    case 181: SetCode(FindVerbClause(a, b, c)); break;
    case 182: SetCodeTest(IsCrVerb(a)); break;
    case 183: SetCodeTest(IsCpNode(a)); break;
    case 184: SetCodeTest(IsCvaNode(a)); break;
    case 185: SetCode(CellBeforeClause(a, b)); break;
    case 186: SetCode(OpenParenOf(a, b)); break;
    case 187: SetCode(LastCell(a)); break;
    case 188: SetCode(CdOpen); break;
    case 189: SetCode(CdClose); break;
    case 190: SetCode(NextElem(a, b)); break;
    case 191: SetCodeTest(IsVerbClause(a, b)); break;
    case 192:
      oifret = (UL)CvaOrder(a, b);
      ResultRegister = oifret;
      break;
    case 193:
      to = a, ta = b, tv = c;
      SetCodeTest(IsTriple() != 0);
      break;
    case 194: SetCode(SubListEnd(a, b)); break;
    case 195: SetCode(OuterClauseOf(a, b)); break;
    case 196: SetCode(ListEnd(a, b)); break;
    case 197:
    case 199: SetCode(ClauseOpenAfter(a, b)); break;
    case 198: SetCode(MatchParen(a, b)); break;
    case 200: SetCode(OpenParenAfter(a, b)); break;
    case 201: SetCode(OpenParenBefore(a, b)); break;
    case 202: SetCode(NthElem(a, b, c)); break;
    case 203: SetCode(ElemPos(a, b, c)); break;
    case 204: SetCode(CaseArgNum(a, b)); break;
    case 205: SetCode(CaseNameOfArg(a, b)); break;
    case 206: SetCode(Append4ToRing(a, b, c, d, e)); break;
    case 207:
    case 208:
    case 209:
    case 210: SetCode(ValAfter(a, (int)(prim - 206))); break;
    case 211: SetCode(SetqValueEnd(a, b)); break;
    case 212: SetCode(FindSetqDef(a, b)); break;
    case 213: SetCodeTest(IsCpNodeWord(a)); break;
    case 214: SetCode(InnerListStart(a, b)); break;
    case 215: SetCodeTest(IsFollowedBySetq(a, b)); break;
    case 216: SetCode(CollectArgValueEnds(a, b, c, d)); break;
    case 217: SetCode(CollectClauseLasts(a, b, c, d)); break;
    case 218: SetCode(LastElemFrom(a, b)); break;
    case 219: SetCode(NextCellWithVal(a, b, c)); break;
    case 220: SetCode(ClauseElems(a, b, c)); break;
    case 221: SetCode(CaseExample(a, b)); break;
    case 222: SetCode(FuncItselfOwner(a)); break;
    case 223: SetCode(FuncItselfOf(a)); break;
    case 224: SetCodeTest(DelFirstCells(a, b)); break;
    case 225: SetCode(CellAfter2(a, b)); break;
    case 226: SetCode(FirstSubListEnd(a, b)); break;
    case 227: SetCode(PrevCellIn(a, b)); break;
    default: return 0;
  }
  return 1;
}
