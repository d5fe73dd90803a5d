// The colours the tests look for in the framebuffer.
#pragma once

#include "platform/platform.h"

inline constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);
