// Compiled words: scripted demonstrations of the re-linking section.
//
// Each word is declared here as double sf<verb code>(double, ...), one
// parameter per TLan argument; its entry stands in table.cpp.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecRelinkingDemos;
extern const CompiledPending PendRelinkingDemos;

// Every word of the section, in table order.
double sf65492(double v1, double v2, double v3, double v4);
double sf64110();
double sf64728();
double sf64035();
double sf65136();
double sf61629();
double sf60414(double v1, double v2, double v3, double v4, double v5);
double sf60729(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8);
double sf60737(double v1, double v2, double v3, double v4, double v5);
double sf62060();
double sf62078();
double sf62070(double v1);
double sf62086(double v1);
double sf64705();
double sf64696();
double sf64686();
double sf64713();
double sf64738(double v1, double v2);
double sf64722(double v1);
double sf65283();
double sf80631();
double sf80614(double v1, double v2, double v3);
double sf65304();
double sf65472();
double sf64833();
double sf54269(double v1, double v2, double v3, double v4, double v5, double v6);
double sf60813(double v1, double v2);
double sf61850(double v1, double v2);
double sf80742(double v1, double v2, double v3, double v4, double v5, double v6);
double sf80756(double v1, double v2, double v3, double v4, double v5, double v6);
double sf65501();
double sf52031(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8);
double sf65518(double v1);
double sf64677();
double sf65430();
double sf65438();
double sf65447();
double sf65455();
double sf65546();
double sf65354();
double sf65363();
