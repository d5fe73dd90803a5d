// Compiled words: start-up, appended words, store and trace helpers.
//
// Each word is declared here as double sf<verb code>(double, ...), one
// parameter per TLan argument; its entry stands in table.cpp.
#pragma once

#include "compiled/compiled.h"

extern const CompiledSection SecStartup;

// Ring value stores, mark tests and the absolute value (ring_values.cpp).
double sf19567(double v1, double v2, double v3);  // store (a, b, v) for every element of ring c
double sf19574(double v1, double v2, double v3);  // the same through a numeric copy of the ring
double sf19313(double v1);                        // mark test of 108587
double sf19151(double v1);                        // mark test of 112159
double sf19702(double v1);                        // absolute-value shape
