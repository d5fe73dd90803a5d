// The text of one translated function: its head, declaration and dispatcher
// line, the loads of its literals, its calls, its statement forms and its
// control flow.
#include "translation_fixture.h"

namespace functiontext_test {

struct FunctionText : TranslationTest {
  void SetUp() override {
    TranslationTest::SetUp();
    StartFromBlank();
    OpenTranslatorFiles();
    // built-in verbs with a run-time function, and the statement forms
    for (const char* w : {"+", "-", "LtReal"}) {
      Declare(W(w), 2, 1);
      Yes(w);
    }
    Declare(W("setq"), 2, 2);
    Declare(W("ret"), 3, 21);
    Declare(W("reg"), 2, 11);
    Declare(W("del"), 2, 12);
    Declare(W("ask"), 2, 14);
    Declare(W("get"), 2, 159);
    Declare(W("llist"), 3, 31);
    Declare(W("setif"), 3, 68);
    Declare(W("exe"), 3, 231);
    Declare(W("pair"), 2, 40);  // no run-time function
  }
  static void Yes(const char* w) {
    to = W(w);
    ta = W("cifSFuncExist");
    tv = W("cYes");
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
  }
  // Translates a TLan-defined verb of the kind with the program text; the
  // function's text.
  std::string Translate(const char* name, int kind, const std::string& program) {
    UL v = Def(name, kind, program);
    TranslateFunction(v);
    return Flat(WordText());
  }
};

TEST_F(FunctionText, HeadDeclarationAndDispatcherLine) {
  std::string t = Translate("two", 5, "( ( arg1 arg2 + ) ret ) ;");
  std::string c = Code("two");
  EXPECT_TRUE(Has(t, "DB sf" + c + "(DB v1,DB v2)")) << t;
  EXPECT_TRUE(Has(BufContents(SBf0), "extern DB sf" + c + "(DB,DB);"));
  EXPECT_TRUE(Has(BufContents(SBf4), " if(v==" + c + "){d=sf" + c + "(osag[0],osag[1]);return(d);}"));
  EXPECT_TRUE(Has(t, "v3=sfplus(v1,v2);")) << "the first local after two parameters is v3: " << t;
  EXPECT_TRUE(Has(t, "r7s=v3;"));
  EXPECT_TRUE(Has(t, "{DB r7s=0.0;")) << "the answer starts at 0.0";
  EXPECT_TRUE(Has(t, "sCSR();"));
  EXPECT_TRUE(Has(t, "sDSR();return(r7s);}"));
}

// The whole text of a small word, as it goes to the scratch file of bodies.
TEST_F(FunctionText, GoldenTextOfASmallWord) {
  UL v = Def("mid", 5, "if ( arg1 arg2 LtReal ) then ( ( ( arg1 arg2 + ) 2 - ) ret ) else ( arg2 ret ) ;");
  UL first = TrStaticCount[0];
  TranslateFunction(v);
  std::string c = Code("mid"), x = "x" + std::to_string(first + 1);
  UL two = 0;
  to = v;
  ta = CdSeq;
  tv = oque;
  SetTrpLinkMode();
  if (tq3())
    for (UL e : Elems(u1h))
      if (IfVar(e) && e >= FirstFreeCell) two = e;
  FreeTq3Rings();
  VLinkSw = ALinkSw = 1;
  EXPECT_EQ(WordText(),
            "\r\nDB sf" + c + "(DB v1,DB v2)\r\n"
            "{DB r7s=0.0;DB v3=0.0;DB v4=0.0;\r\n"
            "DB v5=0.0;" + x + "=oVC(" + std::to_string(two) + ");sCSR();v3=sfLtReal(v1,v2);\r\n"
            "\r\nif(oifret==1){v4=sfplus(v1,v2);\r\n"
            "v5=sfminus(v4," + x + ");r7s=v5;}else{r7s=v2;\r\n"
            "}\r\n"
            " /*NumbOfVerbs>NotDefinedDVerb,DefinedDVb,NotDfPVerb,DfPVb=0,0,0,3 */\r\n"
            "sDSR();return(r7s);}\r\n");
  const std::string& decls = BufContents(SBf0);
  EXPECT_TRUE(Has(decls, "DB " + x + ";")) << decls;
  EXPECT_EQ(decls.substr(decls.size() - 22 - c.size()), "extern DB sf" + c + "(DB,DB);\r\n");
}

TEST_F(FunctionText, ParametersCountUpToTheFirstMissingArgument) {
  std::string t = Translate("gap", 5, "( ( arg1 arg3 + ) ret ) ;");
  std::string c = Code("gap");
  EXPECT_TRUE(Has(t, "DB sf" + c + "(DB v1)")) << t;
  EXPECT_TRUE(Has(t, "v2=sfplus(v1,60);")) << "arg3 stays a word, written as its code: " << t;
  t = Translate("none", 4, "( 5 ret ) ;");
  c = Code("none");
  EXPECT_TRUE(Has(t, "DB sf" + c + "()")) << t;
  EXPECT_TRUE(Has(BufContents(SBf0), "extern DB sf" + c + "();"));
  EXPECT_TRUE(Has(BufContents(SBf4), "{d=sf" + c + "();return(d);}"));
}

// Every compiled word is named by its verb code, whatever its spelling.
TEST_F(FunctionText, NamesAreVerbCodes) {
  for (const char* name : {"$price", "\x83\x65\x83\x58\x83\x67", "a?b"}) {
    std::string t = Translate(name, 4, "( 1 ret ) ;");
    EXPECT_TRUE(Has(t, "DB sf" + Code(name) + "()")) << t;
    EXPECT_FALSE(Has(t, name));
  }
}

TEST_F(FunctionText, EveryUseOfANumberIsLoadedIntoAStaticOfItsOwn) {
  UL first = TrStaticCount[0];
  std::string t = Translate("lits", 4, "( ( 7 7 + ) ret ) ;");
  std::string a = "x" + std::to_string(first + 1), b = "x" + std::to_string(first + 2);
  EXPECT_TRUE(Has(t, a + "=oVC(")) << t;
  EXPECT_TRUE(Has(t, b + "=oVC(")) << t;
  EXPECT_TRUE(Has(t, "=sfplus(" + a + "," + b + ");")) << t;
  EXPECT_EQ(TrStaticCount[0], first + 2);
  EXPECT_EQ(tc[tp[RingTrCounter]], first + 2) << "the count travels with the store";
  EXPECT_TRUE(Has(BufContents(SBf0), "DB " + a + ";"));
  EXPECT_LT(t.find("=oVC("), t.find("sCSR();")) << "loads come before the mark";
}

TEST_F(FunctionText, NestedGroupsAreCalledInnerFirst) {
  std::string t = Translate("nest", 5, "( ( arg1 ( arg2 arg3 - ) + ) ret ) ;");
  size_t minus = t.find("v4=sfminus(v2,v3);"), plus = t.find("v5=sfplus(v1,v4);");
  ASSERT_NE(minus, std::string::npos) << t;
  ASSERT_NE(plus, std::string::npos) << t;
  EXPECT_LT(minus, plus);
  EXPECT_TRUE(Has(t, "r7s=v5;"));
}

TEST_F(FunctionText, AVerbFirstInItsGroupIsCalledWithTheArgumentsAfterIt) {
  std::string t = Translate("first", 5, "( ( + arg1 arg2 ) ret ) ;");
  EXPECT_TRUE(Has(t, "v3=sfplus(v1,v2);")) << t;
}

TEST_F(FunctionText, StoreDeleteQueryAndGet) {
  std::string o = Code("obj"), a = Code("colour"), r = Code("red"), g = Code("green");
  std::string t = Translate("facts", 4, "( obj colour red green reg ) ( obj colour red del ) ;");
  EXPECT_TRUE(Has(t, "oTP();to=" + o + "+0.5;ta=" + a + "+0.5;stv=" + r + ";oTP();stkr0();")) << t;
  EXPECT_EQ(Count(t, "ta=" + a + "+0.5;"), 2u) << "the attribute once per statement";
  EXPECT_EQ(Count(t, "stkr0();"), 2u);
  EXPECT_TRUE(Has(t, "stv=" + g + ";oTP();stkr0();"));
  EXPECT_TRUE(Has(t, "to=" + o + "+0.5;ta=" + a + "+0.5;tv=" + r + "+0.5;oTP();tkw0();"));
  t = Translate("asks", 4, "( ( obj colour q ask ) ret ) ( ( q colour red ask ) ret ) ( ( obj colour q get ) ret ) ;");
  EXPECT_TRUE(Has(t, "tv=oque;")) << t;
  EXPECT_TRUE(Has(t, "oTP();sSrMod=1;tq3();sSrMod=0;")) << t;
  EXPECT_TRUE(Has(t, "v1=u1h;"));
  EXPECT_TRUE(Has(t, "r7s=v1;"));
  EXPECT_TRUE(Has(t, "to=oque;"));
  EXPECT_TRUE(Has(t, "sSrMod=1;tq1();sSrMod=0;sU6hTo1();"));
  EXPECT_TRUE(Has(t, "v2=u6h;"));
  EXPECT_TRUE(Has(t, "oTP();v3=otq3ed();"));
}

TEST_F(FunctionText, ConditionsAndBlocks) {
  std::string t = Translate("cond", 5, "if ( arg1 arg2 LtReal ) then ( arg1 ret ) else ( arg2 ret ) ;");
  EXPECT_TRUE(Has(t, "v3=sfLtReal(v1,v2);")) << t;
  EXPECT_TRUE(Has(t, "if(oifret==1)")) << t;
  EXPECT_TRUE(Has(t, "{r7s=v1;}else{r7s=v2;}")) << t;
  // a bare condition and blocks without brackets
  t = Translate("bare", 6, "if arg1 then arg1 else arg1 ( arg1 setif ) ;");
  EXPECT_TRUE(Has(t, "if(oifret==1)")) << t;
  EXPECT_TRUE(Has(t, "{}else{}oifret=v1+0.5;")) << t;
}

TEST_F(FunctionText, GotoAndLabels) {
  std::string l = Code("L1");
  std::string t = Translate("loop", 4, "label L1 ( i llist ) goto L1 ;");
  EXPECT_TRUE(Has(t, "l7b" + l + ":;")) << "a program may open with a label: " << t;
  EXPECT_TRUE(Has(t, "goto l7b" + l + ";"));
  EXPECT_TRUE(Has(t, "v1=sMakeRing();"));
  EXPECT_TRUE(Has(BufContents(SBf3), "oValiDelRing(v1+0.5);")) << "a local list is deleted at the close";
}

TEST_F(FunctionText, ABuiltInWithoutRunTimeFunctionGoesThroughTheInterpreter) {
  std::string p = Code("pair");
  std::string t = Translate("np", 5, "( ( arg1 arg2 pair ) ret ) ;");
  const std::string lines =
      "v3=sMakeRing();oANA(v1,v3);oANA(v2,v3);oAA(" + p + ",v3);v4=sCallDVerb(v3);sVS(v3);oDelRing(v3);";
  EXPECT_TRUE(Has(t, " /*NP.pair*/")) << t;
  EXPECT_TRUE(Has(t, lines)) << t;
  EXPECT_TRUE(Has(t, "r7s=v4;"));
  EXPECT_TRUE(Has(t, "/*NumbOfVerbs>NotDefinedDVerb,DefinedDVb,NotDfPVerb,DfPVb=0,0,1,0 */")) << t;
}

// A TLan-defined verb is called as a compiled word when a translation
// compiles it (its translated mark), else through the interpreter.
TEST_F(FunctionText, TLanDefinedVerbsByTheirTranslatedMark) {
  UL done = Def("done", 6, "( arg1 ret ) ;"), other = Def("other", 6, "( arg1 ret ) ;");
  to = done;
  ta = W("cifTranslated");
  tv = W("cYes");
  SetTrpLinkMode();
  StoreTriple();
  VLinkSw = ALinkSw = 1;
  std::string t = Translate("caller", 6, "( ( ( arg1 done ) other ) ret ) ;");
  EXPECT_TRUE(Has(t, "v2=sf" + std::to_string(done) + "(v1);")) << t;
  EXPECT_TRUE(Has(t, " /*ND.other*/v3=sMakeRing();oANA(v2,v3);oAA(" + std::to_string(other) + ",v3);")) << t;
  EXPECT_TRUE(Has(t, "v4=sCallDVerb(v3);"));
  EXPECT_TRUE(Has(t, "r7s=v4;"));
  EXPECT_TRUE(Has(t, "DfPVb=1,1,0,0 */")) << t;
}

TEST_F(FunctionText, AssignmentAndLocalVariables) {
  std::string t = Translate("asg", 6, "( n varin ) ( n arg1 setq ) ( s varin ) ( s ( n n + ) setq ) ( s ret ) ;");
  EXPECT_TRUE(Has(t, "DB v2=0.0;")) << t;
  EXPECT_TRUE(Has(t, "v2=v1;")) << t;
  EXPECT_TRUE(Has(t, "v4=sfplus(v2,v2);v3=v4;")) << t;
  EXPECT_TRUE(Has(t, "r7s=v3;"));
}

TEST_F(FunctionText, TheRunTimeSentenceCall) {
  std::string t = Translate("run", 6, "( ( arg1 exe ) ret ) ;");
  EXPECT_TRUE(Has(t, "v2=sCallDVerb(v1);")) << t;
  EXPECT_TRUE(Has(t, "r7s=v2;"));
}

TEST_F(FunctionText, StatementFormsWithoutTheirArgument) {
  struct Case {
    const char* program;
    const char* message;
  };
  const Case kCases[] = {
      {"( ret ) ;", "sErBadArgForRet "}, {"( setif ) ;", "sErBadArgForRetl "}, {"( llist ) ;", "sErAryin "},
      {"( exe ) ;", "sErExeArfunc "},    {"( reg ) ;", "sErReg "},            {"( del ) ;", "sErDel "},
  };
  int k = 0;
  for (const Case& c : kCases) {
    gTextLog.clear();
    std::string name = "bad" + std::to_string(k++);
    std::string t = Translate(name.c_str(), 4, c.program);
    EXPECT_TRUE(Drawn(c.message)) << c.program;
    EXPECT_TRUE(Drawn(" " + name)) << "the error report names the function: " << c.program;
    EXPECT_FALSE(Has(t, "r7s=") && !Has(t, "{DB r7s=0.0;")) << c.program;
  }
}

// An assignment to a word that is no variable counts as a translation error;
// the tenth abandons its function.
TEST_F(FunctionText, TenthAssignmentToAPlainWordAbandonsTheFunction) {
  for (int k = 0; k < 10; k++) {
    std::string name = "plainw" + std::to_string(k);
    Translate(name.c_str(), 4, "( word 1 setq ) ;");
    EXPECT_EQ(TrErrCount, (UL)k + 1);
  }
  EXPECT_TRUE(Drawn("sErNotVar>"));
  EXPECT_TRUE(Drawn("Func&Var="));
  std::string bodies = File("TrAppend.cpp");
  EXPECT_TRUE(Has(bodies, "DB sf" + Code("plainw8") + "()"));
  EXPECT_FALSE(Has(bodies, "DB sf" + Code("plainw9") + "()")) << "the tenth is not appended";
  TrErrCount = 0;
}

TEST_F(FunctionText, OperatorWordsAreWrittenByName) {
  UL star = W("*"), slash = W("/");
  Declare(star, 2, 5);
  Yes("*");
  Declare(slash, 2, 6);
  Yes("/");
  std::string t = Translate("ops", 5, "( ( ( arg1 arg2 * ) ( arg1 arg2 / ) - ) ret ) ;");
  EXPECT_TRUE(Has(t, "=sfmulti(v1,v2);")) << t;
  EXPECT_TRUE(Has(t, "=sfdiv(v1,v2);"));
  EXPECT_TRUE(Has(t, "=sfminus(v3,v4);"));
}

TEST_F(FunctionText, AGlobalIsItsSharedStatic) {
  // the function's literal is loaded first, then the global declared
  UL first = TrStaticCount[0];
  std::string lit = "x" + std::to_string(first + 1), g = "x" + std::to_string(first + 2);
  std::string t = Translate("decl", 4, "( gCount varex ) ( gCount 0 setq ) ;");
  EXPECT_EQ(VarexStaticCode(W("gCount")), VarexStaticBase + first + 2);
  EXPECT_TRUE(Has(BufContents(SBf5), " " + g + "=sSV(s," + Code("gCount") + "," + g + ");//gCount"));
  EXPECT_TRUE(Has(t, g + "=" + lit + ";")) << t;
  t = Translate("use", 4, "( ( gCount 1 + ) ret ) ;");
  EXPECT_TRUE(Has(t, "=sfplus(" + g + ",x")) << "a later function names the same static: " << t;
  EXPECT_EQ(Count(t, "=oVC("), 1u) << "the global is not loaded";
}

TEST_F(FunctionText, AListWordNotDeclaredAsAListIsWarnedOf) {
  Declare(W("glist"), 3, 30);
  Translate("warned", 4, "( arA glist ) ( ( arA arB + ) ret ) ;");
  EXPECT_TRUE(Drawn("WrAr="));
  EXPECT_TRUE(Drawn("arB"));
  EXPECT_FALSE(Drawn("arA")) << "a declared list is no warning";
  EXPECT_TRUE(IsListRing(W("arA")));
}

TEST_F(FunctionText, ALongLocalListBreaksItsLines) {
  Translate("many", 4, "( a varin ) ( b varin ) ( c varin ) ( d varin ) ( e varin ) ( f varin ) ;");
  const std::string& head = BufContents(SBf1);
  size_t from = 0;
  for (size_t p = head.find("\r\n"); p != std::string::npos; p = head.find("\r\n", from = p + 2))
    EXPECT_LT(p - from, LineLength + 12) << head;
  EXPECT_GE(Count(head, "\r\n"), 3u) << head;
}

}  // namespace functiontext_test
