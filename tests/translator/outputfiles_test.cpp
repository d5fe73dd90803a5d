// The files of a translation run: the single output file and its blocks,
// runs one after another, the multi-file set, the buffers' limits, and the
// failures that leave every output as it was.
#include <filesystem>

#include "translation_fixture.h"

namespace outputfiles_test {

namespace fs = std::filesystem;

struct OutputFiles : TranslationTest {
  // Sources that translate the verbs of `defs` (their "_REG" lines).
  static std::string Run(const std::string& decls, const std::string& defs) {
    return Decls() + decls + "_TRANSLATERON;\n" + defs + "_TRANSLATEROFF;\n//^^";
  }
  static bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
  }
  static std::string Line(const char* verb, int params) {
    std::string c = Code(verb), s = " if(v==" + c + "){d=sf" + c + "(";
    for (int i = 0; i < params; i++) s += (i ? ",osag[" : "osag[") + std::to_string(i) + "]";
    return s + ");return(d);}";
  }
};

TEST_F(OutputFiles, AFirstRunOverTheBlankHoldsItsFunctionsOnly) {
  StartFromBlank();
  Sources(Run("_TVERBD sq;\n_VERBD one;\n", "_REG sq seq ( ( arg1 arg1 multi ) ret );\n_REG one seq ( 1 ret );\n"));
  StartTLanSystem();
  std::string out = File("TrOut.cpp");
  EXPECT_EQ(out.rfind("#include \"stdafx.h\"\r\n#include \"Trn2.h\"\r\n//EB", 0), 0u) << out;
  EXPECT_TRUE(Has(out, "extern DB sf" + Code("sq") + "(DB);")) << out;
  EXPECT_TRUE(Has(out, "extern DB sf" + Code("one") + "();"));
  size_t ee = out.find("//EE\r\n//VB"), ve = out.find("//VE\r\n"), jb = out.find("DB sJumpAndDoSF(UL v)\r\n{DB d;//JB");
  ASSERT_NE(ee, std::string::npos) << out;
  ASSERT_NE(ve, std::string::npos);
  ASSERT_NE(jb, std::string::npos);
  EXPECT_LT(ee, out.find("DB sf" + Code("sq") + "(DB v1)"));
  EXPECT_LT(out.find("DB sf" + Code("one") + "()"), ve);
  EXPECT_LT(ve, jb);
  EXPECT_TRUE(Has(out, Line("sq", 1)));
  EXPECT_TRUE(Has(out, Line("one", 0)));
  EXPECT_TRUE(EndsWith(out, "\r\n//JE\r\n d=0.0;return(d);\r\n}\r\n//?"));
  EXPECT_EQ(Count(out, "?"), 1u) << "the end mark only at the end";
  EXPECT_TRUE(Holds("sq", "cifTranslated", "cYes"));
  for (const char* s : {"sIF1 ", "sIF2 ", "sIF3 ", "sIF4 ", "sIF5 "}) EXPECT_TRUE(Drawn(s)) << s;
}

TEST_F(OutputFiles, TheBlankSkeletonsUseThirtyTwoBitCodes) {
  WriteBlankSet();
  std::string b = File("TrOutB.cpp");
  EXPECT_TRUE(Has(b, "#define UL uint32_t\r\n")) << b;
  EXPECT_FALSE(Has(b, "unsigned long"));
  EXPECT_EQ(b.substr(b.size() - 20), "d=v;return(d);}\r\n//?");
  EXPECT_EQ(File("TrVarexB.cpp"), "//?\r\n");
}

TEST_F(OutputFiles, TwoRunsCarryTheFirstForward) {
  StartFromBlank();
  const std::string decls = "_VERBD first;\n_VERBD second;\n";
  Sources(Run(decls, "_REG first seq ( 1 ret );\n"));
  StartTLanSystem();
  Sources(Run(decls, "_REG second seq ( 2 ret );\n"));
  StartTLanSystem();
  std::string out = File("TrOut.cpp");
  for (const char* part : {"extern DB sf", "DB sf", " if(v=="}) {
    std::string a = std::string(part) + Code("first"), b = std::string(part) + Code("second");
    ASSERT_NE(out.find(a), std::string::npos) << part << out;
    EXPECT_LT(out.find(a), out.find(b)) << part;
  }
  EXPECT_EQ(Count(out, "//EB"), 1u);
  EXPECT_EQ(Count(out, "//VB"), 1u);
  EXPECT_EQ(Count(out, "//JB"), 1u);
  EXPECT_EQ(Count(out, "?"), 1u);
}

TEST_F(OutputFiles, AFunctionDefinedTwiceKeepsItsFirstDefinition) {
  StartFromBlank();
  Sources(Run("_VERBD twice;\n", "_REG twice seq ( 1 ret );\n_REG twice seq ( 2 ret );\n"));
  StartTLanSystem();
  std::string out = File("TrOut.cpp");
  EXPECT_EQ(Count(out, "\nDB sf" + Code("twice") + "()"), 1u) << out;
  EXPECT_EQ(Count(out, Line("twice", 0)), 1u);
  EXPECT_TRUE(Drawn("sErDuplFunc "));
  // and once more in a later run over the same output
  gTextLog.clear();
  StartTLanSystem();
  out = File("TrOut.cpp");
  EXPECT_EQ(Count(out, "\nDB sf" + Code("twice") + "()"), 1u) << out;
  EXPECT_TRUE(Drawn("sErDuplFunc "));
}

// What the close would write needs the earlier output whole: without it, or
// without room for the new files, every output stays as it was.
TEST_F(OutputFiles, FailuresLeaveTheOutputAsItWas) {
  struct Case {
    const char* name;
    const char* trOut;  // nullptr: no "TrOut.cpp"
    bool blockTemp;     // "TrOut.cpp.tmp" cannot be made
    const char* message;
  };
  const std::string blank = (WriteBlankSet(), File("TrOutB.cpp"));
  const Case kCases[] = {
      {"missing", nullptr, false, "sErOpen2 "},
      {"no markers", "int x;\r\n//?", false, "sErTrOutNoMark "},
      {"no end mark", "//EB\r\n//EE\r\n//JB\r\n//JE\r\n", false, "sErTrOutNoEnd "},
      {"cannot replace", blank.c_str(), true, "sErOpen31 "},
  };
  for (const Case& c : kCases) {
    fs::remove_all("TrOut.cpp.tmp");
    fs::remove("TrOut.cpp");
    if (c.trOut) WriteFileBytes("TrOut.cpp", c.trOut);
    if (c.blockTemp) fs::create_directory("TrOut.cpp.tmp");
    Sources(Run("_VERBD f;\n", "_REG f seq ( 1 ret );\n"));
    gTextLog.clear();
    StartTLanSystem();
    EXPECT_TRUE(Drawn(c.message)) << c.name;
    if (c.trOut) EXPECT_EQ(File("TrOut.cpp"), c.trOut) << c.name;
    else EXPECT_FALSE(fs::exists("TrOut.cpp")) << c.name;
  }
  fs::remove_all("TrOut.cpp.tmp");
  // A folder under the name is no earlier output: refused as a missing one,
  // and left where it is.
  fs::remove("TrOut.cpp");
  fs::create_directory("TrOut.cpp");
  gTextLog.clear();
  StartTLanSystem();
  EXPECT_TRUE(Drawn("sErOpen2 "));
  EXPECT_TRUE(fs::is_directory("TrOut.cpp"));
  fs::remove_all("TrOut.cpp");
}

TEST_F(OutputFiles, AnOverflowingBufferKeepsTheOutput) {
  StartFromBlank();
  const std::string before = File("TrOut.cpp");
  OpenTranslatorFiles();
  BufText(SBf0, std::string(400000, 'x').c_str());
  EXPECT_TRUE(Drawn("sErOvrSBf0"));
  CloseTranslatorFiles();
  EXPECT_TRUE(Drawn("sErOvrSBf.OutputKept "));
  EXPECT_EQ(File("TrOut.cpp"), before);
}

TEST_F(OutputFiles, BuffersCutRefuseAndBreakLinesAtTheirLimits) {
  BufClear(SBf3);
  BufText(SBf3, std::string(99998, 'a').c_str());
  EXPECT_EQ(BufContents(SBf3).size(), 99998u);
  BufNewLine(SBf3);
  EXPECT_TRUE(Drawn("sErSBf3CR"));
  EXPECT_EQ(BufContents(SBf3).size(), 99998u);
  BufText(SBf3, "bc");
  EXPECT_TRUE(Drawn("sErOvrSBf3"));
  EXPECT_EQ(BufContents(SBf3).size(), 99999u) << "cut to the last byte";
  EXPECT_EQ(BufContents(SBf3).back(), 'b');
  gTextLog.clear();
  BufText(SBf3, "d");
  EXPECT_TRUE(Drawn("sErSBf3"));
  EXPECT_EQ(BufContents(SBf3).size(), 99999u);
  // a line breaks from column 30 on
  BufClear(SBf2);
  BufText(SBf2, std::string(29, 'a').c_str());
  BufNewLineIfLong(SBf2);
  EXPECT_EQ(BufContents(SBf2).size(), 29u);
  BufChar(SBf2, 'b');
  BufNewLineIfLong(SBf2);
  EXPECT_EQ(BufContents(SBf2).substr(29), "b\r\n");
  BufClear(SBf2);
  BufClear(SBf3);
}

// ---------------------------------------------------------------------------
// Multi-file mode.

TEST_F(OutputFiles, IncludeListAndStaticDeclarations) {
  BufClear(SBf0);
  WriteIncludeList(1, 2);
  EXPECT_EQ(BufContents(SBf0),
            "#include \"TrOutExt.h\"\r\n#include \"TrOut1NonExt.h\"\r\n#include \"TrOut2Ext.h\"\r\n");
  BufClear(SBf0);
  WriteIncludeList(4, 2);
  EXPECT_TRUE(Drawn("sErWEx "));
  EXPECT_EQ(BufContents(SBf0), "");
  WriteStaticDecls(false, 5, 5);
  EXPECT_EQ(BufContents(SBf0), "DB ;");
  BufClear(SBf0);
  WriteStaticDecls(true, 5, 8);
  EXPECT_EQ(BufContents(SBf0), "extern DB x6,x7,x8;");
  BufClear(SBf0);
}

TEST_F(OutputFiles, MultiFileRunsShareTheDispatcher) {
  StartFromBlankMulti();
  const std::string decls = "_VERBD a1;\n_VERBD b1;\n";
  Sources(Decls() + decls + "_MULTIFILE F1 F2;\n_TRANSLATERON;\n_REG a1 seq ( 7 ret );\n_TRANSLATEROFF;\n//^^");
  StartTLanSystem();
  std::string out1 = File("TrOut1.cpp");
  EXPECT_EQ(out1.rfind("#include \"stdafx.h\"\r\n#include \"Trn2.h\"\r\n#include \"TrOutExt.h\"\r\n"
                       "#include \"TrOut1NonExt.h\"\r\n#include \"TrOut2Ext.h\"\r\n",
                       0),
            0u)
      << out1;
  EXPECT_TRUE(Has(out1, "DB sf" + Code("a1") + "()"));
  EXPECT_EQ(out1.substr(out1.size() - 5), "\r\n//?");
  std::string non = File("TrOut1NonExt.h"), ext = File("TrOut1Ext.h");
  EXPECT_TRUE(Has(non, "extern DB sf" + Code("a1") + "();")) << non;
  EXPECT_TRUE(Has(non, "DB x1;")) << non;
  EXPECT_TRUE(Has(ext, "extern DB x1;")) << ext;
  EXPECT_EQ(File("TrVarex.cpp"), File("TrVarexB.cpp")) << "a run without globals leaves the exchange";
  // a second reading for output file 2 keeps the first run's line first
  Sources(Decls() + decls + "_MULTIFILE F2 F2;\n_TRANSLATERON;\n_REG b1 seq ( gv varex ) ( gv ret );\n"
                            "_TRANSLATEROFF;\n//^^");
  StartTLanSystem();
  std::string jump = File("TrJump.cpp");
  size_t a = jump.find(Line("a1", 0)), b = jump.find(Line("b1", 0));
  ASSERT_NE(a, std::string::npos) << jump;
  ASSERT_NE(b, std::string::npos) << jump;
  EXPECT_LT(a, b);
  EXPECT_TRUE(Has(jump, "{DB d;//JB"));
  EXPECT_TRUE(EndsWith(jump, "\r\n//JE\r\n d=0.0;return(d);\r\n}\r\n//?"));
  EXPECT_EQ(Count(jump, "?"), 1u);
  std::string varex = File("TrVarex.cpp");
  EXPECT_TRUE(Has(varex, "void sVx2VarStrAll(UL Sw)\r\n{UL s;s=Sw;\r\n x")) << varex;
  EXPECT_TRUE(Has(varex, "//gv\r\n return;\r\n}\r\n//?\r\n")) << varex;
  EXPECT_TRUE(Has(File("TrOut2NonExt.h"), "DB x1;")) << "the statics of the reading";
}

TEST_F(OutputFiles, AMultiFileRunWithoutItsDispatcherKeepsTheOutputAndWritesTheBlanks) {
  Sources(Decls() + "_VERBD d1;\n_MULTIFILE F0 F0;\n_TRANSLATERON;\n_REG d1 seq ( 1 ret );\n_TRANSLATEROFF;\n//^^");
  StartTLanSystem();
  EXPECT_TRUE(Drawn("sErOpen12 "));
  EXPECT_FALSE(fs::exists("TrOut.cpp"));
  EXPECT_FALSE(fs::exists("TrJump.cpp"));
  EXPECT_TRUE(Has(File("TrJumpB.cpp"), "{DB d;//JB")) << "the next run can start from the blank";
}

TEST_F(OutputFiles, AnOutputFileNumberOfFourWritesNothing) {
  StartFromBlankMulti();
  Sources(Decls() + "_VERBD c1;\n_MULTIFILE F4 F0;\n_TRANSLATERON;\n_REG c1 seq ( 1 ret );\n_TRANSLATEROFF;\n//^^");
  const std::string jump = File("TrJump.cpp");
  StartTLanSystem();
  EXPECT_TRUE(Drawn("sErMgMF "));
  EXPECT_EQ(File("TrJump.cpp"), jump);
  EXPECT_FALSE(fs::exists("TrOut.cpp"));
}

}  // namespace outputfiles_test
