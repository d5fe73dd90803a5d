// The generated files are real code: a fixture source with arithmetic,
// conditions, jumps and labels, store and query, lists, nested calls, a
// global of the variable exchange and a built-in verb without a run-time
// function is translated, and the build's compiler accepts the output with
// every warning an error.
#include <cstdlib>
#include <filesystem>

#include "translation_fixture.h"

#ifndef VORN_CXX
#define VORN_CXX "c++"
#endif

namespace generated_test {

namespace fs = std::filesystem;

struct Generated : TranslationTest {
  static std::string Fixture() {
    return Decls() +
           "_TVERBD fib;\n_LVERBD add3;\n_VERBD count;\n_VERBD facts;\n_VERBD lists;\n_TVERBD show;\n_VERBD total;\n"
           "_TRANSLATERON;\n"
           "_REG fib seq ( n varin ) ( n arg1 setq ) if ( n 2 LtReal ) then ( n ret )\n"
           "  else ( ( ( ( n 1 minus ) fib ) ( ( n 2 minus ) fib ) plus ) ret );\n"
           "_REG add3 seq ( ( ( arg1 arg2 plus ) arg3 plus ) ret );\n"
           "_REG count seq ( gCount varex ) ( i varin ) ( i 0 setq ) label L1 ( i ( i 1 plus ) setq )\n"
           "  if ( i 10 LtReal ) then ( goto L1 ) ( gCount ( gCount i plus ) setq ) ( gCount ret );\n"
           "_REG facts seq ( box colour red reg ) ( c varin ) ( c ( box colour q get ) setq )\n"
           "  ( box colour red del ) ( ( box colour q ask ) ret );\n"
           "_REG lists seq ( tmp llist ) ( arList glist ) ( 1 setif ) ( ( tmp exe ) ret );\n"
           "_REG show seq ( ( arg1 prnum ) ret );\n"
           "_REG total seq ( ( ( 3 fib ) ( 1 2 3 add3 ) plus ) ret );\n"
           "_TRANSLATEROFF;\n_SAVEBASE;\n//^^";
  }
  // Compiles the file with the build's compiler, syntax only; "" when it
  // compiles, else what the compiler said.
  static std::string Compile(const std::string& file) {
    std::string src = VORN_SOURCE_DIR;
    std::string cmd = std::string("\"") + VORN_CXX + "\" -std=c++20 -fsyntax-only -Wall -Werror " +
                      "-Wmissing-declarations -I\"" + src + "\" -I\"" + src + "/translator\" -I. " + file +
                      " > compile.log 2>&1";
    int rc = std::system(cmd.c_str());
    return rc == 0 ? std::string() : "exit " + std::to_string(rc) + ":\n" + File("compile.log");
  }
};

TEST_F(Generated, SingleFileOutputCompiles) {
  StartFromBlank();
  Sources(Fixture());
  StartTLanSystem();
  std::string out = File("TrOut.cpp");
  for (const char* w : {"fib", "add3", "count", "facts", "lists", "show", "total"})
    ASSERT_TRUE(Has(out, "\nDB sf" + Code(w) + "(")) << w << "\n" << out;
  EXPECT_TRUE(Has(out, "sCallDVerb(")) << "prnum goes through the interpreter";
  EXPECT_TRUE(Has(out, "goto l7b" + Code("L1") + ";"));
  EXPECT_TRUE(Has(out, "sf" + Code("fib") + "(")) << "fib calls itself by its code";
  EXPECT_FALSE(Drawn("sEr")) << Screen();
  EXPECT_EQ(Compile("TrOut.cpp"), "");
  const UL statics = TrStaticCount[0];
  ASSERT_GT(statics, 0u);
  // and a second run over it, from the store the first one saved, still compiles
  Sources("_LOADBASE;\n" + Decls() + "_TVERBD fib;\n_LVERBD add3;\n_VERBD count;\n_VERBD facts;\n_VERBD lists;\n_TVERBD show;\n"
                    "_VERBD total;\n_VERBD more;\n_TRANSLATERON;\n_REG more seq ( ( 2 fib ) ret );\n"
                    "_TRANSLATEROFF;\n//^^");
  StartTLanSystem();
  EXPECT_TRUE(Has(File("TrOut.cpp"), "\nDB sf" + Code("more") + "("));
  EXPECT_EQ(TrStaticCount[1], statics) << "the loaded store carries the count of statics";
  EXPECT_EQ(TrStaticCount[0], statics + 1) << "the new literal takes the next static";
  EXPECT_TRUE(Has(File("TrOut.cpp"), "x" + std::to_string(statics + 1) + "=oVC("));
  EXPECT_EQ(Compile("TrOut.cpp"), "");
}

TEST_F(Generated, MultiFileOutputCompiles) {
  StartFromBlankMulti();
  Sources(Decls() + "_MULTIFILE F0 F0;\n" + Fixture().substr(Decls().size()));
  StartTLanSystem();
  std::string varex = File("TrVarex.cpp");
  EXPECT_TRUE(Has(varex, "=sSV(s," + Code("gCount"))) << varex;
  EXPECT_FALSE(Drawn("sEr")) << Screen();
  EXPECT_EQ(Compile("TrOut.cpp"), "");
  EXPECT_EQ(Compile("TrJump.cpp"), "") << "the dispatcher with the exchange function";
}

TEST_F(Generated, TheBlankSkeletonsCompile) {
  StartFromBlankMulti();
  WriteBlankSet();
  for (const char* f : {"TrOutB.cpp", "TrJumpB.cpp", "TrVarexB.cpp"}) EXPECT_EQ(Compile(f), "") << f;
}

}  // namespace generated_test
