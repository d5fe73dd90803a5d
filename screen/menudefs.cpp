// The menus of the system: for each menu id, where its window opens, how many
// lines it has, and the id and the English and Japanese name of the item on
// each line. The Japanese names are code page 932 bytes (half-width katakana
// one byte, kanji two); the comment beside each gives the text.
//
// A menu opened names its items again in the language of the control file,
// so the last language used wins. Menus 108, 116, 117 and 118 are the four
// user-menu boxes: their lines live in the template windows 29, 28, 27 and
// 26, which the box's window copies when it opens.
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "geometry/geometry.h"
#include "screen/screen.h"
#include "settings/settings.h"
#include "store/store.h"

namespace menudefs {

struct MenuLine {
  int line, id;
  const char* en;  // nullptr: an empty line
  const char* ja;
};
struct MenuDef {
  int id, x, lines;
  const MenuLine* items;
  size_t n;
};

// Menu 0.
const MenuLine kMenu0[] = {
    {0, 581, "1stMessage", "\x92\x8d\x88\xd3"},  // 注意
    {1, 108, "UserMenu>", "\xd5\xb0\xbb\xde\xb0\xd2\xc6\xad\xb0>"},  // ﾕｰｻﾞｰﾒﾆｭｰ>
    {2, 110, "Initialize", "\x8f\x89\x8a\xfa\x89\xbb"},  // 初期化
    {3, 101, "LoadSave>", "\x93\xc7\x8d\x9e.\x95\xdb\x91\xb6>"},  // 読込.保存>
    {4, 102, "Action>", "\x8e\xc0\x8ds>"},  // 実行>
    {5, 103, "SentnceIn", "\x95\xb6\x93\xfc\x97\xcd"},  // 文入力
    {6, 512, "SentnIn2", "\x95\xb6\x93\xfc\x97\xcd" "2"},  // 文入力2
    {7, 104, "Disp>", "\x95\\\x8e\xa6>"},  // 表示>
    {8, 180, "DefABC>", "ABC\x92\xe8\x8b`>"},  // ABC定義>
    {9, 105, "GenRobot>", "\xdb\xce\xde\xaf\xc4\x8d\xec\x90\xac>"},  // ﾛﾎﾞｯﾄ作成>
    {10, 440, "DispState", "\x8f\xf3\x91\xd4\x95\\\x8e\xa6"},  // 状態表示
    {11, 582, "PrimActn>", "\x8c\xb4\x8en\x93\xae\x8d\xec>"},  // 原始動作>
    {12, 580, "ScrlMenu", "\xbd\xb8\xdb\xb0\xd9\xd2\xc6\xad\xb0"},  // ｽｸﾛｰﾙﾒﾆｭｰ
    {13, 500, "Others>", "\x82\xbb\x82\xcc\x91\xbc>"},  // その他>
};
// Menu 101.
const MenuLine kMenu101[] = {
    {0, 120, "SvTriplesF", "Tr\xcc\xa7\xb2\xd9\x95\xdb\x91\xb6"},  // Trﾌｧｲﾙ保存
    {1, 121, "LdTriplesF", "Tr\xcc\xa7.\x93\xc7\x8d\x9e"},  // Trﾌｧ.読込
    {2, 122, "SvVornGeoF", "\xb3\xde\xab\xd9G\xcc\xa7\x95\xdb\x91\xb6"},  // ｳﾞｫﾙGﾌｧ保存
    {3, 123, "LdVornGeoF", "\xb3\xde\xab\xd9G\xcc\xa7\x93\xc7\x8d\x9e"},  // ｳﾞｫﾙGﾌｧ読込
    {4, 124, "SaveGeoM", "G.\xd2\xd3\xd8\x95\xdb\x91\xb6"},  // G.ﾒﾓﾘ保存
    {5, 125, "LoadGeoM", "G.\xd2\xd3\xd8\x93\xc7\x8d\x9e"},  // G.ﾒﾓﾘ読込
    {6, 127, "SvGeMTPb", "GM\x95\xdb\x91\xb6TPb"},  // GM保存TPb
    {7, 128, "LdGeMTPb", "GM\x93\xc7\x8d\x9eTPb"},  // GM読込TPb
    {8, 129, "SvGeMSN", "GM\x95\xdb\x91\xb6SN"},  // GM保存SN
    {9, 130, "LdGeMSN", "GM\x93\xc7\x8d\x9eSN"},  // GM読込SN
    {10, 126, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 102.
const MenuLine kMenu102[] = {
    {0, 363, "DoSenFile", "Sen\xcc\xa7\xb2\xd9\x8e\xc0"},  // Senﾌｧｲﾙ実
    {1, 367, "DoJTlanFile", "JTlan\xcc\xa7\x8e\xc0\x8ds"},  // JTlanﾌｧ実行
    {2, 371, "DoTProg1", "TProg1\x8e\xc0\x8ds"},  // TProg1実行
    {3, 372, "DoTProg2", "TProg2\x8e\xc0\x8ds"},  // TProg2実行
    {4, 373, "DoTProg3", "TProg3\x8e\xc0\x8ds"},  // TProg3実行
    {5, 374, "DoCProg1", "CProg1\x8e\xc0\x8ds"},  // CProg1実行
    {6, 375, "DoCProg2", "CProg2\x8e\xc0\x8ds"},  // CProg2実行
    {7, 376, "DoCProg3", "CProg3\x8e\xc0\x8ds"},  // CProg3実行
    {8, 377, "DoJTriNwFile", "JTriN\xcc\xa7\x8e\xc0\x8ds"},  // JTriNﾌｧ実行
    {9, 360, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 104.
const MenuLine kMenu104[] = {
    {0, 140, "ViewCenBlk", "\x8e\x8b\x92\x86\x90S\xcc\xde\xdb\xb8"},  // 視中心ﾌﾞﾛｸ
    {1, 141, "ChangeViw", "\x8e\x8b\x90\xfc\x95\xcf\x8dX"},  // 視線変更
    {2, 143, "DispInBox", "\x95`\x89\xe6\x94\xcd\x88\xcd"},  // 描画範囲
    {3, 144, "Expand", "\x8ag\x91\xe5\x8fk\x8f\xac"},  // 拡大縮小
    {4, 145, "Pan", "\xca\xdf\xdd"},  // ﾊﾟﾝ
    {5, 146, "Fit", "\xb5\xb0\xc4\xbb\xb2\xbd\xde"},  // ｵｰﾄｻｲｽﾞ
    {6, 147, "Rotate", "\x89\xf1\x93]\x95`\x89\xe6"},  // 回転描画
    {7, 148, "XDraw", "X\x95`\x89\xe6"},  // X描画
    {8, 149, "YDraw", "Y\x95`\x89\xe6"},  // Y描画
    {9, 150, "ZDraw", "Z\x95`\x89\xe6"},  // Z描画
    {10, 152, "SaveLdViw>", "\x8e\x8b\x90\xfc\x95\xdb\x91\xb6>"},  // 視線保存>
    {11, 153, "SwDisp", "\x95\\\x8e\xa6Sw"},  // 表示Sw
    {12, 154, "SwDispABC", "ABC\x95\\\x8e\xa6Sw"},  // ABC表示Sw
    {13, 142, "OpnGraWin", "GraWin\x8aJ\x82\xad"},  // GraWin開く
    {14, 151, "ChngView1", "\x8e\x8b\x8ap1\x95\xcf\x8dX"},  // 視角1変更
    {15, 157, "ChangeVw2", "\x8e\x8b\x8ap2\x95\xcf\x8dX"},  // 視角2変更
    {16, 158, "Abov2Dire", "\x95\xfb\x8c\xfc\x95\xcf\x8dX"},  // 方向変更
    {17, 156, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 152.
const MenuLine kMenu152[] = {
    {0, 171, "SvViewInf", "\x8e\x8b\x90\xfc\x95\xdb\x91\xb6"},  // 視線保存
    {1, 170, "LdViewInf", "\x8e\x8b\x90\xfc\x8d\xc4\x8c\xbb"},  // 視線再現
    {2, 173, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 105.
const MenuLine kMenu105[] = {
    {0, 181, "2DDraw>", "2D\x95`\x89\xe6>"},  // 2D描画>
    {1, 182, "GenBlk>", "\xcc\xde\xdb\xaf\xb8\x8d\xec\x90\xac>"},  // ﾌﾞﾛｯｸ作成>
    {2, 183, "LocateBlk>", "\xcc\xde\xdb\xaf\xb8\x94z\x92u>"},  // ﾌﾞﾛｯｸ配置>
    {3, 185, "AddBlkToFil", "\xcc\xa7\xb2\xd9\x82\xd6"},  // ﾌｧｲﾙへ
    {4, 186, "LdBlkFrmFile", "\xcc\xa7\xb2\xd9\x82\xa9\x82\xe7"},  // ﾌｧｲﾙから
    {5, 187, "DelBlkInFile", "\xcc\xa7.\xcc\xde\xdb\x8f\xc1\x8b\x8e"},  // ﾌｧ.ﾌﾞﾛ消去
    {6, 192, "ChngBlkRob", "\xcc\xde\xdb\xaf\xb8\x8c\xf0\x8a\xb7"},  // ﾌﾞﾛｯｸ交換
    {7, 193, "imbedBlkRb", "\xcc\xde\xdb\xaf\xb8\x96\x84\x8d\x9e"},  // ﾌﾞﾛｯｸ埋込
    {8, 197, "AddTipBlkRb", "\xcc\xde\xdb\xaf\xb8\x92\xc7\x89\xc1"},  // ﾌﾞﾛｯｸ追加
    {9, 194, "DelBlkInRob", "\xcc\xde\xdb\xaf\xb8\x8f\xc1\xdb\xce\xde"},  // ﾌﾞﾛｯｸ消ﾛﾎﾞ
    {10, 196, "DelBlkIndp", "\xcc\xde\xdb\xaf\xb8\x8f\xc1\x93\xc6"},  // ﾌﾞﾛｯｸ消独
    {11, 188, "AddRobToFl", "\xdb\xce\xde\x82\xf0\xcc\xa7\x82\xd6"},  // ﾛﾎﾞをﾌｧへ
    {12, 189, "LdRobFrmFil", "\xdb\xce\xde\x82\xf0\xcc\xa7\x82\xa9\x82\xe7"},  // ﾛﾎﾞをﾌｧから
    {13, 190, "DelRobInFil", "\xcc\xa7.\xdb\xce\xde\x8f\xc1\x8b\x8e"},  // ﾌｧ.ﾛﾎﾞ消去
    {14, 198, "ReDefBlk", "\xcc\xde\xdb\xb8\x8d\xc4\x92\xe8\x8b`"},  // ﾌﾞﾛｸ再定義
    {15, 191, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 181.
const MenuLine kMenu181[] = {
    {0, 220, "DefMeshPln", "\xd2\xaf\xbc\xad\x96\xca\x92\xe8\x8b`"},  // ﾒｯｼｭ面定義
    {1, 221, "ContiLine", "\x98" "A\x91\xb1\x90\xfc\x92\xc7\x89\xc1"},  // 連続線追加
    {2, 222, "DelPoi", "1\x93_\x8f\xc1\x8b\x8e"},  // 1点消去
    {3, 223, "AddPois", "\x93_s\x92\xc7\x89\xc1"},  // 点s追加
    {4, 224, "ChngePoiKy", "\x93_\x95\xcf\x8dX"},  // 点変更
    {5, 225, "SavePois", "\x93_\x88\xea\x8e\x9e\x95\xdb\x91\xb6"},  // 点一時保存
    {6, 226, "LoadPois", "\x93_\x8d\xc4\x8c\xbb\xdb\xb0\xc4\xde"},  // 点再現ﾛｰﾄﾞ
    {7, 227, "ClearPois", "\x93_s-\x8f\xc1\x8b\x8e"},  // 点s-消去
    {8, 229, "MeshSize", "\xd2\xaf\xbc\xad\xbb\xb2\xbd\xde"},  // ﾒｯｼｭｻｲｽﾞ
    {9, 232, "SwDispMesh", "\xd2\xaf\xbc\xad\x95\\\x8e\xa6Sw"},  // ﾒｯｼｭ表示Sw
    {10, 235, "Circle", "\x89~"},  // 円
    {11, 236, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 182.
const MenuLine kMenu182[] = {
    {0, 240, "MkColumn", "\x92\x8c\x91\xcc\x8d\xec\x90\xac"},  // 柱体作成
    {1, 241, "MakeTable", "3D\x91\xe4\x8c`"},  // 3D台形
    {2, 242, "MakeCone", "3D\x90\x8e"},  // 3D錘
    {3, 244, "(Bool)", "(\xcc\xde\xb0\xd8\xb1\xdd)"},  // (ﾌﾞｰﾘｱﾝ)
    {4, 252, "ChangeBlk>", "\xcc\xde\xdb\xaf\xb8\x95\xcf\x8dX>"},  // ﾌﾞﾛｯｸ変更>
    {5, 256, "CopyBATrs", "\xba\xcb\xdf" "BA\x88\xda\x93\xae"},  // ｺﾋﾟBA移動
    {6, 257, "CopyBARot", "\xba\xcb\xdf" "BA\x89\xf1\x93]"},  // ｺﾋﾟBA回転
    {7, 258, "CopBlkAMr", "\xba\xcb\xdf" "BlkA\x8b\xbe"},  // ｺﾋﾟBlkA鏡
    {8, 253, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 252.
const MenuLine kMenu252[] = {
    {0, 523, "TrnsXPosi", "X\x88\xda\x93\xae"},  // X移動
    {1, 524, "EnlargeX", "X\x8ag\x91\xe5"},  // X拡大
    {2, 526, "ChngeBlNam", "\xcc\xde\xdb\x96\xbc\x95\xcf\x8dX"},  // ﾌﾞﾛ名変更
    {3, 527, "PutBlkAName", "BlkA\xb7\xb0\x93\xfc\x97\xcd"},  // BlkAｷｰ入力
    {4, 528, "PutBlkBName", "BlkB\xb7\xb0\x93\xfc\x97\xcd"},  // BlkBｷｰ入力
    {5, 529, "PutBlkCName", "BlkC\xb7\xb0\x93\xfc\x97\xcd"},  // BlkCｷｰ入力
    {6, 530, "RegBlkGrp", "HDGrp\x93o\x98^"},  // HDGrp登録
    {7, 531, "ShwBlkGrp", "HDGrp\x95\\\x8e\xa6"},  // HDGrp表示
    {8, 532, "      ", "      "},
    {9, 525, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 183.
const MenuLine kMenu183[] = {
    {0, 263, "TrnsltRobot", "\xdb\xce\xde\x88\xda\x93\xae"},  // ﾛﾎﾞ移動
    {1, 264, "RotateRobt", "\xdb\xce\xde\x89\xf1\x93]"},  // ﾛﾎﾞ回転
    {2, 267, "InfJunction", "\x98" "A\x8c\x8b\xc3\xde\xb0\xc0"},  // 連結ﾃﾞｰﾀ
    {3, 268, "Conct2Blks", "2\xcc\xde\xdb\xaf\xb8\x98" "A\x8c\x8b"},  // 2ﾌﾞﾛｯｸ連結
    {4, 269, "ConectRob", "\x91S\x98" "A\x8c\x8b"},  // 全連結
    {5, 271, "DelRobot", "\xdb\xce\xde\x8f\xc1\x8b\x8e"},  // ﾛﾎﾞ消去
    {6, 275, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 184.
const MenuLine kMenu184[] = {
    {0, 280, "DefBaloon", "DefBaloon"},
    {1, 281, "CutBaloon", "CutBaloon"},
    {2, 282, "ShowBaloon", "ShowBaloon"},
    {3, 283, "DefMass", "DefMass"},
    {4, 284, "CutMass", "CutMass"},
    {5, 285, "ShowMass", "ShowMass"},
    {6, 286, "CloseMenu", "CloseMenu"},
};
// Menu 180.
const MenuLine kMenu180[] = {
    {0, 201, "PoiByXYZ", "\x93_-XYZ"},  // 点-XYZ
    {1, 203, "HitBlk", "\xcc\xde\xdb\xaf\xb8\x8ew\x92\xe8"},  // ﾌﾞﾛｯｸ指定
    {2, 204, "HitFace", "\x96\xca\x8ew\x92\xe8"},  // 面指定
    {3, 205, "HitLink", "\x95\xd3\x8ew\x92\xe8"},  // 辺指定
    {4, 206, "HitPoi", "\x93_\x8ew\x92\xe8"},  // 点指定
    {5, 207, "Var", "\x90\x94\x8ew\x92\xe8"},  // 数指定
    {6, 208, "VecByXYZ", "\xcd\xde\xb8\xc4\xd9XYZ"},  // ﾍﾞｸﾄﾙXYZ
    {7, 216, "OtherABC>", "\x91\xbc" "ABC>"},  // 他ABC>
    {8, 217, "Axis", "\x8a\xd6\x90\xdf\x8e\xb2"},  // 関節軸
    {9, 154, "SwDispABC", "ABC\x95\\\x8e\xa6Sw"},  // ABC表示Sw
    {10, 212, "ClrABC", "ABC\x8f\x89\x8a\xfa\x89\xbb"},  // ABC初期化
    {11, 213, "SizeHit", "\xcb\xaf\xc4\x8b\x96\x97" "e\x92l"},  // ﾋｯﾄ許容値
    {12, 214, "SaveABC", "ABC\x95\xdb\x91\xb6"},  // ABC保存
    {13, 215, "ResmABC", "ABC\x8d\xc4\x8c\xbb"},  // ABC再現
    {14, 210, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 216.
const MenuLine kMenu216[] = {
    {0, 601, "PoiAOnBC", "\x93_A=BC\x90\xe6"},  // 点A=BC先
    {1, 602, "PAOnBCRat", "\x93_A=BC\x90\xe6" "2"},  // 点A=BC先2
    {2, 603, "PoiAXyz", "\x93_AXyz"},  // 点AXyz
    {3, 604, "PoiALcs", "\x93_ALcs"},  // 点ALcs
    {4, 605, "BlkAName", "\xcc\xde\xdb\xaf\xb8" "A\x92\xe8\x8b`"},  // ﾌﾞﾛｯｸA定義
    {5, 606, "MoveABC", "ABC\x95\xcf\x8dX"},  // ABC変更
    {6, 607, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 500.
const MenuLine kMenu500[] = {
    {0, 502, "RephAtrVal", "RephAtrVal"},
    {1, 503, "FAM>", "FAM>"},
    {2, 505, "Array>", "Array>"},
    {3, 506, "ColorBar", "ColorBar"},
    {4, 507, "ClkRotBlkA", "\xb8\xd8\xb8\x89\xf1\x93]BA"},  // ｸﾘｸ回転BA
    {5, 509, "ClkTrnsBA", "\xb8\xd8\xb8\x88\xda\x93\xae" "BA"},  // ｸﾘｸ移動BA
    {6, 508, "ClickPoiA", "\xb8\xd8\xaf\xb8PoiA"},  // ｸﾘｯｸPoiA
    {7, 510, "RotHoliBA", "\x90\x85\x95\xbd\x89\xf1" "BlkA"},  // 水平回BlkA
    {8, 511, "AngDegree", "\x89\xf1\x93]\x8ap\x93x"},  // 回転角度
    {9, 513, "NwBlNmNum", "\x90V\xcc\xde\xdb\x96\xbc\x94\xd4"},  // 新ﾌﾞﾛ名番
    {10, 501, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 503.
const MenuLine kMenu503[] = {
    {0, 551, "PutFMName", "FAMName"},
    {1, 552, "DefFAMStrt", "FM\xbd\xc0\xb0\xc4\x92\xe8\x8b`"},  // FMｽﾀｰﾄ定義
    {2, 554, "FAMTime", "FAMTime"},
    {3, 562, "GoFAMStrt", "FAMStrt\x82\xd6"},  // FAMStrtへ
    {4, 555, "GoFMStBM", "FMStBM\x82\xd6"},  // FMStBMへ
    {5, 556, "GoFMStFC", "FAMStFC\x82\xd6"},  // FAMStFCへ
    {6, 564, "DoFAM", "FAM\x8e\xc0\x8ds"},  // FAM実行
    {7, 566, "SaveGeo", "\xbc\xb0\xdd\x95\xdb\x91\xb6"},  // ｼｰﾝ保存
    {8, 567, "LoadGeo", "\xbc\xb0\xdd\x8d\xc4\x90\xb6"},  // ｼｰﾝ再生
    {9, 550, "ClrFAMFile", "F\xcc\xa7\xb2\xd9\xb8\xd8\xb1"},  // Fﾌｧｲﾙｸﾘｱ
    {10, 558, "FMNmTmp0", "FMN\x96\xb3\x8c\xf8\x89\xbb"},  // FMN無効化
    {11, 559, "FMNmActv", "FMN\x97L\x8c\xf8\x89\xbb"},  // FMN有効化
    {12, 570, "AddDraw", "\x95\\\x8e\xa6\x92\xc7\x89\xc1"},  // 表示追加
    {13, 571, "AdCamera", "\xb6\xd2\xd7\x92\xc7\x89\xc1"},  // ｶﾒﾗ追加
    {14, 572, "AddCmnt", "\xba\xd2\xdd\xc4\x92\xc7\x89\xc1"},  // ｺﾒﾝﾄ追加
    {15, 573, "AddTimer", "\xc0\xb2\xcf\xb0\x92\xc7\x89\xc1"},  // ﾀｲﾏｰ追加
    {16, 574, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 505.
const MenuLine kMenu505[] = {
    {0, 651, "ClrArxSbjs", "ClrArxSbjs"},
    {1, 652, "ClrArxObjs", "ClrArxObjs"},
    {2, 653, "ClArAdjsOb", "ClArAdjsOb"},
    {3, 654, "ClrArxAdjs", "ClrArxAdjs"},
    {4, 655, "AddArxSbjs", "AddArxSbjs"},
    {5, 656, "AddArxObjs", "AddArxObjs"},
    {6, 657, "AdArAdjsOb", "AdArAdjsOb"},
    {7, 658, "AddArxAdjs", "AddArxAdjs"},
    {8, 659, "ShwArxSbjs", "ShwArxSbjs"},
    {9, 660, "ShwArxObjs", "ShwArxObjs"},
    {10, 661, "ShArAdjsOb", "ShArAdjsOb"},
    {11, 662, "ShwArxAdjs", "ShwArxAdjs"},
    {12, 663, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 582.
const MenuLine kMenu582[] = {
    {0, 583, "RotateBlk", "\xcc\xde\xdb\xaf\xb8\x89\xf1\x93]"},  // ﾌﾞﾛｯｸ回転
    {1, 584, "TrnsltRobot", "\xdb\xce\xde\xaf\xc4\x88\xda\x93\xae"},  // ﾛﾎﾞｯﾄ移動
    {2, 585, "RotateRobt", "\xdb\xce\xde\xaf\xc4\x89\xf1\x93]"},  // ﾛﾎﾞｯﾄ回転
    {3, 586, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 155.
const MenuLine kMenu155[] = {
    {0, 400, "BlkFaceLink", "BlkFaceLink"},
    {1, 401, "PoiVecAxis", "PoiVecAxis"},
    {2, 402, "BlnMasMesh", "BlnMasMesh"},
    {3, 403, "ShowParamsForDisp", "ShowParamsForDisp"},
    {4, 404, "CloseMenu", "CloseMenu"},
};
// Menu 108.
const MenuLine kMenu108[] = {
    {0, 10000, nullptr, nullptr},
    {1, 10000, nullptr, nullptr},
    {2, 10000, nullptr, nullptr},
    {3, 10000, nullptr, nullptr},
    {4, 116, "UsrMenu2>", "\xd5\xb0\xbb\xde\xd2\xc6\xad\xb0" "2>"},  // ﾕｰｻﾞﾒﾆｭｰ2>
    {5, 117, "UsrMenu3>", "\xd5\xb0\xbb\xde\xd2\xc6\xad\xb0" "3>"},  // ﾕｰｻﾞﾒﾆｭｰ3>
    {7, 119, "GiveUMenu", "U\xd2\xc6\xad\xb0\x92\xc7\x89\xc1"},  // Uﾒﾆｭｰ追加
    {8, 423, "ClearUMnu", "U\xd2\xc6\xad\xb0\x8f\xc1\x8b\x8e"},  // Uﾒﾆｭｰ消去
    {10, 420, "SaveUMenu", "U\xd2\xc6\xad\xb0\x95\xdb\x91\xb6"},  // Uﾒﾆｭｰ保存
    {11, 421, "LoadUMenu", "U\xd2\xc6\xad\xb0\x8d\xc4\x8c\xbb"},  // Uﾒﾆｭｰ再現
    {12, 422, "DelUMSave", "U\xd2\xc6\xad\x94\xf1\x95\xdb\x91\xb6"},  // Uﾒﾆｭ非保存
    {13, 424, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 116.
const MenuLine kMenu116[] = {
    {0, 10000, nullptr, nullptr},
    {1, 10000, nullptr, nullptr},
    {2, 10000, nullptr, nullptr},
    {3, 10000, nullptr, nullptr},
    {4, 10000, nullptr, nullptr},
    {5, 10000, nullptr, nullptr},
    {6, 10000, nullptr, nullptr},
    {7, 10000, nullptr, nullptr},
    {8, 10000, nullptr, nullptr},
    {9, 10000, nullptr, nullptr},
    {10, 540, "ChngeAbov", "\x8ds\x95\xcf\x8dX"},  // 行変更
    {11, 541, "Del1Above", "\x8ds\x8f\xc1\x8b\x8e"},  // 行消去
    {12, 542, "BigSmalMnu", "\x91\xe5\x8f\xac\xd2\xc6\xad\xb0"},  // 大小ﾒﾆｭｰ
    {13, 425, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 117.
const MenuLine kMenu117[] = {
    {0, 10000, nullptr, nullptr},
    {1, 10000, nullptr, nullptr},
    {2, 10000, nullptr, nullptr},
    {3, 10000, nullptr, nullptr},
    {4, 10000, nullptr, nullptr},
    {5, 10000, nullptr, nullptr},
    {6, 10000, nullptr, nullptr},
    {7, 10000, nullptr, nullptr},
    {8, 10000, nullptr, nullptr},
    {9, 10000, nullptr, nullptr},
    {10, 540, "ChngeAbov", "\x8ds\x95\xcf\x8dX"},  // 行変更
    {11, 541, "Del1Above", "\x8ds\x8f\xc1\x8b\x8e"},  // 行消去
    {12, 542, "BigSmalMnu", "\x91\xe5\x8f\xac\xd2\xc6\xad\xb0"},  // 大小ﾒﾆｭｰ
    {13, 426, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};
// Menu 118.
const MenuLine kMenu118[] = {
    {0, 10000, nullptr, nullptr},
    {1, 10000, nullptr, nullptr},
    {2, 10000, nullptr, nullptr},
    {3, 10000, nullptr, nullptr},
    {4, 10000, nullptr, nullptr},
    {5, 10000, nullptr, nullptr},
    {6, 10000, nullptr, nullptr},
    {7, 10000, nullptr, nullptr},
    {8, 10000, nullptr, nullptr},
    {9, 10000, nullptr, nullptr},
    {10, 540, "ChngeAbov", "\x8ds\x95\xcf\x8dX"},  // 行変更
    {11, 541, "Del1Above", "\x8ds\x8f\xc1\x8b\x8e"},  // 行消去
    {12, 542, "BigSmalMnu", "\x91\xe5\x8f\xac\xd2\xc6\xad\xb0"},  // 大小ﾒﾆｭｰ
    {13, 427, "CloseMenu", "\xd2\xc6\xad\xb0\x95\xc2\x82\xb6"},  // ﾒﾆｭｰ閉じ
};

const MenuDef kMenus[] = {
    {0, 0, 14, kMenu0, sizeof kMenu0 / sizeof kMenu0[0]},
    {101, 20, 11, kMenu101, sizeof kMenu101 / sizeof kMenu101[0]},
    {102, 60, 10, kMenu102, sizeof kMenu102 / sizeof kMenu102[0]},
    {104, 24, 18, kMenu104, sizeof kMenu104 / sizeof kMenu104[0]},
    {152, 28, 3, kMenu152, sizeof kMenu152 / sizeof kMenu152[0]},
    {105, 32, 16, kMenu105, sizeof kMenu105 / sizeof kMenu105[0]},
    {181, 40, 12, kMenu181, sizeof kMenu181 / sizeof kMenu181[0]},
    {182, 44, 9, kMenu182, sizeof kMenu182 / sizeof kMenu182[0]},
    {252, 60, 10, kMenu252, sizeof kMenu252 / sizeof kMenu252[0]},
    {183, 48, 7, kMenu183, sizeof kMenu183 / sizeof kMenu183[0]},
    {184, 52, 7, kMenu184, sizeof kMenu184 / sizeof kMenu184[0]},
    {180, 36, 15, kMenu180, sizeof kMenu180 / sizeof kMenu180[0]},
    {216, 40, 7, kMenu216, sizeof kMenu216 / sizeof kMenu216[0]},
    {500, 56, 11, kMenu500, sizeof kMenu500 / sizeof kMenu500[0]},
    {503, 60, 17, kMenu503, sizeof kMenu503 / sizeof kMenu503[0]},
    {505, 60, 13, kMenu505, sizeof kMenu505 / sizeof kMenu505[0]},
    {582, 56, 4, kMenu582, sizeof kMenu582 / sizeof kMenu582[0]},
    {155, 56, 5, kMenu155, sizeof kMenu155 / sizeof kMenu155[0]},
    {108, 20, 14, kMenu108, sizeof kMenu108 / sizeof kMenu108[0]},
    {116, 24, 14, kMenu116, sizeof kMenu116 / sizeof kMenu116[0]},
    {117, 24, 14, kMenu117, sizeof kMenu117 / sizeof kMenu117[0]},
    {118, 24, 14, kMenu118, sizeof kMenu118 / sizeof kMenu118[0]},
};

const MenuDef* FindMenu(int id) {
  for (const MenuDef& m : kMenus)
    if (m.id == id) return &m;
  return nullptr;
}

// The user-menu box of a menu id (0 to 3), or -1.
int UMenuBoxOf(int menu) {
  switch (menu) {
    case 108: return 0;
    case 116: return 1;
    case 117: return 2;
    case 118: return 3;
    default: return -1;
  }
}

void NameLine(const MenuLine& l) {
  if (!l.en) return;
  if (Language == 0) PutMenuName(l.id, l.en);
  else if (Language == 1) PutMenuName(l.id, l.ja);
}

}  // namespace menudefs

const char* MenuItemName(int id, int language) {
  using namespace menudefs;
  for (const MenuDef& m : kMenus)
    for (size_t i = 0; i < m.n; i++)
      if (m.items[i].id == id && m.items[i].en) return language == 1 ? m.items[i].ja : m.items[i].en;
  return nullptr;
}

void CopyMenuItemIds(int from, int to) {
  if (from < 0 || from >= NWin || to < 0 || to >= NWin) return;
  memcpy(WinItems[to], WinItems[from], sizeof WinItems[to]);
}

// The new window is drawn by GenWin before its lines are known; once they
// are written and named it is drawn again, so the menu shows its own items
// in the step that opened it.
void DefMenuItems(int menu) {
  using namespace menudefs;
  const MenuDef* m = FindMenu(menu);
  if (!m) return;
  int box = UMenuBoxOf(menu);
  if (box >= 0) {
    int tpl = UMenuWin[box];
    if (!WnOk(tpl)) return;
    const int closeId = 424 + box;
    if (WinItems[tpl][13] != closeId) {
      for (size_t i = 0; i < m->n; i++) WinItems[tpl][m->items[i].line] = m->items[i].id;
      WinLines[tpl] = m->lines;
    }
    for (size_t i = 0; i < m->n; i++) NameLine(m->items[i]);
    int wn = GenWin(3, m->x, 0, 0, m->lines, 0);
    if (!wn) return;
    CopyMenuItemIds(tpl, wn);
    UMenuBoxWin[box] = wn;
    Draw1Win(wn);
    return;
  }
  int wn = GenWin(3, m->x, 0, 0, m->lines, 0);
  for (size_t i = 0; i < m->n; i++) NameLine(m->items[i]);
  if (!wn) return;
  ClrMenuItemIds(wn);
  for (size_t i = 0; i < m->n; i++) WinItems[wn][m->items[i].line] = m->items[i].id;
  Draw1Win(wn);
}

// Boxes 2 to 4 get their fixed lines 10 to 13 at start, so their first ten
// lines stay free for user-menu items.
void IniUMenuTemplates() {
  static const int kTpl[3] = {28, 27, 26}, kClose[3] = {425, 426, 427};
  static const int kFixed[3] = {540, 541, 542};
  for (int k = 0; k < 3; k++) {
    int wn = kTpl[k];
    for (int i = 0; i < 10; i++) WinItems[wn][i] = ItemEmpty;
    WinItems[wn][13] = kClose[k];
    WinLines[wn] = 14;
    for (int i = 0; i < 3; i++) WinItems[wn][10 + i] = kFixed[i];
    if (Language == 0 || Language == 1) {
      PutMenuName(kClose[k], MenuItemName(kClose[k], Language));
      for (int f : kFixed) PutMenuName(f, MenuItemName(f, Language));
    }
  }
}

// ---------------------------------------------------------------------------
// User menus.
//
// Box b (1 to 4) keeps its lines in the template window UMenuWin[b - 1]
// (29, 28, 27, 26); line n of a box is template line n - 1, so there is no
// line 0. A line holds ItemEmpty (or 0), a menu item id, or a user-menu item
// id ItemUMenu + k, whose sentence is the 0-ended word list UMenuItems[k].
// Box 1 has the user lines 1 to 4, the other boxes 1 to 10. The ten save
// slots keep the items, the first 14 template lines and the line counts.

int32_t UMPreId = 0;
int32_t UMenuItems[NUMenuItems][UMenuItemLen];
int32_t UMenuItemWord[NUMenuItems];
int32_t UMenuNextLine = 1;
int32_t UMenuBox4Cleared = 0;

namespace menudefs {

// The ten save slots: the items, the lines of the four boxes and their
// sizes, each a table of its own, as the scene snapshot carries them.
int32_t UMenuSvItems[NUMenuSaves][NUMenuItems][UMenuItemLen];
int32_t UMenuSvLines[NUMenuSaves][4][UMBoxLines];
int32_t UMenuSvCount[NUMenuSaves][4];
const int kUMenuBound =
    SnapBind(SnapUMenuItems, UMenuItems, SnapU32, NUMenuItems * UMenuItemLen) +
    SnapBind(SnapUMenuItemWord, UMenuItemWord, SnapU32, NUMenuItems) +
    SnapBind(SnapUMenuSvItems, UMenuSvItems, SnapU32, NUMenuSaves * NUMenuItems * UMenuItemLen) +
    SnapBind(SnapUMenuSvLines, UMenuSvLines, SnapU32, NUMenuSaves * 4 * UMBoxLines) +
    SnapBind(SnapUMenuSvCount, UMenuSvCount, SnapU32, NUMenuSaves * 4);

// An "Er" report: the screen, the trace and the error report.
void UMenuErr(const char* fmt, long n) {
  char m[96];
  snprintf(m, sizeof m, fmt, n);
  PrnMsg(m);
  TraceLabelNumber(m, (double)n);
  ReportError(0);
}

// A "Wr" report: the trace, and the screen at (80, 180).
void UMenuWarn(const char* fmt, long n) {
  char m[96];
  snprintf(m, sizeof m, fmt, n);
  TraceLabelNumber(m, (double)n);
  PrnTextXY(80, 180, m);
}

bool SlotHoldsAnything(int slot) {
  for (const auto& item : UMenuSvItems[slot])
    for (int32_t w : item)
      if (w != 0) return true;
  for (const auto& box : UMenuSvLines[slot])
    for (int32_t l : box)
      if (l != 0 && l != ItemEmpty) return true;
  return false;
}

}  // namespace menudefs

int GetUMid(int box, int line) {
  long k = ((long)box - 1) * UMBoxLines + line - 1;
  if (k >= NUMenuItems) {
    menudefs::UMenuErr("ErGetUMid.BigWn=%ld", k);
    return 0;
  }
  return k < 0 ? 0 : (int)k;
}

int GetUMenuWin(int box) {
  if (box < 1 || box > 4) return 0;
  int wn = UMenuWin[box - 1];
  return WnOk(wn) ? wn : 0;
}

int IfUMenu4Id(int id) { return id >= ItemUMenu + 42 && id <= ItemUMenu + 55 ? 1 : 0; }

void GiveUsrMenuPrompt(int box, int line) {
  if (UMPreId == 0) {
    ShowInMsgWin("GiveUsrMenu>NoInput Pre:MenuRightClick,SIWHelpButnLeftClick");
    return;
  }
  if (UMPreId > 1000) GivUMenu(1, UMPreId, 1, box, line);
  else GivUMenu(0, UMPreId, 1, box, line);
}

int RN2UStr(uint32_t word, int k) {
  if (k < 0 || k >= NUMenuItems) {
    menudefs::UMenuErr("ErRN2UStr.idum=%ld", k);
    return 0;
  }
  UL n = Otq3ToiAnsAry(word, WordCode("cRefSeq"));
  VLinkSw = ALinkSw = 1;
  const UL stop = WordCode(":=");
  int i = 0;
  for (UL j = 0; j < n && j < NIANSARY && i < 98; j++) {
    if (iAnsAry[j] == 0 || iAnsAry[j] == stop) break;
    UMenuItems[k][i++] = (int32_t)iAnsAry[j];
  }
  for (; i < UMenuItemLen; i++) UMenuItems[k][i] = 0;
  return 1;
}

int GivUMenu(int kind, int value, int insert, int box, int line) {
  using namespace menudefs;
  ShowInMsgWin("AtnGivUMenu.Sw1=3,4");
  if ((kind == 3 || kind == 4) && UMPreId >= 1 && UMPreId <= 3999) {
    value = UMPreId;
    insert = 1;
    box = 1;
    if (kind == 3) {
      line = UMenuNextLine;
      UMenuNextLine = UMenuNextLine + 1 > 4 ? 4 : UMenuNextLine + 1;
    } else {
      UMenuNextLine = line + 1 > 4 ? 4 : line + 1;
    }
    kind = 0;
    UMPreId = 0;
  }
  auto refuse = [](void (*say)(const char*, long), const char* fmt, long n) {
    say(fmt, n);
    UMPreId = 0;
    return 0;
  };
  if (box == 1 && line >= 5) return refuse(UMenuWarn, "WrUMenuBox1TooBigLineNumThan5.Line=%ld", line);
  if (line >= 13) return refuse(UMenuWarn, "WrUMenuTooBigLineNumThan13.Line=%ld", line);
  const int tpl = GetUMenuWin(box);
  if (tpl == 0) return refuse(UMenuErr, "ErGvUMenuWinNotActive=%ld", box);
  if (line >= 11) return refuse(UMenuErr, "ErGvUMenuNL=%ld", line);
  // Line n is template line n - 1: a line below 1 has no place in the box.
  if (line < 1) return refuse(UMenuErr, "ErGvUMenuLine0.Line=%ld", line);
  if (kind >= 3 || kind < 0) return refuse(UMenuErr, "ErGvUMenuSw1=%ld", kind);
  if (insert >= 2 || insert < 0) return refuse(UMenuErr, "ErGvUMenuSw2=%ld", insert);
  int32_t* lines = WinItems[tpl];
  if (insert == 0) {
    const int last = box == 1 ? 4 : 13;
    for (int i = last - 1; i >= 1; i--) lines[i] = lines[i - 1];
  }
  if (kind == 2) {
    UMPreId = 0;
    NotYetAvailable("SentenceWindow", 0);
    return 0;
  }
  if (kind == 1) {
    int k = GetUMid(box, line);
    if (k >= NUMenuItems) return refuse(UMenuErr, "ErGvUMenu.idUM=%ld", k);
    RN2UStr((uint32_t)value, k);
    lines[line - 1] = ItemUMenu + k;
    UMenuItemWord[k] = value;
    ShowInMsgWin("CloseUserMenu&RedrawUserMenu.101");
  } else {
    lines[line - 1] = value;
    ShowInMsgWin("NeedClose&RedrawUserMenu.");
  }
  UMPreId = 0;
  return 1;
}

void WrtUMItem(int id) {
  if (id < ItemUMenu) {
    char m[48];
    snprintf(m, sizeof m, "ErWrtUMItem.id=%ld", (long)id);
    PrnText(m);
    return;
  }
  int k = id - ItemUMenu;
  if (k >= NUMenuItems) return;
  PrnWordByCode((UL)UMenuItems[k][0]);
}

int ClearUMenu(int box) {
  using namespace menudefs;
  const int tpl = GetUMenuWin(box);
  if (tpl == 0) {
    UMenuWarn("WrClearUMenu.BcseNotDispUserMenu.RemainUserMenuBox.nb=%ld", box);
    return 0;
  }
  for (int i = 0; i < NWinItems; i++) {
    int id = WinItems[tpl][i];
    if (id >= ItemUMenu && id != ItemEmpty) {
      if (id - ItemUMenu < NUMenuItems) memset(UMenuItems[id - ItemUMenu], 0, sizeof UMenuItems[0]);
      else UMenuErr("ErClearUMenu.id=%ld", id);
    }
    WinItems[tpl][i] = ItemEmpty;
  }
  if (box == 4) UMenuBox4Cleared = 1;
  return 1;
}

int ClearAllUMenu() {
  for (int b = 1; b <= 4; b++)
    if (!ClearUMenu(b)) break;
  memset(UMenuItems, 0, sizeof UMenuItems);
  return 0;
}

int SaveUMenu(int slot) {
  if (slot < 0 || slot >= NUMenuSaves) return 0;
  return menudefs::SlotHoldsAnything(slot) ? 1 : 0;
}

int SaveUMenuChk(int slot) {
  using namespace menudefs;
  if (slot < 0 || slot >= NUMenuSaves) {
    PrnLabelNum("ErSaveUserMenueBigSavingNum=", slot);
    return 0;
  }
  if (SaveUMenu(slot)) {
    PrnLabelNum("ErNeedDoDelUMenuSave.sn=", slot);
    return 0;
  }
  memcpy(UMenuSvItems[slot], UMenuItems, sizeof UMenuItems);
  for (int b = 1; b <= 4; b++) {
    int tpl = GetUMenuWin(b);
    if (tpl == 0) {
      UMenuWarn("WrSaveUMenu.BcseNotDispUserMenu.NotSavedUserMenuBox.nb=%ld", b);
      continue;
    }
    memcpy(UMenuSvLines[slot][b - 1], WinItems[tpl], sizeof UMenuSvLines[0][0]);
    UMenuSvCount[slot][b - 1] = WinLines[tpl];
  }
  return 1;
}

int RestoreUMenu(int slot) {
  using namespace menudefs;
  if (slot < 0 || slot >= NUMenuSaves) {
    PrnLabelNum("ErLoadUserMenueBigSavingNum.sn=", slot);
    return 0;
  }
  memcpy(UMenuItems, UMenuSvItems[slot], sizeof UMenuItems);
  for (int b = 1; b <= 4; b++) {
    int tpl = GetUMenuWin(b);
    if (tpl == 0) {
      UMenuWarn("WrRestoreUMenu.BcseNotDispUserMenu.NotRestoredUserMenuBox.nb=%ld", b);
      continue;
    }
    memcpy(WinItems[tpl], UMenuSvLines[slot][b - 1], sizeof UMenuSvLines[0][0]);
    WinLines[tpl] = UMenuSvCount[slot][b - 1];
  }
  return 1;
}

// Slot 0 can be saved once but never emptied.
int DelUMenu(int slot) {
  using namespace menudefs;
  if (slot <= 0 || slot >= NUMenuSaves) {
    PrnLabelNum("ErDelUMenu.SaveNum=", slot);
    return 0;
  }
  memset(UMenuSvItems[slot], 0, sizeof UMenuSvItems[slot]);
  memset(UMenuSvLines[slot], 0, sizeof UMenuSvLines[slot]);
  memset(UMenuSvCount[slot], 0, sizeof UMenuSvCount[slot]);
  return 1;
}

void ClearUMenuSaves() {
  using namespace menudefs;
  memset(UMenuSvItems, 0, sizeof UMenuSvItems);
  memset(UMenuSvLines, 0, sizeof UMenuSvLines);
  memset(UMenuSvCount, 0, sizeof UMenuSvCount);
}

// The sentence window that runs an item's sentence is not built yet: a
// valid item says so and nothing is run.
int DoUMenuReph(int id) {
  if (id == 0 || id == ItemEmpty || id < ItemUMenu) return 0;
  int k = id - ItemUMenu;
  if (k >= NUMenuItems) {
    menudefs::UMenuErr("ErDoUMenuReph.Big.idUM=%ld", k);
    return 0;
  }
  if (UMenuItems[k][0] == 0) return 0;
  NotYetAvailable("SentenceWindow", id);
  return 0;
}
