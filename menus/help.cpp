// Help: the help message of a menu item, shown by a right click on the item,
// and the screen of ten general hints.
//
// Texts are code page 932; the comment above each Japanese text gives it.
// A "|" in a help text starts a new line when the text is drawn, since every
// text begins with a blank and so is printed as corner text.
#include "menus/menus.h"

#include <cstdio>
#include <string>

#include "screen/screen.h"
#include "settings/settings.h"
#include "store/store.h"

namespace {

struct HelpRow {
  int id;
  const char* en;
  const char* ja;
};

const HelpRow kHelp[] = {
    {100,
     " Change-InputMode",
     //  入力ﾓｰﾄﾞの変更
     " \x93\xfc\x97\xcd\xd3\xb0\xc4\xde\x82\xcc\x95\xcf\x8dX"},
    {118,
     " Menu-ForRightClickOperation ",
     //  右ｸﾘｯｸ操作のためのﾒﾆｭｰ 
     " \x89" "E\xb8\xd8\xaf\xb8\x91\x80\x8d\xec\x82\xcc\x82\xbd\x82\xdf\x82\xcc\xd2\xc6\xad\xb0 "},
    {119,
     " AddComand to UserMenu. |Bfrhand:(RightClickOnMenuLine or SentnceIn>TSenBox>SIW(LowestLine)>Help)|ItsCommandIsLocatedToUserMenu NeedReDisplayUserMenu |BoxNum:1(UMenu1),2,3 |LineNum:1,2,3,..OnceGoOutUMenu",
     //  ﾕｰｻﾞｰﾒﾆｭｰにｺﾏﾝﾄﾞを追加 |前提:(ｺﾏﾝﾄﾞを右ｸﾘｯｸ または 文入力>TSenBox>SIW(LowestLine)>Help)|そのｺﾏﾝﾄﾞがﾕｰｻﾞｰﾒﾆｭｰに配置 ﾕｰｻﾞｰﾒﾆｭｰの再表示が必要|BoxNum:1(UMenu1),2,3 |LineNum:1,2,3,.. UMenuを1度出る
     " \xd5\xb0\xbb\xde\xb0\xd2\xc6\xad\xb0\x82\xc9\xba\xcf\xdd\xc4\xde\x82\xf0\x92\xc7\x89\xc1 |\x91O\x92\xf1:(\xba\xcf\xdd\xc4\xde\x82\xf0\x89" "E\xb8\xd8\xaf\xb8 \x82\xdc\x82\xbd\x82\xcd \x95\xb6\x93\xfc\x97\xcd>TSenBox>SIW(LowestLine)>Help)|\x82\xbb\x82\xcc\xba\xcf\xdd\xc4\xde\x82\xaa\xd5\xb0\xbb\xde\xb0\xd2\xc6\xad\xb0\x82\xc9\x94z\x92u \xd5\xb0\xbb\xde\xb0\xd2\xc6\xad\xb0\x82\xcc\x8d\xc4\x95\\\x8e\xa6\x82\xaa\x95K\x97v|BoxNum:1(UMenu1),2,3 |LineNum:1,2,3,.. UMenu\x82\xf0" "1\x93x\x8fo\x82\xe9"},
    {142,
     " OpenGraphicWindow |TwoToFourWindowsAreTiled. NotWhileOneIsMinimized(RestoreItFirst). Max7.",
     //  ｸﾞﾗﾌｨｯｸｳｨﾝﾄﾞｳを開く |2-4個は並べて表示. 最小化中は不可(先に戻す). 最大7個.
     " \xb8\xde\xd7\xcc\xa8\xaf\xb8\xb3\xa8\xdd\xc4\xde\xb3\x82\xf0\x8aJ\x82\xad |2-4\x8c\xc2\x82\xcd\x95\xc0\x82\xd7\x82\xc4\x95\\\x8e\xa6. \x8d\xc5\x8f\xac\x89\xbb\x92\x86\x82\xcd\x95s\x89\xc2(\x90\xe6\x82\xc9\x96\xdf\x82\xb7). \x8d\xc5\x91\xe5" "7\x8c\xc2."},
    {147,
     " RotateViewBy30Degrees AroundTheLineOfSight.",
     //  視線の回りに30度回転して描画.
     " \x8e\x8b\x90\xfc\x82\xcc\x89\xf1\x82\xe8\x82\xc9" "30\x93x\x89\xf1\x93]\x82\xb5\x82\xc4\x95`\x89\xe6."},
    {148,
     " XDraw:ViewFromXAxis(+8000). |AgainFromTheMinusSide.",
     //  X描画:X軸方向(+8000)から見る. |再度で反対側から.
     " X\x95`\x89\xe6:X\x8e\xb2\x95\xfb\x8c\xfc(+8000)\x82\xa9\x82\xe7\x8c\xa9\x82\xe9. |\x8d\xc4\x93x\x82\xc5\x94\xbd\x91\xce\x91\xa4\x82\xa9\x82\xe7."},
    {149,
     " YDraw:ViewFromYAxis(+8000,200Above). |AgainFromTheMinusSide.",
     //  Y描画:Y軸方向(+8000,上200)から見る. |再度で反対側から.
     " Y\x95`\x89\xe6:Y\x8e\xb2\x95\xfb\x8c\xfc(+8000,\x8f\xe3" "200)\x82\xa9\x82\xe7\x8c\xa9\x82\xe9. |\x8d\xc4\x93x\x82\xc5\x94\xbd\x91\xce\x91\xa4\x82\xa9\x82\xe7."},
    {150,
     " ZDraw:ViewFromZAxis(+8000). |AgainFromTheMinusSide.",
     //  Z描画:Z軸方向(+8000)から見る. |再度で反対側から.
     " Z\x95`\x89\xe6:Z\x8e\xb2\x95\xfb\x8c\xfc(+8000)\x82\xa9\x82\xe7\x8c\xa9\x82\xe9. |\x8d\xc4\x93x\x82\xc5\x94\xbd\x91\xce\x91\xa4\x82\xa9\x82\xe7."},
    {151,
     " ChangeViewAngle1 UpDownBy10Degrees But,MinMaxAngle88,-88Degrees | cf.ScrolMenu>ChangeView1(1KeyInput)",
     //  視角1変更 上下10度 最大最小88,-88度. 90-特異角. | cf.ｽｸﾛｰﾙﾒﾆｭｰ>視角1変更(ｷｰ入力可能)
     " \x8e\x8b\x8ap1\x95\xcf\x8dX \x8f\xe3\x89\xba" "10\x93x \x8d\xc5\x91\xe5\x8d\xc5\x8f\xac" "88,-88\x93x. 90-\x93\xc1\x88\xd9\x8ap. | cf.\xbd\xb8\xdb\xb0\xd9\xd2\xc6\xad\xb0>\x8e\x8b\x8ap1\x95\xcf\x8dX(\xb7\xb0\x93\xfc\x97\xcd\x89\xc2\x94\\)"},
    {157,
     " ChangeViewAngle2 LeftRightBy10Degrees | cf.Abov2Dire:ChangesTheDirection",
     //  視角2変更 左右10度 | cf.方向変更:向きを変える
     " \x8e\x8b\x8ap2\x95\xcf\x8dX \x8d\xb6\x89" "E10\x93x | cf.\x95\xfb\x8c\xfc\x95\xcf\x8dX:\x8c\xfc\x82\xab\x82\xf0\x95\xcf\x82\xa6\x82\xe9"},
    {158,
     " ChangeTheDirectionOf ChngView1,ChangeVw2 (Up/Down)",
     //  視角1,2変更の向きを変える(上/下)
     " \x8e\x8b\x8ap1,2\x95\xcf\x8dX\x82\xcc\x8c\xfc\x82\xab\x82\xf0\x95\xcf\x82\xa6\x82\xe9(\x8f\xe3/\x89\xba)"},
    {170,
     " LoadViewInf:RestoreTheViewsOfAllWindows |FromTheNextSavingArea(4Areas).",
     //  視線再現:全ｳｨﾝﾄﾞｳの視線を |次の保存領域(4個)から再現.
     " \x8e\x8b\x90\xfc\x8d\xc4\x8c\xbb:\x91S\xb3\xa8\xdd\xc4\xde\xb3\x82\xcc\x8e\x8b\x90\xfc\x82\xf0 |\x8e\x9f\x82\xcc\x95\xdb\x91\xb6\x97\xcc\x88\xe6(4\x8c\xc2)\x82\xa9\x82\xe7\x8d\xc4\x8c\xbb."},
    {171,
     " SaveViewInf:KeepTheViewsOfAllWindows |InTheNextSavingArea(4Areas).",
     //  視線保存:全ｳｨﾝﾄﾞｳの視線を |次の保存領域(4個)に保存.
     " \x8e\x8b\x90\xfc\x95\xdb\x91\xb6:\x91S\xb3\xa8\xdd\xc4\xde\xb3\x82\xcc\x8e\x8b\x90\xfc\x82\xf0 |\x8e\x9f\x82\xcc\x95\xdb\x91\xb6\x97\xcc\x88\xe6(4\x8c\xc2)\x82\xc9\x95\xdb\x91\xb6."},
    {201,
     " GivePointToPoiRegisterA,B,C,.. ByDirectlyKeyInput:x y z",
     //  点ﾚｼﾞA,B,C,..に点を与える 直接ｷｰ入力:x y z
     " \x93_\xda\xbc\xde" "A,B,C,..\x82\xc9\x93_\x82\xf0\x97^\x82\xa6\x82\xe9 \x92\xbc\x90\xda\xb7\xb0\x93\xfc\x97\xcd:x y z"},
    {212,
     " ClearRegisterA,B,C,..",
     //  ﾚｼﾞｽﾀA,B,C,..を消去
     " \xda\xbc\xde\xbd\xc0" "A,B,C,..\x82\xf0\x8f\xc1\x8b\x8e"},
    {213,
     " MouseArrowPointTollerance-InHittingPoi,Link.",
     //  ﾏｳｽ矢印のﾋｯﾄ許容範囲(点,辺のﾋｯﾄ時)を与える
     " \xcf\xb3\xbd\x96\xee\x88\xf3\x82\xcc\xcb\xaf\xc4\x8b\x96\x97" "e\x94\xcd\x88\xcd(\x93_,\x95\xd3\x82\xcc\xcb\xaf\xc4\x8e\x9e)\x82\xf0\x97^\x82\xa6\x82\xe9"},
    {214,
     " SaveABC:KeepRegisters Poi,Link,Blk,Num,Face.",
     //  ABC保存:ﾚｼﾞｽﾀ 点,辺,ﾌﾞﾛｯｸ,数,面 を保存.
     " ABC\x95\xdb\x91\xb6:\xda\xbc\xde\xbd\xc0 \x93_,\x95\xd3,\xcc\xde\xdb\xaf\xb8,\x90\x94,\x96\xca \x82\xf0\x95\xdb\x91\xb6."},
    {215,
     " ResmABC:BringBackTheRegistersKeptBySaveABC.",
     //  ABC再現:ABC保存のﾚｼﾞｽﾀを戻す.
     " ABC\x8d\xc4\x8c\xbb:ABC\x95\xdb\x91\xb6\x82\xcc\xda\xbc\xde\xbd\xc0\x82\xf0\x96\xdf\x82\xb7."},
    {224,
     " Change-2DPoi HitExisting2DPoiOnMesh |i:increase d:decr p:DirectPlusNumb m:MinusNumb",
     //  2D点修正 ﾒｯｼｭ上の既存2D点をﾋｯﾄ |i:増加 d:減少 p:加数 m:減数
     " 2D\x93_\x8f" "C\x90\xb3 \xd2\xaf\xbc\xad\x8f\xe3\x82\xcc\x8a\xf9\x91\xb6" "2D\x93_\x82\xf0\xcb\xaf\xc4 |i:\x91\x9d\x89\xc1 d:\x8c\xb8\x8f\xad p:\x89\xc1\x90\x94 m:\x8c\xb8\x90\x94"},
    {229,
     " DefineMeshSize $N1 $N2:NumbOfGratings:ex.8 |GratingSize:OfOneGrating:ex.40  MarkSize:ex.4",
     //  ﾒｯｼｭｻｲｽﾞ定義 $N1 $N2:格子数:ex.8 |格子ｻｲｽﾞ:ex.40  格子ﾏｰｸｻｲｽﾞ:ex.4
     " \xd2\xaf\xbc\xad\xbb\xb2\xbd\xde\x92\xe8\x8b` $N1 $N2:\x8ai\x8eq\x90\x94:ex.8 |\x8ai\x8eq\xbb\xb2\xbd\xde:ex.40  \x8ai\x8eq\xcf\xb0\xb8\xbb\xb2\xbd\xde:ex.4"},
    {235,
     " DrawCircleOnMeshPlane |X,YCen-FromMeshOriginPoi(DefMeshPln) |DegIncr:ex.30  R:Radius:ex.200 |ResultIsNotClosedCircleOK.",
     //  ﾒｯｼｭ平面上に円を描く(点の連結) |中心X,Y-ﾒｯｼｭ原点(ﾒｯｼｭ定義)から |増分角(2点間):ex.30  R:半径:ex.200 |閉図形として描画されない->OK.
     " \xd2\xaf\xbc\xad\x95\xbd\x96\xca\x8f\xe3\x82\xc9\x89~\x82\xf0\x95`\x82\xad(\x93_\x82\xcc\x98" "A\x8c\x8b) |\x92\x86\x90SX,Y-\xd2\xaf\xbc\xad\x8c\xb4\x93_(\xd2\xaf\xbc\xad\x92\xe8\x8b`)\x82\xa9\x82\xe7 |\x91\x9d\x95\xaa\x8ap(2\x93_\x8a\xd4):ex.30  R:\x94\xbc\x8c" "a:ex.200 |\x95\xc2\x90}\x8c`\x82\xc6\x82\xb5\x82\xc4\x95`\x89\xe6\x82\xb3\x82\xea\x82\xc8\x82\xa2->OK."},
    {244,
     " BooleanOperationOn2Blks. UnderConstruction. |ThereIsABug:2Blks'2FacesOnSamePlane->ExtraLinks |SwNumber123:1(Minus),2(AND),3(OR)",
     //  ﾌﾞｰﾘｱﾝ図形演算 工事中:2ﾌﾞﾛｯｸの2面が1つの平面上に|あると余計な辺が残る|Sw123:1(差),2(積),3(和)
     " \xcc\xde\xb0\xd8\xb1\xdd\x90}\x8c`\x89\x89\x8eZ \x8dH\x8e\x96\x92\x86:2\xcc\xde\xdb\xaf\xb8\x82\xcc" "2\x96\xca\x82\xaa" "1\x82\xc2\x82\xcc\x95\xbd\x96\xca\x8f\xe3\x82\xc9|\x82\xa0\x82\xe9\x82\xc6\x97]\x8cv\x82\xc8\x95\xd3\x82\xaa\x8e" "c\x82\xe9|Sw123:1(\x8d\xb7),2(\x90\xcf),3(\x98" "a)"},
    {256,
     " Copy BlkA with translation. |Need:(DefABC>)BlkA PoiA=VecA(TranslationVector)|VarB:HowManyCopiesAreMade.(DefABC>Var)|Atn:DoWithoutConfirmation   BlksAreRegisteredFormally.",
     //  平行移動で,BlkAをｺﾋﾟｰ. |必要:(ABC定義>)Blk(ﾌﾞﾛｯｸ)A 点A=VecA(移動ﾍﾞｸﾄﾙ)|数B(Aではなく):何個のｺﾋﾟｰを作るか.(ABC定義>数指定) |注意:確認ｽﾃｯﾌﾟなしに実行.　　Blkは正式登録される.
     " \x95\xbd\x8ds\x88\xda\x93\xae\x82\xc5,BlkA\x82\xf0\xba\xcb\xdf\xb0. |\x95K\x97v:(ABC\x92\xe8\x8b`>)Blk(\xcc\xde\xdb\xaf\xb8)A \x93_A=VecA(\x88\xda\x93\xae\xcd\xde\xb8\xc4\xd9)|\x90\x94" "B(A\x82\xc5\x82\xcd\x82\xc8\x82\xad):\x89\xbd\x8c\xc2\x82\xcc\xba\xcb\xdf\xb0\x82\xf0\x8d\xec\x82\xe9\x82\xa9.(ABC\x92\xe8\x8b`>\x90\x94\x8ew\x92\xe8) |\x92\x8d\x88\xd3:\x8am\x94" "F\xbd\xc3\xaf\xcc\xdf\x82\xc8\x82\xb5\x82\xc9\x8e\xc0\x8ds.\x81@\x81@Blk\x82\xcd\x90\xb3\x8e\xae\x93o\x98^\x82\xb3\x82\xea\x82\xe9."},
    {257,
     " Copy BlkA with rotation. |Need:BlkA PoiA,PoiB(Axis) VarA:Degrees |VarB:HowManyCopiesAreMade.",
     //  回転で,BlkAをｺﾋﾟｰ. |必要:BlkA 点A,点B(軸) 数A:角度 |数B:ｺﾋﾟｰ数.
     " \x89\xf1\x93]\x82\xc5,BlkA\x82\xf0\xba\xcb\xdf\xb0. |\x95K\x97v:BlkA \x93_A,\x93_B(\x8e\xb2) \x90\x94" "A:\x8ap\x93x |\x90\x94" "B:\xba\xcb\xdf\xb0\x90\x94."},
    {258,
     " Mirror copy of BlkA. |Need:BlkA PoiA,PoiB,PoiC(MirrorPlane)",
     //  BlkAの鏡像ｺﾋﾟｰ. |必要:BlkA 点A,点B,点C(鏡面)
     " BlkA\x82\xcc\x8b\xbe\x91\x9c\xba\xcb\xdf\xb0. |\x95K\x97v:BlkA \x93_A,\x93_B,\x93_C(\x8b\xbe\x96\xca)"},
    {420,
     " SaveUserMenuesToMemory SavingNum:1,2,..,10 |SavingNum:NumberToBeGivenToUMenues",
     //  ﾕｰｻﾞｰﾒﾆｭｰをﾒﾓﾘｰに保存  保存番号:1,2,..,10
     " \xd5\xb0\xbb\xde\xb0\xd2\xc6\xad\xb0\x82\xf0\xd2\xd3\xd8\xb0\x82\xc9\x95\xdb\x91\xb6  \x95\xdb\x91\xb6\x94\xd4\x8d\x86:1,2,..,10"},
    {506,
     " KeepMousePushing(Left)->DisplayLongTime. |Number is PenNumber.",
     //  押し続ける(ﾏｳｽ左)と長時間表示 |数字はﾍﾟﾝ番号
     " \x89\x9f\x82\xb5\x91\xb1\x82\xaf\x82\xe9(\xcf\xb3\xbd\x8d\xb6)\x82\xc6\x92\xb7\x8e\x9e\x8a\xd4\x95\\\x8e\xa6 |\x90\x94\x8e\x9a\x82\xcd\xcd\xdf\xdd\x94\xd4\x8d\x86"},
    {511,
     " AngDegree:StepTheRotationAngle |1,5,15,30,90,-1,-5,-15,-30,-90",
     //  回転角度:回転角を変える |1,5,15,30,90,-1,-5,-15,-30,-90
     " \x89\xf1\x93]\x8ap\x93x:\x89\xf1\x93]\x8ap\x82\xf0\x95\xcf\x82\xa6\x82\xe9 |1,5,15,30,90,-1,-5,-15,-30,-90"},
    {512,
     " Put here any sentence to be executed.|Need:Sentence must be in TlrphrsSA.txt. cf.JSIWs.txt ex.'SerV RB1 cBranch'|,'Make cBlkAA size 400 600 800 type 1','Put cBlkAA at 4000 -2100 4000'|,'Set obstacles to arxObjs','PoiA xyz is 4000 -2100 4000'|,'Carry cBlkAA onto cBlkBB','Go to PoiA'|(Danger)ThereAreFuncsWhichHaveNot-CheckArguments.",
     //  任意の文を入力して実行. 必要:TlrphrsSA.txtに文がある.|cf.JSIWs.txt ex.'SerV RB1 cBranch','Make cBlkAA size 400 600 800 type 1'|,'Put cBlkAA at 4000 -2100 4000','Set obstacles to arxObjs'|,'PoiA xyz is 4000 -2100 4000','Carry cBlkAA onto cBlkBB','Go to PoiA'|(要注意)まだ,引数ﾁｪｯｸを与えていないものが,文入力の関数に多くあります.
     " \x94" "C\x88\xd3\x82\xcc\x95\xb6\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x8e\xc0\x8ds. \x95K\x97v:TlrphrsSA.txt\x82\xc9\x95\xb6\x82\xaa\x82\xa0\x82\xe9.|cf.JSIWs.txt ex.'SerV RB1 cBranch','Make cBlkAA size 400 600 800 type 1'|,'Put cBlkAA at 4000 -2100 4000','Set obstacles to arxObjs'|,'PoiA xyz is 4000 -2100 4000','Carry cBlkAA onto cBlkBB','Go to PoiA'|(\x97v\x92\x8d\x88\xd3)\x82\xdc\x82\xbe,\x88\xf8\x90\x94\xc1\xaa\xaf\xb8\x82\xf0\x97^\x82\xa6\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x82\xe0\x82\xcc\x82\xaa,\x95\xb6\x93\xfc\x97\xcd\x82\xcc\x8a\xd6\x90\x94\x82\xc9\x91\xbd\x82\xad\x82\xa0\x82\xe8\x82\xdc\x82\xb7."},
    {527,
     " GiveBlkA-ByKeyInput $BlkName     ",
     //  BlkAをｷｰ入力 $BlkName     
     " BlkA\x82\xf0\xb7\xb0\x93\xfc\x97\xcd $BlkName     "},
    {542,
     " ToggleBigMenu:TheWideMenuOn/Off.",
     //  大ﾒﾆｭｰ切替:幅広ﾒﾆｭｰのｵﾝ/ｵﾌ.
     " \x91\xe5\xd2\xc6\xad\xb0\x90\xd8\x91\xd6:\x95\x9d\x8dL\xd2\xc6\xad\xb0\x82\xcc\xb5\xdd/\xb5\xcc."},
    {550,
     " Clear file JFAM2.txt(becomes vacant)\x81@|Atn!!:DoWithoutConfirmation. |Bfrhand,PlsMakeBackUpFile(JFAM2.txt))!!",
     //  ﾌｧｲﾙJFAM2.txtを初期化(空(ｶﾗ)にする)　|注意!!:確認なしで直接実行される.|前もって,ﾌｧｲﾙJFAM2.txtのﾊﾞｯｸｱｯﾌﾟを作っておいてください.
     " \xcc\xa7\xb2\xd9JFAM2.txt\x82\xf0\x8f\x89\x8a\xfa\x89\xbb(\x8b\xf3(\xb6\xd7)\x82\xc9\x82\xb7\x82\xe9)\x81@|\x92\x8d\x88\xd3!!:\x8am\x94" "F\x82\xc8\x82\xb5\x82\xc5\x92\xbc\x90\xda\x8e\xc0\x8ds\x82\xb3\x82\xea\x82\xe9.|\x91O\x82\xe0\x82\xc1\x82\xc4,\xcc\xa7\xb2\xd9JFAM2.txt\x82\xcc\xca\xde\xaf\xb8\xb1\xaf\xcc\xdf\x82\xf0\x8d\xec\x82\xc1\x82\xc4\x82\xa8\x82\xa2\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2."},
    {573,
     " Add timer(about 0.5 second) JFAM2.txt.  DelayTimeForDisplay.",
     //  JFAM2.txt にﾀｲﾏｰ(約0.5秒)を追加する. 表示用遅延時間.
     " JFAM2.txt \x82\xc9\xc0\xb2\xcf\xb0(\x96\xf1" "0.5\x95" "b)\x82\xf0\x92\xc7\x89\xc1\x82\xb7\x82\xe9. \x95\\\x8e\xa6\x97p\x92x\x89\x84\x8e\x9e\x8a\xd4."},
    {581,
     " KeepMousePushing(Left)->DisplayLongTime.",
     //  押し続ける(ﾏｳｽ左)と長時間表示
     " \x89\x9f\x82\xb5\x91\xb1\x82\xaf\x82\xe9(\xcf\xb3\xbd\x8d\xb6)\x82\xc6\x92\xb7\x8e\x9e\x8a\xd4\x95\\\x8e\xa6"},
    {606,
     " MoveRegisterA,B,C,.. |(cNum,cPoi,cBlk,cFace,cLink) |(a,b,c,d,e,..)->(a,b,c,d,e,..) | ex.cPoi c b  c->b",
     //  ﾚｼﾞA,B,C,..を移動 (cNum(数),cPoi(点),cBlk(ﾌﾞﾛｯｸ)|,cFace(面),cLink(辺)) |(a,b,c,d,e,..)->(a,b,c,d,e,..) | ex.cPoi c b  c->b
     " \xda\xbc\xde" "A,B,C,..\x82\xf0\x88\xda\x93\xae (cNum(\x90\x94),cPoi(\x93_),cBlk(\xcc\xde\xdb\xaf\xb8)|,cFace(\x96\xca),cLink(\x95\xd3)) |(a,b,c,d,e,..)->(a,b,c,d,e,..) | ex.cPoi c b  c->b"},
};

// The commands that have a help row; those without a text above get theirs
// with the commands themselves.
const int kHelpIds[] = {
    100, 101, 102, 103, 104, 105, 108, 110, 118, 119, 120, 121, 122, 123, 124, 125, 127, 128,
    129, 130, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 157,
    158, 170, 171, 180, 181, 185, 186, 187, 188, 189, 190, 192, 193, 194, 196, 197, 198, 201,
    203, 204, 205, 206, 207, 208, 212, 213, 214, 215, 217, 220, 221, 222, 223, 224, 225, 226,
    227, 229, 232, 235, 240, 241, 242, 244, 254, 256, 257, 258, 263, 264, 267, 268, 269, 271,
    363, 367, 371, 372, 373, 374, 375, 376, 377, 420, 421, 422, 423, 428, 440, 502, 506, 507,
    508, 509, 510, 511, 512, 513, 523, 524, 526, 527, 528, 529, 530, 531, 540, 541, 542, 550,
    551, 552, 554, 555, 556, 558, 559, 562, 564, 566, 567, 570, 571, 572, 573, 580, 581, 601,
    602, 603, 604, 605, 606};

const char* const kNotYetEn = " HelpTextIsNotYetAvailable.";
// " ﾍﾙﾌﾟ文は準備中です."
const char* const kNotYetJa = " \xcd\xd9\xcc\xdf\x95\xb6\x82\xcd\x8f\x80\x94\xf5\x92\x86\x82\xc5\x82\xb7.";

const char* HelpText(int id, int language) {
  for (const HelpRow& r : kHelp)
    if (r.id == id) return language == 1 ? r.ja : r.en;
  for (int h : kHelpIds)
    if (h == id) return language == 1 ? kNotYetJa : kNotYetEn;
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

}  // namespace

void HelpMsg(int id) {
  CLRW(iWn1stTx);
  ClrWnTxt(0);
  PutWnTxt(0, " HelpMsg.id=");
  AddWnInt(0, (uint32_t)id);
  if (const char* t = HelpText(id, Language == 1 ? 1 : 0)) AddWnTxt(0, t);
  ShwT(0);
}

void HelpScreen() {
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

namespace {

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

void ExplaneTrace(const char* label, double n) {
  TraceNewLine();
  PrnLabelNum(label, n);
}

void ShowExplane(const std::string& text) {
  if (ExplaneOutSw == 1) {
    PutWnTxt(0, text.c_str());
    ShwT(0);
  } else {
    AddWnTxt(0, text.c_str());
  }
}

}  // namespace

int GetExplane(int n) {
  FILE* f = fopen("JExplane.txt", "rb");
  if (!f) {
    ExplaneTrace("ErJExplaneNotOpen ", 0);
    return 0;
  }
  std::string s;
  char buf[4096];
  size_t got;
  while ((got = fread(buf, 1, sizeof buf, f)) > 0 && (long)s.size() <= kExplaneMaxBytes) s.append(buf, got);
  fclose(f);
  if ((long)s.size() > kExplaneMaxBytes) {
    ExplaneTrace("ErJExplaneOvrChar", 100000);
    return 0;
  }
  size_t at = 0;
  while ((at = s.find('#', at)) != std::string::npos) {
    int num = 0;
    if (!FourDigits(s, at + 1, &num)) {
      ExplaneTrace("ErJExplaneBadNum.At=", (double)at);
      return 0;
    }
    const size_t from = at + 5;
    const size_t end = s.find('$', from);
    const size_t next = s.find('#', from);
    if (end == std::string::npos || (next != std::string::npos && next < end)) {
      ExplaneTrace("ErJExplaneNoDollar.Num=", num);
      return 0;
    }
    if (num == n) {
      if (end - from > kExplaneMaxText) ExplaneTrace("ErJExplaneLongText.Num=", num);
      else ShowExplane(s.substr(from, end - from));
    }
    at = end + 1;
  }
  ExplaneTrace("NotErJExplane.FileEnd= ", 0);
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
