// Texts of fixed tables kept in the source as UTF-8 and shown in code page 932.
#pragma once

// The code page 932 form of a text of a fixed table, converted on its first
// use and kept for the life of the program. The cache is keyed by the text's
// address, so only texts of static tables may be passed. A text that code
// page 932 cannot hold gives "" (the tables' tests show that none does);
// nullptr gives nullptr.
const char* Cp932Of(const char* utf8);
