// Help: the help message of a menu item, shown by a right click on the item,
// and the screen of ten general hints.
//
// A "|" in a help text starts a new line when the text is drawn, since every
// text begins with a blank and so is printed as corner text.
#include "menus/commandsteps.h"
#include "menus/menus.h"

#include <cstdio>
#include <string>

#include "menus/cp932text.h"
#include "screen/screen.h"
#include "settings/settings.h"
#include "store/store.h"

namespace help {

// The help of a menu item: its command number and its text in English and in
// Japanese, UTF-8 here and code page 932 when shown. Every menu line has a
// row, and so do the numbers that no menu shows but that user menus and
// one-key links may still carry (100, 118, 254, 428). Each line of a text
// between two "|" fits the 566-pixel message window at eight pixels a byte,
// the first after the " HelpMsg.id=" and the number, but for a few texts that
// have always read as they do (119, 151, 201, 512, 573), whose long lines the
// window cuts at its edge; each text leaves room for those 15 characters in a
// window text.
struct HelpRow {
  int id;
  const char* en;
  const char* ja;
};

constexpr HelpRow kHelp[] = {
    {100,
     " Change-InputMode",
     " 入力ﾓｰﾄﾞの変更"},
    {101,
     " LoadSave>:OpensTheMenuOfSavingAndLoading |TriplesFile(ohd.b,..),GeoFile(GeoDB.b,..),GeoMemory",
     " 読込.保存>:保存と読込のﾒﾆｭｰを開く |Trﾌｧｲﾙ(ohd.b,..),Gﾌｧｲﾙ(GeoDB.b,..),Gﾒﾓﾘ"},
    {102,
     " Action>:OpensTheMenuOfRunningFiles&Programs |JSIWs.txt,JTlanFile,TProg1-3,CProg1-3,JTriplesNew.txt",
     " 実行>:ﾌｧｲﾙとﾌﾟﾛｸﾞﾗﾑの実行ﾒﾆｭｰを開く |JSIWs.txt,JTlanﾌｧｲﾙ,TProg1-3,CProg1-3,JTriplesNew.txt"},
    {103,
     " SentenceInput:OpensTheSentenceWindow. |PickACandidateLine,CompleteIt,Enter(orExe)RunsIt. |cf.SentnIn2",
     " 文入力:文入力ｳｨﾝﾄﾞｳを開く. |候補行を選び,完成させ,Enter(またはExe)で実行. |cf.文入力2"},
    {104,
     " Disp>:OpensTheMenuOfViews |ViewCenter,ChangeView,Expand,Pan,Fit,X/Y/ZDraw,Windows",
     " 表示>:視線のﾒﾆｭｰを開く |視中心,視線変更,拡大縮小,ﾊﾟﾝ,ｵｰﾄｻｲｽﾞ,X/Y/Z描画,ｳｨﾝﾄﾞｳ"},
    {105,
     " GenRobot>:OpensTheMenuOfMakingBlocks&Robots |2DDraw,GenBlk,LocateBlk,BlockFile,RobotFile,BlksInRobot",
     " ﾛﾎﾞｯﾄ作成>:ﾌﾞﾛｯｸとﾛﾎﾞｯﾄの作成ﾒﾆｭｰを開く |2D描画,ﾌﾞﾛｯｸ作成,ﾌﾞﾛｯｸ配置,ﾌﾞﾛｯｸ/ﾛﾎﾞｯﾄﾌｧｲﾙ"},
    {108,
     " UserMenu>:OpensUserMenu1. |ItsLinesAreCommandsGivenByGiveUMenu. |UsrMenu2>,UsrMenu3>OpenTheOtherBoxes.",
     " ﾕｰｻﾞｰﾒﾆｭｰ>:ﾕｰｻﾞｰﾒﾆｭｰ1を開く. |行はUﾒﾆｭｰ追加で与えたｺﾏﾝﾄﾞ. |ﾕｰｻﾞﾒﾆｭｰ2>,3>で他のﾎﾞｯｸｽを開く."},
    {110,
     " Initialize:ChooseWhatIsSetBack |c(ComAcm),i(ntface),f(ig:AllBlocks),v(iews),d(ParamsOfDisp) |ThenKeyIn y(es)ToDoIt.",
     " 初期化:初期状態に戻す対象を選ぶ |c(ComAcm),i(ﾝﾀｰﾌｪｰｽ),f(全ﾌﾞﾛｯｸ),v(視線),d(表示ﾊﾟﾗﾒｰﾀ) |次にy(es)で実行."},
    {116,
     " UsrMenu2>:OpensUserMenu2.",
     " ﾕｰｻﾞﾒﾆｭｰ2>:ﾕｰｻﾞｰﾒﾆｭｰ2を開く."},
    {117,
     " UsrMenu3>:OpensUserMenu3.",
     " ﾕｰｻﾞﾒﾆｭｰ3>:ﾕｰｻﾞｰﾒﾆｭｰ3を開く."},
    {118,
     " Menu-ForRightClickOperation ",
     " 右ｸﾘｯｸ操作のためのﾒﾆｭｰ "},
    {119,
     " AddComand to UserMenu. |Bfrhand:(RightClickOnMenuLine or SentnceIn>TSenBox>SIW(LowestLine)>Help)|ItsCommandIsLocatedToUserMenu NeedReDisplayUserMenu |BoxNum:1(UMenu1),2,3 |LineNum:1,2,3,..OnceGoOutUMenu",
     " ﾕｰｻﾞｰﾒﾆｭｰにｺﾏﾝﾄﾞを追加 |前提:(ｺﾏﾝﾄﾞを右ｸﾘｯｸ または 文入力>TSenBox>SIW(LowestLine)>Help)|そのｺﾏﾝﾄﾞがﾕｰｻﾞｰﾒﾆｭｰに配置 ﾕｰｻﾞｰﾒﾆｭｰの再表示が必要|BoxNum:1(UMenu1),2,3 |LineNum:1,2,3,.. UMenuを1度出る"},
    {120,
     " SaveTriplesFile:TheCellStoreToFiles |ohd.b,otctp.b,etc. AsksKeyIn y(es)First.",
     " Trﾌｧｲﾙ保存:ｾﾙｽﾄｱをﾌｧｲﾙに保存 |ohd.b,otctp.b等. 先にy(es)の入力が必要."},
    {121,
     " LoadTriplesFile:TheCellStoreFromFiles |ohd.b,otctp.b,etc. AsksKeyIn y(es)First. |TheStoreInMemoryIsReplaced.",
     " Trﾌｧｲﾙ読込:ｾﾙｽﾄｱをﾌｧｲﾙから読込 |ohd.b,otctp.b等. 先にy(es)の入力が必要. |ﾒﾓﾘｰ内のｽﾄｱは置き換わる."},
    {122,
     " SaveVornGeoFile:InterfaceParameters&Blocks |ToFiles GeoDB.b,GeoHdr.b,etc. AsksKeyIn y(es)First.",
     " ｳﾞｫﾙGﾌｧｲﾙ保存:ｲﾝﾀｰﾌｪｰｽﾊﾟﾗﾒｰﾀとﾌﾞﾛｯｸ |をGeoDB.b,GeoHdr.b等に保存. 先にy(es)の入力."},
    {123,
     " LoadVornGeoFile:InterfaceParameters&Blocks |FromFiles GeoDB.b,GeoHdr.b,etc. AsksKeyIn y(es)First.",
     " ｳﾞｫﾙGﾌｧｲﾙ読込:ｲﾝﾀｰﾌｪｰｽﾊﾟﾗﾒｰﾀとﾌﾞﾛｯｸ |をGeoDB.b,GeoHdr.b等から読込. 先にy(es)の入力."},
    {124,
     " SaveGeoM:KeepTheBlocksInMemory. |LoadGeoM BringsThemBack. AsksKeyIn y(es)First.",
     " G.ﾒﾓﾘ保存:ﾌﾞﾛｯｸをﾒﾓﾘｰに保存. |G.ﾒﾓﾘ読込で戻す. 先にy(es)の入力が必要."},
    {125,
     " LoadGeoM:BringBackTheBlocksKeptBySaveGeoM. |AsksKeyIn y(es)First.",
     " G.ﾒﾓﾘ読込:G.ﾒﾓﾘ保存のﾌﾞﾛｯｸを戻す. |先にy(es)の入力が必要."},
    {126,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {127,
     " SvGeMTPb:KeepTheBlocksInMemoryAreaTPb. |(TLanVerb ncSaveTPbForGM) AsksKeyIn y(es)First.",
     " GM保存TPb:ﾌﾞﾛｯｸをﾒﾓﾘｰ領域TPbに保存. |(TLan動詞 ncSaveTPbForGM) 先にy(es)の入力."},
    {128,
     " LdGeMTPb:BringBackTheBlocksOfAreaTPb. |(TLanVerb ncRestoreTPbForGMWithArxV) |AsksKeyIn y(es)First.",
     " GM読込TPb:領域TPbのﾌﾞﾛｯｸを戻す. |(TLan動詞 ncRestoreTPbForGMWithArxV) |先にy(es)の入力が必要."},
    {129,
     " SvGeMSN:KeepTheBlocksInMemoryAreaSN. |(TLanVerb ncSaveSNForGM) AsksKeyIn y(es)First.",
     " GM保存SN:ﾌﾞﾛｯｸをﾒﾓﾘｰ領域SNに保存. |(TLan動詞 ncSaveSNForGM) 先にy(es)の入力."},
    {130,
     " LdGeMSN:BringBackTheBlocksOfAreaSN. |(TLanVerb ncRestoreSNForGMWithArxV) |AsksKeyIn y(es)First.",
     " GM読込SN:領域SNのﾌﾞﾛｯｸを戻す. |(TLan動詞 ncRestoreSNForGMWithArxV) |先にy(es)の入力が必要."},
    {140,
     " ViewCenterBlock:ClickABlock. |ItBecomesTheCenterOfTheView.",
     " 視中心ﾌﾞﾛｯｸ:ﾌﾞﾛｯｸをｸﾘｯｸ. |そのﾌﾞﾛｯｸが視線の中心になる."},
    {141,
     " ChangeView:ClickInTheCircleOnTheView. |TheEyeGoesToThatDirection(Distance8000). |TheCircleIsAroundTheViewCenter(cf.ViewCenBlk).",
     " 視線変更:画面の円の中をｸﾘｯｸ. |その方向(距離8000)から見る. |円の中心は視中心(cf.視中心ﾌﾞﾛｯｸ)."},
    {142,
     " OpenGraphicWindow |TwoToFourWindowsAreTiled. Max7. |NotWhileOneIsMinimized(RestoreItFirst).",
     " ｸﾞﾗﾌｨｯｸｳｨﾝﾄﾞｳを開く |2-4個は並べて表示. 最小化中は不可(先に戻す). 最大7個."},
    {143,
     " DispInBox:DragTheDiagonalOfABox. |TheBoxFillsTheWindow.",
     " 描画範囲:箱の対角線をﾄﾞﾗｯｸﾞ. |その箱がｳｨﾝﾄﾞｳ一杯に描かれる."},
    {144,
     " Expand:DragOnTheWindow. |TheScaleOfTheViewChanges.",
     " 拡大縮小:ｳｨﾝﾄﾞｳ上でﾄﾞﾗｯｸﾞ. |視線の縮尺が変わる."},
    {145,
     " Pan:DragOnTheWindow. |TheViewMovesWithTheMouse.",
     " ﾊﾟﾝ:ｳｨﾝﾄﾞｳ上でﾄﾞﾗｯｸﾞ. |視線がﾏｳｽと共に動く."},
    {146,
     " Fit:AllBlocksFitTheCurrentGraphicWindow.",
     " ｵｰﾄｻｲｽﾞ:全ﾌﾞﾛｯｸを今のｸﾞﾗﾌｨｯｸｳｨﾝﾄﾞｳに合わせる."},
    {147,
     " RotateViewBy30Degrees AroundTheLineOfSight.",
     " 視線の回りに30度回転して描画."},
    {148,
     " XDraw:ViewFromXAxis(+8000). |AgainFromTheMinusSide.",
     " X描画:X軸方向(+8000)から見る. |再度で反対側から."},
    {149,
     " YDraw:ViewFromYAxis(+8000,200Above). |AgainFromTheMinusSide.",
     " Y描画:Y軸方向(+8000,上200)から見る. |再度で反対側から."},
    {150,
     " ZDraw:ViewFromZAxis(+8000). |AgainFromTheMinusSide.",
     " Z描画:Z軸方向(+8000)から見る. |再度で反対側から."},
    {151,
     " ChangeViewAngle1 UpDownBy10Degrees But,MinMaxAngle88,-88Degrees | cf.ScrolMenu>ChangeView1(1KeyInput)",
     " 視角1変更 上下10度 最大最小88,-88度. 90-特異角. | cf.ｽｸﾛｰﾙﾒﾆｭｰ>視角1変更(ｷｰ入力可能)"},
    {152,
     " SaveLdViw>:OpensTheMenu SvViewInf,LdViewInf |(4SavingAreasForTheViewsOfAllWindows)",
     " 視線保存>:視線保存,視線再現のﾒﾆｭｰを開く |(全ｳｨﾝﾄﾞｳの視線の保存領域4個)"},
    {153,
     " SwDisp:SwitchesOfDisplay-ByOneKey |b(lk)s(Mesh)a(xis)2(DPoi)0(Standard) |h(idden)p(UseBitMap)r(ArrowSize)c(ArwColr)",
     " 表示Sw:1ｷｰで表示ｽｲｯﾁを変える |b(ﾌﾞﾛｯｸ)s(ﾒｯｼｭ)a(軸)2(2D点)0(標準) |h(隠面)p(ﾋﾞｯﾄﾏｯﾌﾟ)r(矢印ｻｲｽﾞ)c(矢印色)"},
    {154,
     " SwDispABC:DisplayOfRegistersABC-ByOneKey |b(lk)f(ace)l(ink)p(oi)v(ar)c(Vec)a(xis)0(Standard)",
     " ABC表示Sw:1ｷｰでABCﾚｼﾞｽﾀの表示を変える |b(ﾌﾞﾛｯｸ)f(面)l(辺)p(点)v(数)c(ﾍﾞｸﾄﾙ)a(軸)0(標準)"},
    {156,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {157,
     " ChangeViewAngle2 LeftRightBy10Degrees | cf.Abov2Dire:ChangesTheDirection",
     " 視角2変更 左右10度 | cf.方向変更:向きを変える"},
    {158,
     " ChangeTheDirectionOf ChngView1,ChangeVw2 (Up/Down)",
     " 視角1,2変更の向きを変える(上/下)"},
    {170,
     " LoadViewInf:RestoreTheViewsOfAllWindows |FromTheNextSavingArea(4Areas).",
     " 視線再現:全ｳｨﾝﾄﾞｳの視線を |次の保存領域(4個)から再現."},
    {171,
     " SaveViewInf:KeepTheViewsOfAllWindows |InTheNextSavingArea(4Areas).",
     " 視線保存:全ｳｨﾝﾄﾞｳの視線を |次の保存領域(4個)に保存."},
    {173,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {180,
     " DefABC>:OpensTheMenuOfRegistersA,B,C,.. |Blk,Face,Link,Poi,Var,Vec:ByHittingOrKeyIn",
     " ABC定義>:ﾚｼﾞｽﾀA,B,C,..のﾒﾆｭｰを開く |ﾌﾞﾛｯｸ,面,辺,点,数,ﾍﾞｸﾄﾙ:ﾋｯﾄまたはｷｰ入力で"},
    {181,
     " 2DDraw>:OpensTheMenuOfDrawingOnTheMeshPlane |Points,Lines,Circle -> GenBlk>MkColumn",
     " 2D描画>:ﾒｯｼｭ平面上の描画ﾒﾆｭｰを開く |点,線,円 -> ﾌﾞﾛｯｸ作成>柱体作成"},
    {182,
     " GenBlk>:OpensTheMenuOfMakingBlocks |Column,Table,Cone,Bool,ChangeBlk,CopiesOfBlkA",
     " ﾌﾞﾛｯｸ作成>:ﾌﾞﾛｯｸ作成のﾒﾆｭｰを開く |柱体,台形,錐,ﾌﾞｰﾘｱﾝ,ﾌﾞﾛｯｸ変更,BlkAのｺﾋﾟｰ"},
    {183,
     " LocateBlk>:OpensTheMenuOfLocatingRobots |Translate,Rotate,Junctions,Connect,Delete",
     " ﾌﾞﾛｯｸ配置>:ﾛﾎﾞｯﾄ配置のﾒﾆｭｰを開く |移動,回転,連結ﾃﾞｰﾀ,連結,消去"},
    {185,
     " AddBlkToFile:PutABlockOfTheScene |IntoTheBlockFiles(JAxis.b,JAction.b). |(SentenceWindow:Fill$Args,Exe)",
     " ﾌｧｲﾙへ:ｼｰﾝのﾌﾞﾛｯｸを |ﾌﾞﾛｯｸﾌｧｲﾙ(JAxis.b,JAction.b)に入れる. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {186,
     " LdBlkFrmFile:BringABlockOfTheBlockFiles |IntoTheScene(NewNameBL00001,..). |(SentenceWindow:Fill$Args,Exe)",
     " ﾌｧｲﾙから:ﾌﾞﾛｯｸﾌｧｲﾙのﾌﾞﾛｯｸを |ｼｰﾝに出す(新名BL00001,..). |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {187,
     " DelBlkInFile:TakeABlockOutOfTheBlockFiles. |(SentenceWindow:Fill$Args,Exe)",
     " ﾌｧ.ﾌﾞﾛ消去:ﾌﾞﾛｯｸﾌｧｲﾙからﾌﾞﾛｯｸを消去. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {188,
     " AddRobToFile:PutAWholeRobotOfTheScene |IntoTheBlockFiles(ActionNum>=3). |(SentenceWindow:Fill$Args,Exe)",
     " ﾛﾎﾞをﾌｧへ:ｼｰﾝのﾛﾎﾞｯﾄ全体を |ﾌﾞﾛｯｸﾌｧｲﾙに入れる(動作番号>=3). |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {189,
     " LdRobFrmFile:BringARobotOfTheBlockFiles |IntoTheScene(ActionNum>=3). |(SentenceWindow:Fill$Args,Exe)",
     " ﾛﾎﾞをﾌｧから:ﾌﾞﾛｯｸﾌｧｲﾙのﾛﾎﾞｯﾄを |ｼｰﾝに出す(動作番号>=3). |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {190,
     " DelRobInFile:TakeARobotOutOfTheBlockFiles. |(SentenceWindow:Fill$Args,Exe)",
     " ﾌｧ.ﾛﾎﾞ消去:ﾌﾞﾛｯｸﾌｧｲﾙからﾛﾎﾞｯﾄを消去. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {191,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {192,
     " ChngBlkRob:ExchangeABlockInARobot |ForAnotherBlock. |(SentenceWindow:Fill$Args,Exe)",
     " ﾌﾞﾛｯｸ交換:ﾛﾎﾞｯﾄ内のﾌﾞﾛｯｸを |別のﾌﾞﾛｯｸと交換. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {193,
     " imbedBlkRb:PutABlockIntoARobot |(ConnectedToABlockOfIt). |(SentenceWindow:Fill$Args,Exe)",
     " ﾌﾞﾛｯｸ埋込:ﾌﾞﾛｯｸをﾛﾎﾞｯﾄに入れる |(ﾛﾎﾞｯﾄのﾌﾞﾛｯｸに連結). |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {194,
     " DelBlkInRob:DeleteABlockOfARobot. |(SentenceWindow:Fill$Args,Exe)",
     " ﾌﾞﾛｯｸ消ﾛﾎﾞ:ﾛﾎﾞｯﾄのﾌﾞﾛｯｸを消去. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {196,
     " DelBlkIndp:DeleteABlockOfTheScene |(NotInARobot). |(SentenceWindow:Fill$Args,Exe)",
     " ﾌﾞﾛｯｸ消独:ｼｰﾝのﾌﾞﾛｯｸを消去 |(ﾛﾎﾞｯﾄ外). |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {197,
     " AddTipBlkRb:AddABlockAtATipOfARobot. |(SentenceWindow:Fill$Args,Exe)",
     " ﾌﾞﾛｯｸ追加:ﾛﾎﾞｯﾄの先端にﾌﾞﾛｯｸを追加. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {198,
     " ReDefBlk:DefineBlkA Again |KeepingItsAxis(Frame). |(SentenceWindow:Fill$Args,Exe)",
     " ﾌﾞﾛｸ再定義:BlkAを再定義 |軸(ﾌﾚｰﾑ)はそのまま. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {201,
     " GivePointToPoiRegisterA,B,C,.. ByDirectlyKeyInput:x y z",
     " 点ﾚｼﾞA,B,C,..に点を与える 直接ｷｰ入力:x y z"},
    {203,
     " HitBlk:ClickABlock. |KeyIn a,b,..=? ItGoesToBlkRegisterA,B,.. |EnterKey=a",
     " ﾌﾞﾛｯｸ指定:ﾌﾞﾛｯｸをｸﾘｯｸ. |a,b,..=? ﾌﾞﾛｯｸﾚｼﾞA,B,..に入る |Enterｷｰ=a"},
    {204,
     " HitFace:ClickAFace. |KeyIn a,b,..=? ItGoesToFaceRegisterA,B,.. |EnterKey=a",
     " 面指定:面をｸﾘｯｸ. |a,b,..=? 面ﾚｼﾞA,B,..に入る |Enterｷｰ=a"},
    {205,
     " HitLink:ClickALink. |KeyIn a,b,..=? ItGoesToLinkRegisterA,B,.. |EnterKey=a",
     " 辺指定:辺をｸﾘｯｸ. |a,b,..=? 辺ﾚｼﾞA,B,..に入る |Enterｷｰ=a"},
    {206,
     " HitPoi:ClickAPoint. |KeyIn a,b,..=? ItGoesToPoiRegisterA,B,.. |EnterKey=a cf.SizeHit",
     " 点指定:点をｸﾘｯｸ. |a,b,..=? 点ﾚｼﾞA,B,..に入る |Enterｷｰ=a cf.ﾋｯﾄ許容値"},
    {207,
     " Var:GiveANumberToNumRegisterA,B,.. |KeyIn a,b,.. orInt+Enter(1Enter=a) ThenTheNumber",
     " 数指定:数ﾚｼﾞA,B,..に数を与える |a,b,..または整数+Enter(1Enter=a) 次に数"},
    {208,
     " VecByXYZ:GiveAVectorToVecRegisterA,B,.. |ByDirectlyKeyInput:x y z",
     " ﾍﾞｸﾄﾙXYZ:ﾍﾞｸﾄﾙﾚｼﾞA,B,..にﾍﾞｸﾄﾙを与える |直接ｷｰ入力:x y z"},
    {210,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {212,
     " ClearRegisterA,B,C,..",
     " ﾚｼﾞｽﾀA,B,C,..を消去"},
    {213,
     " MouseArrowPointTollerance-InHittingPoi,Link.",
     " ﾏｳｽ矢印のﾋｯﾄ許容範囲(点,辺のﾋｯﾄ時)を与える"},
    {214,
     " SaveABC:KeepRegisters Poi,Link,Blk,Num,Face.",
     " ABC保存:ﾚｼﾞｽﾀ 点,辺,ﾌﾞﾛｯｸ,数,面 を保存."},
    {215,
     " ResmABC:BringBackTheRegistersKeptBySaveABC.",
     " ABC再現:ABC保存のﾚｼﾞｽﾀを戻す."},
    {216,
     " OtherABC>:OpensTheMenuOfMoreRegisterCommands |PoiAOnBC,PoiAXyz,PoiALcs,BlkAName,MoveABC",
     " 他ABC>:他のﾚｼﾞｽﾀｺﾏﾝﾄﾞのﾒﾆｭｰを開く |点A=BC先,点AXyz,点ALcs,ﾌﾞﾛｯｸA定義,ABC変更"},
    {217,
     " Axis:GiveTheJointAxisPointsOfABlock. |(SentenceWindow:Fill$Args,Exe)",
     " 関節軸:ﾌﾞﾛｯｸの関節軸の点を与える. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {220,
     " DefMeshPln:DefineTheMeshPlane(Origin,Directions) |ForDrawingPointsAndLines. |(SentenceWindow:Fill$Args,Exe)",
     " ﾒｯｼｭ面定義:ﾒｯｼｭ平面(原点,方向)を定義 |点と線の描画のため. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {221,
     " ContiLine:PickMeshPoints Continually. |TheyAreLinkedAsALine.  'e'=Stop",
     " 連続線追加:ﾒｯｼｭ上の点を連続してﾋｯﾄ. |点は線として連結.  'e'=終了"},
    {222,
     " DelPoi:PickMeshPointsToDelete Continually. |'e'=Stop",
     " 1点消去:消す点をﾒｯｼｭ上で連続してﾋｯﾄ. |'e'=終了"},
    {223,
     " AddPois:PickAPoint,ThenNewPoints |AreAddedAfterIt.  'e'=Stop",
     " 点s追加:点をﾋｯﾄ,その後に新しい点を |追加する.  'e'=終了"},
    {224,
     " Change-2DPoi HitExisting2DPoiOnMesh |i:increase d:decr p:DirectPlusNumb m:MinusNumb",
     " 2D点修正 ﾒｯｼｭ上の既存2D点をﾋｯﾄ |i:増加 d:減少 p:加数 m:減数"},
    {225,
     " SavePois:KeepThePointsOnTheMesh |InTemporalStoreArea 2,3,4. KeyIn AreaNum+EnterKey",
     " 点一時保存:ﾒｯｼｭ上の点を一時保存領域 |2,3,4に保存. 領域番号+Enterｷｰ"},
    {226,
     " LoadPois:BringBackThePoints |FromTemporalStoreArea 2,3,4. KeyIn AreaNum+EnterKey",
     " 点再現ﾛｰﾄﾞ:一時保存領域2,3,4から |点を戻す. 領域番号+Enterｷｰ"},
    {227,
     " ClearPois:DeleteAllPointsOnTheMeshPlane. |KeyIn y(es)+EnterKey ToDoIt.",
     " 点s-消去:ﾒｯｼｭ平面上の全点を消去. |y(es)+Enterｷｰで実行."},
    {229,
     " DefineMeshSize $N1 $N2:NumbOfGratings:ex.8 |GratingSize:OfOneGrating:ex.40  MarkSize:ex.4",
     " ﾒｯｼｭｻｲｽﾞ定義 $N1 $N2:格子数:ex.8 |格子ｻｲｽﾞ:ex.40  格子ﾏｰｸｻｲｽﾞ:ex.4"},
    {232,
     " SwDispMesh:DisplayTheMeshPlaneAndPoints OnOff. |KeyIn y(es)orn(o)+EnterKey",
     " ﾒｯｼｭ表示Sw:ﾒｯｼｭ平面と点の表示のｵﾝ/ｵﾌ. |y(es)またはn(o)+Enterｷｰ"},
    {235,
     " DrawCircleOnMeshPlane |X,YCen-FromMeshOriginPoi(DefMeshPln) |DegIncr:ex.30  R:Radius:ex.200 |ResultIsNotClosedCircleOK.",
     " ﾒｯｼｭ平面上に円を描く(点の連結) |中心X,Y-ﾒｯｼｭ原点(ﾒｯｼｭ定義)から |増分角(2点間):ex.30  R:半径:ex.200 |閉図形として描画されない->OK."},
    {236,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {240,
     " MkColumn:StandUpThe2DFigureOnTheMesh |AsAColumnBlock. Need:2DDraw>ContiLine |(SentenceWindow:Fill$Args,Exe)",
     " 柱体作成:ﾒｯｼｭ上の2D図形を柱体ﾌﾞﾛｯｸ |として立てる. 必要:2D描画>連続線追加 |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {241,
     " MakeTable:MakeA3DTable(Frustum)Block. |(SentenceWindow:Fill$Args,Exe)",
     " 3D台形:3D台形(錐台)ﾌﾞﾛｯｸを作る. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {242,
     " MakeCone:MakeA3DCone(Pyramid)Block. |(SentenceWindow:Fill$Args,Exe)",
     " 3D錘:3D錐(角錐)ﾌﾞﾛｯｸを作る. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {244,
     " BooleanOperationOn2Blks. UnderConstruction. |ThereIsABug:2Blks'2FacesOnSamePlane->ExtraLinks |SwNumber123:1(Minus),2(AND),3(OR)",
     " ﾌﾞｰﾘｱﾝ図形演算 工事中:2ﾌﾞﾛｯｸの2面が1つの平面上に|あると余計な辺が残る|Sw123:1(差),2(積),3(和)"},
    {252,
     " ChangeBlk>:OpensTheMenuOfChangingBlocks |Move,Enlarge,Names,BlkA/B/C,HDGroups",
     " ﾌﾞﾛｯｸ変更>:ﾌﾞﾛｯｸ変更のﾒﾆｭｰを開く |移動,拡大,名前,BlkA/B/C,HDｸﾞﾙｰﾌﾟ"},
    {253,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {254,
     " MakeTableTillPln:MakeA3DTableBlock |CutByAPlane. |(SentenceWindow:Fill$Args,Exe)",
     " 平面までの3D台形:平面で切った |3D台形ﾌﾞﾛｯｸを作る. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {256,
     " Copy BlkA with translation. |Need:(DefABC>)BlkA PoiA=VecA(TranslationVector)|VarB:HowManyCopiesAreMade.(DefABC>Var)|Atn:DoWithoutConfirmation   BlksAreRegisteredFormally.",
     " 平行移動で,BlkAをｺﾋﾟｰ. |必要:(ABC定義>)Blk(ﾌﾞﾛｯｸ)A 点A=VecA(移動ﾍﾞｸﾄﾙ)|数B(Aではなく):何個のｺﾋﾟｰを作るか.(ABC定義>数指定) |注意:確認ｽﾃｯﾌﾟなしに実行.　　Blkは正式登録される."},
    {257,
     " Copy BlkA with rotation. |Need:BlkA PoiA,PoiB(Axis) VarA:Degrees |VarB:HowManyCopiesAreMade.",
     " 回転で,BlkAをｺﾋﾟｰ. |必要:BlkA 点A,点B(軸) 数A:角度 |数B:ｺﾋﾟｰ数."},
    {258,
     " Mirror copy of BlkA. |Need:BlkA PoiA,PoiB,PoiC(MirrorPlane)",
     " BlkAの鏡像ｺﾋﾟｰ. |必要:BlkA 点A,点B,点C(鏡面)"},
    {263,
     " TranslateRobot:DragOnTheWindow. |BlkAAndItsRobotMoveByTheDrag. |Need:BlkA",
     " ﾛﾎﾞ移動:ｳｨﾝﾄﾞｳ上でﾄﾞﾗｯｸﾞ. |BlkAとそのﾛﾎﾞｯﾄがﾄﾞﾗｯｸﾞ分移動. |必要:BlkA"},
    {264,
     " RotateRobot:KeyIn AngDegree+EnterKey. |BlkAAndItsRobotTurnAroundPoiA-PoiB. |Need:BlkA PoiA,PoiB(Axis)",
     " ﾛﾎﾞ回転:角度+Enterｷｰ. |BlkAとそのﾛﾎﾞｯﾄが点A-点Bの回りに回転. |必要:BlkA 点A,点B(軸)"},
    {267,
     " InfJunction:ShowTheJointDataOfABlock. |(SentenceWindow:Fill$Args,Exe)",
     " 連結ﾃﾞｰﾀ:ﾌﾞﾛｯｸの連結ﾃﾞｰﾀを表示. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {268,
     " Conct2Blks:ConnectTwoBlocks(Parent,Child). |(SentenceWindow:Fill$Args,Exe)",
     " 2ﾌﾞﾛｯｸ連結:2つのﾌﾞﾛｯｸ(親,子)を連結. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {269,
     " ConectRob:ConnectAllBlocksOfARobot. |(SentenceWindow:Fill$Args,Exe)",
     " 全連結:ﾛﾎﾞｯﾄの全ﾌﾞﾛｯｸを連結. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {271,
     " DelRobot:DeleteARobot(AllItsBlocks). |(SentenceWindow:Fill$Args,Exe)",
     " ﾛﾎﾞ消去:ﾛﾎﾞｯﾄ(全ﾌﾞﾛｯｸ)を消去. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {275,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {280,
     " DefBaloon:ThisLineRunsNoCommandYet.",
     " DefBaloon:この行のｺﾏﾝﾄﾞはまだありません."},
    {281,
     " CutBaloon:ThisLineRunsNoCommandYet.",
     " CutBaloon:この行のｺﾏﾝﾄﾞはまだありません."},
    {282,
     " ShowBaloon:ThisLineRunsNoCommandYet.",
     " ShowBaloon:この行のｺﾏﾝﾄﾞはまだありません."},
    {283,
     " DefMass:ThisLineRunsNoCommandYet.",
     " DefMass:この行のｺﾏﾝﾄﾞはまだありません."},
    {284,
     " CutMass:ThisLineRunsNoCommandYet.",
     " CutMass:この行のｺﾏﾝﾄﾞはまだありません."},
    {285,
     " ShowMass:ThisLineRunsNoCommandYet.",
     " ShowMass:この行のｺﾏﾝﾄﾞはまだありません."},
    {286,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {360,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {363,
     " DoSenFile:RunTheSentencesOfFile JSIWs.txt |OneAfterAnother. cf.SentenceWindow>ToFile",
     " Senﾌｧｲﾙ実:ﾌｧｲﾙJSIWs.txtの文を順に実行. |cf.文入力ｳｨﾝﾄﾞｳ>ToFile"},
    {367,
     " DoJTlanFile:RunATLanSourceFile. |(SentenceWindow:Fill$Args,Exe)",
     " JTlanﾌｧ実行:TLanｿｰｽﾌｧｲﾙを実行. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {371,
     " DoTProg1:RunTheTLanVerb ncTProg1. |Need:ncTProg1 DefinedInTheTLanSources.",
     " TProg1実行:TLan動詞ncTProg1を実行. |必要:TLanｿｰｽにncTProg1の定義."},
    {372,
     " DoTProg2:RunTheTLanVerb ncTProg2. |Need:ncTProg2 DefinedInTheTLanSources.",
     " TProg2実行:TLan動詞ncTProg2を実行. |必要:TLanｿｰｽにncTProg2の定義."},
    {373,
     " DoTProg3:RunTheTLanVerb ncTProg3. |Need:ncTProg3 DefinedInTheTLanSources.",
     " TProg3実行:TLan動詞ncTProg3を実行. |必要:TLanｿｰｽにncTProg3の定義."},
    {374,
     " DoCProg1:RunTheUserCProgram 1(iCProg1).",
     " CProg1実行:ﾕｰｻﾞｰCﾌﾟﾛｸﾞﾗﾑ1(iCProg1)を実行."},
    {375,
     " DoCProg2:RunTheUserCProgram 2(iCProg2).",
     " CProg2実行:ﾕｰｻﾞｰCﾌﾟﾛｸﾞﾗﾑ2(iCProg2)を実行."},
    {376,
     " DoCProg3:RunTheUserCProgram 3(iCProg3).",
     " CProg3実行:ﾕｰｻﾞｰCﾌﾟﾛｸﾞﾗﾑ3(iCProg3)を実行."},
    {377,
     " DoJTriNwFile:ReplayTheTriplesOfFile |JTriplesNew.txt IntoTheStore.",
     " JTriNﾌｧ実行:ﾌｧｲﾙJTriplesNew.txtの |ﾄﾘﾌﾟﾙをｽﾄｱに再現."},
    {400,
     " BlkFaceLink:DisplayOfBlk,Face,Link |KeyIn b(lk),2(blk2),a(blkAbc),f(aceAbc),l(inkAbc),s(tnAll)",
     " BlkFaceLink:ﾌﾞﾛｯｸ,面,辺の表示 |b(ﾌﾞﾛｯｸ),2(ﾌﾞﾛｯｸ2),a(BlkAbc),f(面Abc),l(辺Abc),s(標準)"},
    {401,
     " PoiVecAxis:DisplayOfPoi,Vec,Axis |KeyIn p(oiAbc),v(ecAbc),a(xis),t(Axis2),s(tnAll)",
     " PoiVecAxis:点,ﾍﾞｸﾄﾙ,軸の表示 |p(点Abc),v(ﾍﾞｸﾄﾙAbc),a(軸),t(軸2),s(標準)"},
    {402,
     " BlnMasMesh:DisplayOfBaloon,Mass,Mesh |KeyIn b(ln),m(ass),e(Mesh),w(PoiWk),s(tnAll)",
     " BlnMasMesh:ﾊﾞﾙｰﾝ,質量,ﾒｯｼｭの表示 |b(ﾊﾞﾙｰﾝ),m(質量),e(ﾒｯｼｭ),w(作業点),s(標準)"},
    {403,
     " ShowParamsForDisp:ShowTheParametersOfDisplay.",
     " ShowParamsForDisp:表示ﾊﾟﾗﾒｰﾀを表示."},
    {404,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {420,
     " SaveUserMenuesToMemory SavingNum:1,2,..,10 |SavingNum:NumberToBeGivenToUMenues",
     " ﾕｰｻﾞｰﾒﾆｭｰをﾒﾓﾘｰに保存  保存番号:1,2,..,10"},
    {421,
     " LoadUserMenuesFromMemory SavingNum:1,2,..,10 |TheUserMenuesAreReplaced.",
     " ﾕｰｻﾞｰﾒﾆｭｰをﾒﾓﾘｰから再現  保存番号:1,2,..,10 |今のﾕｰｻﾞｰﾒﾆｭｰは置き換わる."},
    {422,
     " DelUMSave:EmptyASavingNumOfUserMenues |SavingNum:1,2,..,10 (0CannotBeEmptied)",
     " Uﾒﾆｭ非保存:ﾕｰｻﾞｰﾒﾆｭｰの保存番号を空にする |保存番号:1,2,..,10 (0は不可)"},
    {423,
     " ClearUserMenues:AllLinesOfTheUserMenuBoxes |AreCleared.",
     " Uﾒﾆｭｰ消去:ﾕｰｻﾞｰﾒﾆｭｰﾎﾞｯｸｽの全行を |消去."},
    {424,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {425,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {426,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {427,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {428,
     " 428:NoSentenceIsGivenToThisNumberYet.",
     " 428:この番号の文はまだありません."},
    {440,
     " DispState:OpensTheStatusTextWindow |(Switches,Registers,CellsInUse)",
     " 状態表示:状態表示ｳｨﾝﾄﾞｳを開く |(ｽｲｯﾁ,ﾚｼﾞｽﾀ,使用ｾﾙ数)"},
    {500,
     " Others>:OpensTheMenuOfOtherCommands |FAM,Array,ColorBar,ClickCommands,AngDegree",
     " その他>:その他のｺﾏﾝﾄﾞのﾒﾆｭｰを開く |FAM,Array,ColorBar,ｸﾘｯｸｺﾏﾝﾄﾞ,回転角度"},
    {501,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {502,
     " RephAtrVal:RephraseTheValueOfAnAttribute. |(SentenceWindow:Fill$Args,Exe)",
     " RephAtrVal:属性値の言い換え. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {503,
     " FAM>:OpensTheMenuOfMotionRecording |(FAMFile JFAM2.txt,Scenes)",
     " FAM>:動作記録のﾒﾆｭｰを開く |(FAMﾌｧｲﾙ JFAM2.txt,ｼｰﾝ)"},
    {505,
     " Array>:OpensTheMenuOfTheArraysOfBlocks |arxSbjs,arxObjs,arxAdjsObsv,arxAdjs",
     " Array>:ﾌﾞﾛｯｸの配列のﾒﾆｭｰを開く |arxSbjs,arxObjs,arxAdjsObsv,arxAdjs"},
    {506,
     " KeepMousePushing(Left)->DisplayLongTime. |Number is PenNumber.",
     " 押し続ける(ﾏｳｽ左)と長時間表示 |数字はﾍﾟﾝ番号"},
    {507,
     " ClkRotBlkA:ClickAPoint. BlkATurnsToIt. |HitPointDepthFromScreen=BlkA'sAxisOrigin. |Need:BlkA",
     " ｸﾘｸ回転BA:点をｸﾘｯｸ. BlkAがその方向に回転. |ﾋｯﾄ点の奥行き=BlkAの軸原点. |必要:BlkA"},
    {508,
     " ClickPoiA:ClickAPoint. ItBecomesPoiA. |HitPointDepthFromScreen=BlkA'sAxisOrigin. |Need:BlkA",
     " ｸﾘｯｸPoiA:点をｸﾘｯｸ. それが点Aになる. |ﾋｯﾄ点の奥行き=BlkAの軸原点. |必要:BlkA"},
    {509,
     " ClkTrnsBA:ClickAPoint. BlkAMovesThere. |HitPointDepthFromScreen=BlkA'sAxisOrigin. |Need:BlkA",
     " ｸﾘｸ移動BA:点をｸﾘｯｸ. BlkAがそこに移動. |ﾋｯﾄ点の奥行き=BlkAの軸原点. |必要:BlkA"},
    {510,
     " RotHoliBA:TurnBlkA Horizontally |(AroundTheVerticalAxis). Need:BlkA",
     " 水平回BlkA:BlkAを水平に回転 |(鉛直軸の回り). 必要:BlkA"},
    {511,
     " AngDegree:StepTheRotationAngle |1,5,15,30,90,-1,-5,-15,-30,-90",
     " 回転角度:回転角を変える |1,5,15,30,90,-1,-5,-15,-30,-90"},
    {512,
     " Put here any sentence to be executed.|Need:Sentence must be in TlrphrsSA.txt. cf.JSIWs.txt ex.'SerV RB1 cBranch'|,'Make cBlkAA size 400 600 800 type 1','Put cBlkAA at 4000 -2100 4000'|,'Set obstacles to arxObjs','PoiA xyz is 4000 -2100 4000'|,'Carry cBlkAA onto cBlkBB','Go to PoiA'|(Danger)ThereAreFuncsWhichHaveNot-CheckArguments.",
     " 任意の文を入力して実行. 必要:TlrphrsSA.txtに文がある.|cf.JSIWs.txt ex.'SerV RB1 cBranch','Make cBlkAA size 400 600 800 type 1'|,'Put cBlkAA at 4000 -2100 4000','Set obstacles to arxObjs'|,'PoiA xyz is 4000 -2100 4000','Carry cBlkAA onto cBlkBB','Go to PoiA'|(要注意)まだ,引数ﾁｪｯｸを与えていないものが,文入力の関数に多くあります."},
    {513,
     " NwBlNmNum:GiveTheNumberOfTheNextNewBlockName |ex.4->BL00004 |(SentenceWindow:Fill$Args,Exe)",
     " 新ﾌﾞﾛ名番:次の新ﾌﾞﾛｯｸ名の番号を与える |ex.4->BL00004 |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {523,
     " TrnsXPosi:MoveBlkA AlongX. |(SentenceWindow:Fill$Args,Exe)",
     " X移動:BlkAをX方向に移動. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {524,
     " EnlargeX:EnlargeBlkA AlongX. |(SentenceWindow:Fill$Args,Exe)",
     " X拡大:BlkAをX方向に拡大. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {525,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {526,
     " ChngeBlNam:ChangeTheNameOfABlock. |(SentenceWindow:Fill$Args,Exe)",
     " ﾌﾞﾛ名変更:ﾌﾞﾛｯｸ名を変更. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {527,
     " GiveBlkA-ByKeyInput $BlkName     ",
     " BlkAをｷｰ入力 $BlkName     "},
    {528,
     " GiveBlkB-ByKeyInput $BlkName     ",
     " BlkBをｷｰ入力 $BlkName     "},
    {529,
     " GiveBlkC-ByKeyInput $BlkName     ",
     " BlkCをｷｰ入力 $BlkName     "},
    {530,
     " RegBlkGrp:RegisterAGroupOfBlocks |UnderAHeadBlock(HDGrp). |(SentenceWindow:Fill$Args,Exe)",
     " HDGrp登録:ﾌﾞﾛｯｸのｸﾞﾙｰﾌﾟを |先頭ﾌﾞﾛｯｸ(HDGrp)の下に登録. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {531,
     " ShwBlkGrp:ShowTheBlocksOfAGroup(HDGrp). |(SentenceWindow:Fill$Args,Exe)",
     " HDGrp表示:ｸﾞﾙｰﾌﾟ(HDGrp)のﾌﾞﾛｯｸを表示. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {532,
     " (EmptyLine)NoCommand.",
     " (空行)ｺﾏﾝﾄﾞなし."},
    {540,
     " ChngeAbov:MoveACommandLineOfTheUserMenu |ToAnotherLine. |(SentenceWindow:Fill$Args,Exe)",
     " 行変更:ﾕｰｻﾞｰﾒﾆｭｰのｺﾏﾝﾄﾞ行を |別の行に移す. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {541,
     " Del1Above:DeleteACommandLineOfTheUserMenu. |(SentenceWindow:Fill$Args,Exe)",
     " 行消去:ﾕｰｻﾞｰﾒﾆｭｰのｺﾏﾝﾄﾞ行を消去. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {542,
     " ToggleBigMenu:TheWideMenuOn/Off.",
     " 大ﾒﾆｭｰ切替:幅広ﾒﾆｭｰのｵﾝ/ｵﾌ."},
    {550,
     " Clear file JFAM2.txt(becomes vacant)　|Atn!!:DoWithoutConfirmation. |Bfrhand,PlsMakeBackUpFile(JFAM2.txt))!!",
     " ﾌｧｲﾙJFAM2.txtを初期化(空(ｶﾗ)にする)　|注意!!:確認なしで直接実行される.|前もって,ﾌｧｲﾙJFAM2.txtのﾊﾞｯｸｱｯﾌﾟを作っておいてください."},
    {551,
     " FAMName:GiveTheNameOfTheMotionToBeRecorded |(FAMName)InFile JFAM2.txt. |(SentenceWindow:Fill$Args,Exe)",
     " FAMName:記録する動作の名前(FAMName)を与える |ﾌｧｲﾙJFAM2.txt. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {552,
     " DefFAMStrt:DefineTheStartPostureOfAMotion. |(SentenceWindow:Fill$Args,Exe)",
     " FMｽﾀｰﾄ定義:動作の開始姿勢を定義. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {554,
     " FAMTime:GiveTheTimeOfTheNextMotionStep. |(SentenceWindow:Fill$Args,Exe)",
     " FAMTime:次の動作ｽﾃｯﾌﾟの時間を与える. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {555,
     " GoFMStBM:GoToTheStartPostureBM. |(SentenceWindow:Fill$Args,Exe)",
     " FMStBMへ:開始姿勢BMに行く. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {556,
     " GoFMStFC:GoToTheStartPostureFC. |(SentenceWindow:Fill$Args,Exe)",
     " FAMStFCへ:開始姿勢FCに行く. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {558,
     " FMNmTmp0:TheActiveMotionName(FAMName) |IsPutAside. NothingIsRecorded. cf.FMNmActv",
     " FMN無効化:有効な動作名(FAMName)を |一時外す. 記録されない. cf.FMN有効化"},
    {559,
     " FMNmActv:TheMotionNamePutAsideByFMNmTmp0 |BecomesActiveAgain.",
     " FMN有効化:FMN無効化で外した動作名を |再び有効にする."},
    {562,
     " GoFAMStrt:GoToTheStartPostureOfAMotion. |(SentenceWindow:Fill$Args,Exe)",
     " FAMStrtへ:動作の開始姿勢に行く. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {564,
     " DoFAM:RunAMotionOfFile JFAM2.txt. |(SentenceWindow:Fill$Args,Exe)",
     " FAM実行:ﾌｧｲﾙJFAM2.txtの動作を実行. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {566,
     " SaveGeo:KeepTheScene(Blocks)InMemory. |cf.LoadGeo",
     " ｼｰﾝ保存:ｼｰﾝ(ﾌﾞﾛｯｸ)をﾒﾓﾘｰに保存. |cf.ｼｰﾝ再生"},
    {567,
     " LoadGeo:BringBackTheSceneKeptBySaveGeo.",
     " ｼｰﾝ再生:ｼｰﾝ保存のｼｰﾝを戻す."},
    {570,
     " AddDraw:AddADrawingLineToFile JFAM2.txt. |Need:AnActiveFAMName",
     " 表示追加:ﾌｧｲﾙJFAM2.txtに描画行を追加. |必要:有効なFAMName"},
    {571,
     " AdCamera:AddTheCameraLocationToFile JFAM2.txt. |Need:AnActiveFAMName",
     " ｶﾒﾗ追加:ﾌｧｲﾙJFAM2.txtにｶﾒﾗ位置を追加. |必要:有効なFAMName"},
    {572,
     " AddCmnt:AddACommentToFile JFAM2.txt. |(SentenceWindow:Fill$Args,Exe)",
     " ｺﾒﾝﾄ追加:ﾌｧｲﾙJFAM2.txtにｺﾒﾝﾄを追加. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {573,
     " Add timer(about 0.5 second) JFAM2.txt.  DelayTimeForDisplay.",
     " JFAM2.txt にﾀｲﾏｰ(約0.5秒)を追加する. 表示用遅延時間."},
    {574,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {580,
     " ScrlMenu:OpensTheScrollMenu(Board). |h-Key(Hit3Times!)->HelpMessage",
     " ｽｸﾛｰﾙﾒﾆｭｰ:ｽｸﾛｰﾙﾒﾆｭｰ(ﾎﾞｰﾄﾞ)を開く. |h-ｷｰ(3回ﾋｯﾄ!)->ﾍﾙﾌﾟﾒｯｾｰｼﾞ"},
    {581,
     " KeepMousePushing(Left)->DisplayLongTime.",
     " 押し続ける(ﾏｳｽ左)と長時間表示"},
    {582,
     " PrimActn>:OpensTheMenuOfPrimitiveActions |RotateBlk,TranslateRobot,RotateRobot",
     " 原始動作>:原始動作のﾒﾆｭｰを開く |ﾌﾞﾛｯｸ回転,ﾛﾎﾞｯﾄ移動,ﾛﾎﾞｯﾄ回転"},
    {583,
     " RotateBlk:TurnABlockDirectly. |(SentenceWindow:Fill$Args,Exe)",
     " ﾌﾞﾛｯｸ回転:ﾌﾞﾛｯｸを直接回転. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {584,
     " TranslateRobot:MoveARobot. |(SentenceWindow:Fill$Args,Exe)",
     " ﾛﾎﾞｯﾄ移動:ﾛﾎﾞｯﾄを移動. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {585,
     " RotateRobot:TurnARobot. |(SentenceWindow:Fill$Args,Exe)",
     " ﾛﾎﾞｯﾄ回転:ﾛﾎﾞｯﾄを回転. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {586,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {601,
     " PoiAOnBC:PoiA=ThePointOnLinePoiB-PoiC |AtADistanceFromPoiB. |(SentenceWindow:Fill$Args,Exe)",
     " 点A=BC先:点B-点Cの線上で点Bから |距離の点を点Aにする. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {602,
     " PAOnBCRat:PoiA=ThePointOnLinePoiB-PoiC |AtARatioFromPoiB. |(SentenceWindow:Fill$Args,Exe)",
     " 点A=BC先2:点B-点Cの線上で点Bから |比率の点を点Aにする. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {603,
     " PoiAXyz:GivePoiA x y z InWcs. |(SentenceWindow:Fill$Args,Exe)",
     " 点AXyz:点Aをx y z(Wcs)で与える. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {604,
     " PoiALcs:GivePoiA x y z InBlkA'sLcs. |(SentenceWindow:Fill$Args,Exe)",
     " 点ALcs:点AをBlkAのLcsのx y zで与える. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {605,
     " BlkAName:GiveBlkA ByABlockName. |(SentenceWindow:Fill$Args,Exe)",
     " ﾌﾞﾛｯｸA定義:ﾌﾞﾛｯｸ名でBlkAを与える. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {606,
     " MoveRegisterA,B,C,.. |(cNum,cPoi,cBlk,cFace,cLink) |(a,b,c,d,e,..)->(a,b,c,d,e,..) | ex.cPoi c b  c->b",
     " ﾚｼﾞA,B,C,..を移動 (cNum(数),cPoi(点),cBlk(ﾌﾞﾛｯｸ)|,cFace(面),cLink(辺)) |(a,b,c,d,e,..)->(a,b,c,d,e,..) | ex.cPoi c b  c->b"},
    {607,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
    {651,
     " ClrArxSbjs:EmptyTheArray arxSbjs(Subjects). |(SentenceWindow:Fill$Args,Exe)",
     " ClrArxSbjs:配列arxSbjs(主体)を空にする. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {652,
     " ClrArxObjs:EmptyTheArray arxObjs(Objects). |(SentenceWindow:Fill$Args,Exe)",
     " ClrArxObjs:配列arxObjs(対象)を空にする. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {653,
     " ClArAdjsOb:EmptyTheArray arxAdjsObsv. |(SentenceWindow:Fill$Args,Exe)",
     " ClArAdjsOb:配列arxAdjsObsvを空にする. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {654,
     " ClrArxAdjs:EmptyTheArray arxAdjs. |(SentenceWindow:Fill$Args,Exe)",
     " ClrArxAdjs:配列arxAdjsを空にする. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {655,
     " AddArxSbjs:AddABlockToTheArray arxSbjs. |(SentenceWindow:Fill$Args,Exe)",
     " AddArxSbjs:配列arxSbjsにﾌﾞﾛｯｸを追加. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {656,
     " AddArxObjs:AddABlockToTheArray arxObjs. |(SentenceWindow:Fill$Args,Exe)",
     " AddArxObjs:配列arxObjsにﾌﾞﾛｯｸを追加. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {657,
     " AdArAdjsOb:AddABlockToTheArray arxAdjsObsv. |(SentenceWindow:Fill$Args,Exe)",
     " AdArAdjsOb:配列arxAdjsObsvにﾌﾞﾛｯｸを追加. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {658,
     " AddArxAdjs:AddABlockToTheArray arxAdjs. |(SentenceWindow:Fill$Args,Exe)",
     " AddArxAdjs:配列arxAdjsにﾌﾞﾛｯｸを追加. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {659,
     " ShwArxSbjs:ShowTheBlocksOfTheArray arxSbjs. |(SentenceWindow:Fill$Args,Exe)",
     " ShwArxSbjs:配列arxSbjsのﾌﾞﾛｯｸを表示. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {660,
     " ShwArxObjs:ShowTheBlocksOfTheArray arxObjs. |(SentenceWindow:Fill$Args,Exe)",
     " ShwArxObjs:配列arxObjsのﾌﾞﾛｯｸを表示. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {661,
     " ShArAdjsOb:ShowTheBlocksOfTheArray arxAdjsObsv. |(SentenceWindow:Fill$Args,Exe)",
     " ShArAdjsOb:配列arxAdjsObsvのﾌﾞﾛｯｸを表示. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {662,
     " ShwArxAdjs:ShowTheBlocksOfTheArray arxAdjs. |(SentenceWindow:Fill$Args,Exe)",
     " ShwArxAdjs:配列arxAdjsのﾌﾞﾛｯｸを表示. |(文入力ｳｨﾝﾄﾞｳ:$引数を入れてExe)"},
    {663,
     " CloseMenu:ClosesThisMenu.",
     " ﾒﾆｭｰ閉じ:このﾒﾆｭｰを閉じる."},
};

// The help rows and the menu-command list name the same numbers: every
// number a menu line shows has its row, and every row's number is in the
// list.
constexpr bool HelpMatchesMenus() {
  for (const HelpRow& r : kHelp)
    if (!FindMenuCmd(r.id)) return false;
  for (const MenuCmd& c : kMenuCmds) {
    if (c.menu < 0) continue;
    bool found = false;
    for (const HelpRow& r : kHelp) found = found || r.id == c.id;
    if (!found) return false;
  }
  return true;
}
static_assert(HelpMatchesMenus(), "help.cpp: a menu number without its help row, or a row without its number");

const char* HelpText(int id, int language) {
  for (const HelpRow& r : kHelp)
    if (r.id == id) return Cp932Of(language == 1 ? r.ja : r.en);
  return nullptr;
}

struct ScreenLine {
  const char* en;
  const char* ja;
};

const ScreenLine kScreen[10] = {
    {"(Pls keep pushing mouse to display this.)",
     // (ﾏｳｽ左を押し続けると,この画面が長時間表示されます.)
     "(\xcf\xb3\xbd\x8d\xb6\x82\xf0\x89\x9f\x82\xb5\x91\xb1\x82\xaf\x82\xe9\x82\xc6,\x82\xb1\x82\xcc\x89\xe6\x96\xca\x82\xaa\x92\xb7\x8e\x9e\x8a\xd4\x95\\\x8e\xa6\x82\xb3\x82\xea\x82\xdc\x82\xb7.)"},
    {" Manuals:ManuA.txt,Manual12a.txt  EscKey->SetsSwitchesBackToStartValues.",
     //  ﾏﾆｭｱﾙ:ManuA/BJpn.txt  Escｷｰ->ｼｽﾃﾑのｽｲｯﾁを初期値に戻す.
     " \xcf\xc6\xad\xb1\xd9:ManuA/BJpn.txt  Esc\xb7\xb0->\xbc\xbd\xc3\xd1\x82\xcc\xbd\xb2\xaf\xc1\x82\xf0\x8f\x89\x8a\xfa\x92l\x82\xc9\x96\xdf\x82\xb7."},
    {" Menu->OnEachLine->RightClick->HelpMessage",
     //  ﾒﾆｭｰ->各行上->右ｸﾘｯｸ->ﾍﾙﾌﾟﾒｯｾｰｼﾞ
     " \xd2\xc6\xad\xb0->\x8a" "e\x8ds\x8f\xe3->\x89" "E\xb8\xd8\xaf\xb8->\xcd\xd9\xcc\xdf\xd2\xaf\xbe\xb0\xbc\xde"},
    {" 'ScroleMenu'->h-Key(Hit3Times!)->HelpMessage",
     //  'ｽｸﾛｰﾙﾒﾆｭｰ'->h-ｷｰ(3回ﾋｯﾄ!)->ﾍﾙﾌﾟﾒｯｾｰｼ
     " '\xbd\xb8\xdb\xb0\xd9\xd2\xc6\xad\xb0'->h-\xb7\xb0(3\x89\xf1\xcb\xaf\xc4!)->\xcd\xd9\xcc\xdf\xd2\xaf\xbe\xb0\xbc"},
    {"$ba $fb $pc are RegisterA,B,C(Holds-Blk(b),Face(f),Poi(p)).",
     // $ba $fb $pc は,ﾚｼﾞｽﾀA,B,C(ﾌﾞﾛｯｸ(b),面(f),点(p)の保持).
     "$ba $fb $pc \x82\xcd,\xda\xbc\xde\xbd\xc0" "A,B,C(\xcc\xde\xdb\xaf\xb8(b),\x96\xca(f),\x93_(p)\x82\xcc\x95\xdb\x8e\x9d)."},
    {"   Many comands need these beforehand. cf.DefABC.",
     //    多くのｺﾏﾝﾄﾞは,これらのﾚｼﾞｽﾀ内容が必要. cf.ABC定義.
     "   \x91\xbd\x82\xad\x82\xcc\xba\xcf\xdd\xc4\xde\x82\xcd,\x82\xb1\x82\xea\x82\xe7\x82\xcc\xda\xbc\xde\xbd\xc0\x93\xe0\x97" "e\x82\xaa\x95K\x97v. cf.ABC\x92\xe8\x8b`."},
    {" TLan Arithmatics'+','-'-NeedsSpaces. x=-y(Bad) x=(0 - y)(Good)",
     //  TLan 演算子'+','-'の両ｻｲﾄﾞに空白が必要.x=-y(Bad) x=(0 - y)(Good)
     " TLan \x89\x89\x8eZ\x8eq'+','-'\x82\xcc\x97\xbc\xbb\xb2\xc4\xde\x82\xc9\x8b\xf3\x94\x92\x82\xaa\x95K\x97v.x=-y(Bad) x=(0 - y)(Good)"},
    {" EnglishMode/JapaneseMode->SwitchingBy-File-JCntrlMaiin.txt",
     //  英語ﾓｰﾄﾞ/日本語ﾓｰﾄﾞ->ﾌｧｲﾙ-JCntrlMaiin.txt-で切り替え
     " \x89p\x8c\xea\xd3\xb0\xc4\xde/\x93\xfa\x96{\x8c\xea\xd3\xb0\xc4\xde->\xcc\xa7\xb2\xd9-JCntrlMaiin.txt-\x82\xc5\x90\xd8\x82\xe8\x91\xd6\x82\xa6"},
    {" ThisVersionCellLimit=%ld",
     //  本ﾊﾞｰｼﾞｮﾝCell限界=%ld
     " \x96{\xca\xde\xb0\xbc\xde\xae\xdd" "Cell\x8c\xc0\x8a" "E=%ld"},
    {" JCntrlMaiin.txt-controles: DemoMode,Eng/Jpn,TrnslterMessage.",
     //  JCntrlMaiin.txt-でｺﾝﾄﾛｰﾙ:  ﾃﾞﾓﾓｰﾄﾞ,英語/日本語,ﾄﾗﾝｽﾚｰﾀﾒｯｾｰｼﾞ.
     " JCntrlMaiin.txt-\x82\xc5\xba\xdd\xc4\xdb\xb0\xd9:  \xc3\xde\xd3\xd3\xb0\xc4\xde,\x89p\x8c\xea/\x93\xfa\x96{\x8c\xea,\xc4\xd7\xdd\xbd\xda\xb0\xc0\xd2\xaf\xbe\xb0\xbc\xde."},
};

}  // namespace help

void HelpMsg(int id) {
  CLRW(iWn1stTx);
  DrwTextWinBar(iWn1stTx);  // the clearing took the title bar with it
  ClrWnTxt(0);
  PutWnTxt(0, " HelpMsg.id=");
  AddWnInt(0, (uint32_t)id);
  if (const char* t = help::HelpText(id, Language == 1 ? 1 : 0)) AddWnTxt(0, t);
  ShwT(0);
  RedrawWinsAbove(iWn1stTx);  // the clearing also wiped what lies over the window
}

void HelpScreen() {
  using namespace help;
  if (Language == 0 || Language == 1) {
    SelectBrush7();
    DrawRect(100, 80, 608, 300);
    RestoreBrush();
    for (int line = 0; line < 10; line++) {
      const char* t = Language == 1 ? kScreen[line].ja : kScreen[line].en;
      char buf[160];
      if (line == 8) snprintf(buf, sizeof buf, t, (long)StepCellLimit);
      else snprintf(buf, sizeof buf, "%s", t);
      SetPrnXY(108, 86 + 20 * line);
      PrnText(buf);
    }
  }
  Delay(80000);
}

// ---------------------------------------------------------------------------
// Numbered explanations of "JExplane.txt", written by a person. An entry is
// "#", four decimal digits and its text up to the next "$"; the file may
// hold anything around the entries. Only a file of at most 99,999 bytes is
// read. An entry longer than 197 characters is not shown, and the entries
// after it are; a "#" without four digits after it, or an entry that meets
// another one (or the file's end) before its "$", stops the reading with a
// trace line, since where the next text begins is then not known.

int ExplaneOutSw = 1;

namespace help {

constexpr long kExplaneMaxBytes = 99999;
constexpr size_t kExplaneMaxText = 197;

bool FourDigits(const std::string& s, size_t at, int* n) {
  if (at + 4 > s.size()) return false;
  int v = 0;
  for (size_t i = at; i < at + 4; i++) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = 10 * v + (s[i] - '0');
  }
  *n = v;
  return true;
}

void ShowExplane(const std::string& text) {
  if (ExplaneOutSw == 1) {
    PutWnTxt(0, text.c_str());
    ShwT(0);
  } else {
    AddWnTxt(0, text.c_str());
  }
}

}  // namespace help

int GetExplane(int n) {
  using namespace help;
  FILE* f = fopen("JExplane.txt", "rb");
  if (!f) {
    NewTraceLine("ErJExplaneNotOpen ", 0);
    return 0;
  }
  std::string s;
  char buf[4096];
  size_t got;
  while ((got = fread(buf, 1, sizeof buf, f)) > 0 && (long)s.size() <= kExplaneMaxBytes) s.append(buf, got);
  fclose(f);
  if ((long)s.size() > kExplaneMaxBytes) {
    NewTraceLine("ErJExplaneOvrChar", 100000);
    return 0;
  }
  size_t at = 0;
  while ((at = s.find('#', at)) != std::string::npos) {
    int num = 0;
    if (!FourDigits(s, at + 1, &num)) {
      NewTraceLine("ErJExplaneBadNum.At=", (double)at);
      return 0;
    }
    const size_t from = at + 5;
    const size_t end = s.find('$', from);
    const size_t next = s.find('#', from);
    if (end == std::string::npos || (next != std::string::npos && next < end)) {
      NewTraceLine("ErJExplaneNoDollar.Num=", num);
      return 0;
    }
    if (num == n) {
      if (end - from > kExplaneMaxText) NewTraceLine("ErJExplaneLongText.Num=", num);
      else ShowExplane(s.substr(from, end - from));
    }
    at = end + 1;
  }
  NewTraceLine("NotErJExplane.FileEnd= ", 0);
  return 1;
}

int ExplaneInWin(int wn, int n) {
  if (wn == 0) wn = iWn1stTx;
  ClrWnTxt(wn);
  return AddExplaneInWin(wn, n);
}

int AddExplaneInWin(int wn, int n) {
  if (wn == 0) wn = iWn1stTx;
  const int keep = iWn1stTx;
  iWn1stTx = wn;
  ExplaneOutSw = 0;
  GetExplane(n);
  iWn1stTx = keep;
  ExplaneOutSw = 1;
  return 1;
}
