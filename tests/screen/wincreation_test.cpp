// Creating a window when no icon place is left: the call gives 0 and leaves
// the window table, the z-order stack and the icon places as they were.
#include <cstring>

#include "screen/screen_fixture.h"

namespace wincreation_test {

struct WinCreation : WinDC {
  int stack[NZStack];
  int used[NIconPlaces];
  void Snapshot() {
    memcpy(stack, ZStack, sizeof stack);
    memcpy(used, IconPlaceUsed, sizeof used);
  }
  void ExpectUnchanged() {
    EXPECT_EQ(memcmp(stack, ZStack, sizeof stack), 0);
    EXPECT_EQ(memcmp(used, IconPlaceUsed, sizeof used), 0);
  }
  // Takes every icon place but the last n, for owners that are no windows.
  static void FillIconPlaces(int n) {
    for (int k = 0; k < NIconPlaces - n; k++) TakeIconPlace(100 + k);
  }
};

TEST_F(WinCreation, AWindowWithoutAnIconPlaceLeavesNothingBehind) {
  FillIconPlaces(0);
  Snapshot();
  for (int type : {1, 2, 5}) {
    EXPECT_EQ(GenWin(type, 0, 0, 0, 0, 0), 0) << type;
    ExpectUnchanged();
  }
  // The next window takes the lowest free number again, and a window that
  // needs no icon place is still made.
  const int menu = GenWin(3, 10, 10, 0, 3, 0);
  EXPECT_EQ(menu, 1);
  EXPECT_EQ(WinKind[menu], WkMenu);
}

// A graphic window with its text window: when the text window finds no icon
// place, neither is left, and the current graphic and text windows stay.
TEST_F(WinCreation, APairWithoutRoomForItsTextWindowIsNotMadeAtAll) {
  const int g = GenWin(1, 0, 0, 0, 0, 0);
  const int t = GenWin(2, 0, 0, 0, 0, 0);
  CurGWin = g;
  iWn1stTx = t;
  FillIconPlaces(3);  // two taken above: one place left
  Snapshot();
  EXPECT_EQ(GenWin(0, 0, 0, 5, 0, 0), 0);
  ExpectUnchanged();
  EXPECT_EQ(CurGWin, g);
  EXPECT_EQ(iWn1stTx, t);
  EXPECT_EQ(WinKind[3], 0);
  EXPECT_EQ(WinKind[4], 0);
  // With two places the pair is made.
  FreeIconPlace(100);
  const int tx = GenWin(0, 0, 0, 5, 0, 0);
  ASSERT_NE(tx, 0);
  EXPECT_EQ(iWn1stTx, tx);
  EXPECT_EQ(WinTxWin[CurGWin], tx);
  EXPECT_EQ(WinKind[CurGWin], WkGraphic);
}

}  // namespace wincreation_test
