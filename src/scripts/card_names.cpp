// The names of the spell cards, by card number. A main-stage card has four numbers, one per
// Rank 0..3; Ranks that share a name list it under each of their numbers.
#include "scripts/script_helpers.h"

namespace {

struct CardNameEntry {
    int number;
    const char* name;
};

constexpr CardNameEntry CardNames[] = {
    // Namima Yurara halfway down the shallows: the die that picks a side.
    {1, "賽符「気まぐれな泡の目」"},
    {2, "賽符「丁か半かの泡しぶき」"},
    // Yurara's rain of bubbles while she drifts from bank to bank.
    {3, "雨符「浅瀬のにわか雨」"},
    {4, "雨符「浅瀬のにわか雨」"},
    {5, "雨符「しびれる天気雨」"},
    {6, "雨符「しびれる天気雨」"},
    // Her last card: swaying weed, closing tides, the stinging tendrils.
    {7, "海月符「ゆらめく水草の帳」"},
    {8, "海月符「寄せては返す潮の壁」"},
    {9, "海月符「閉じゆく潮の門」"},
    {10, "海月符「しびれ触手の花火」"},
    // Shizukui Tokiwa halfway up the waterway: the sluice that lets time run back.
    {11, "流符「時をさかのぼる水門」"},
    {12, "流符「時をさかのぼる水門」"},
    {13, "流符「満ちては引く水門」"},
    {14, "流符「満ちては引く水門」"},
    // Her pendulum, which waits before every swing.
    {15, "刻符「ためらう振り子」"},
    {16, "刻符「ためらう振り子」"},
    {17, "刻符「止まっては進む振り子」"},
    {18, "刻符「止まっては進む振り子」"},
    // The water clock itself: its dial, its falling curtain, its upturned fountain.
    {19, "時計符「ひとめぐりの文字盤」"},
    {20, "時計符「ひとめぐりの文字盤」"},
    {21, "時計符「しだれ落ちる刻の簾」"},
    {22, "時計符「逆さに湧く水時計」"},
    // Her last card: the whirlpool at the clock's heart.
    {23, "渦符「遅刻を許さぬ大渦」"},
    {24, "渦符「遅刻を許さぬ大渦」"},
    {25, "渦符「一秒も狂わぬ大渦」"},
    {26, "渦符「一秒も狂わぬ大渦」"},
    // Kajika at the weir's gate: streams that circle the pool below the sluice and dive.
    {27, "堰符「渦巻く落とし水」"},
    {28, "堰符「渦巻く落とし水」"},
    {29, "堰符「めぐりめぐる落とし水」"},
    {30, "堰符「ひと息に開く水門」"},
    // Sekimori Minato from the bottom corners: the sluices below, the spray above, the hidden channel.
    {31, "閘符「両岸のくぐり戸」"},
    {32, "閘符「両岸のくぐり戸」"},
    {33, "閘符「しぶきと抜け水路」"},
    {34, "閘符「水底の二筋の抜け水路」"},
    // Her lattice of the weir's screens, breathing and turning.
    {35, "格子符「堰の目隠し網」"},
    {36, "格子符「堰の目隠し網」"},
    {37, "格子符「ねじれる堰の網」"},
    {38, "格子符「逆巻く堰の網」"},
    // Her last card: the two spillways and the floats that bob on them.
    {39, "堰守「二筋の放水路」"},
    {40, "堰守「二筋の放水路」"},
    {41, "堰守「二筋の放水路」"},
    {42, "堰守「二筋の放水路」"},
    // Mizukagami Utsuro's sweepers running up and down the mirror of the surface.
    {43, "鏡符「浮き沈みする水面」"},
    {44, "鏡符「浮き沈みする水面」"},
    {45, "鏡符「逆さまの水平線」"},
    {46, "鏡符「逆さまの水平線」"},
    // Her drifters and the ring of reflected moons about the centre.
    {47, "映符「巡る水底の月」"},
    {48, "映符「巡る水底の月」"},
    {49, "映符「水底に散る二つの月」"},
    {50, "映符「水底に散る二つの月」"},
    // The wandering buoys that fire in her borrowed colours.
    {51, "澪符「迷い込む浮標」"},
    {52, "澪符「迷い込む浮標」"},
    {53, "澪符「行き先を映す浮標」"},
    {54, "澪符「行き先を映す浮標」"},
    // Her last card mirrors whoever meets her: rings about the player,
    {55, "写符「あなたを囲む赤い輪」"},
    {56, "写符「あなたを囲む赤い輪」"},
    {57, "写符「二重に燃える輪舞」"},
    {58, "写符「逃げ場なき鏡の輪」"},
    // a turning kaleidoscope of six colours,
    {59, "写符「回る六色の万華鏡」"},
    {60, "写符「回る六色の万華鏡」"},
    {61, "写符「底まで巡る万華鏡」"},
    {62, "写符「砕けない万華鏡」"},
    // or the beating heart of the deep water.
    {63, "写符「脈打つ水の心臓」"},
    {64, "写符「脈打つ水の心臓」"},
    {65, "写符「ふたつの鼓動」"},
    {66, "写符「深淵の三重鼓動」"},
    // Awashima Sora in the tunnel, as the mid-boss: rings that close on where you stood.
    {67, "泡符「しぼむ泡の輪」"},
    {68, "泡符「しぼむ泡の輪」"},
    {69, "泡符「はじける泡の輪」"},
    {70, "泡符「はじける泡の輪」"},
    // Her first card of the fight: air vents running round the edges.
    {71, "気符「縁をめぐる送風口」"},
    {72, "気符「ふきだまる送風口」"},
    {73, "気符「交わる送風口」"},
    {74, "気符「四方を巡る送風口」"},
    // Her second: one dance for each Rank.
    {75, "泡符「ただよう泡の滝」"},
    {76, "泡符「振り子の息つぎ」"},
    {77, "泡符「くるくる転がる気泡」"},
    {78, "泡符「吹き抜ける四つの風」"},
    // Her third: the shelves of bubbles that burst as she passes.
    {79, "泡符「はじける泡の棚」"},
    {80, "泡符「のぼる泡の棚」"},
    {81, "泡符「せりあがる泡の棚」"},
    {82, "泡符「泡の棚と置き土産」"},
    // Her last: the ring of air bubbles.
    {83, "空符「めぐる泡の環」"},
    {84, "空符「最後のひと呼吸」"},
    {85, "空符「最後のひと呼吸」"},
    {86, "空符「最後のひと呼吸」"},
    // Himuro Rikka in the ice lattice, one card a phase for each character (Nagi, Sumi, Fuu):
    // her opening cards,
    {125, "氷符「結晶格子の朝」"},
    {126, "氷符「六花の網目」"},
    {127, "氷符「霜柱の追いかけっこ」"},
    {128, "凍符「ひび割れる湖面」"},
    {129, "凍符「凍てつく風見鶏」"},
    {130, "凍符「蓮池の薄氷」"},
    {131, "格子符「閉じこめる氷の籠」"},
    {132, "格子符「星をつなぐ霜の線」"},
    {133, "格子符「根を張る氷柱」"},
    // the cards inside her bubbles of warm air,
    {134, "球符「回る氷の地球儀」"},
    {135, "球符「吹雪の中の陽だまり」"},
    {136, "球符「ついてくる小さな冬」"},
    // the board game she plays against Sumi, and its neighbours,
    {137, "盤符「凍った水路の迷路」"},
    {138, "盤符「白と黒のひっくり返し」"},
    {139, "盤符「氷上の陣取り」"},
    {140, "泡符「溶けない泡の檻」"},
    {141, "泡符「しぼむ暖気」"},
    {142, "泡符「氷の中の吐息」"},
    // the long winters to be outlasted,
    {143, "冬符「明けない夜の長さ」"},
    {144, "冬符「まわる雪時計」"},
    {145, "冬符「降りつもる氷の幕」"},
    {146, "冬眠「千年の寝返り」"},
    {147, "冬眠「夢の中の吹雪」"},
    {148, "冬眠「色あせる湖の底」"},
    // her last cards alone,
    {149, "「溶けない氷の女王」"},
    {150, "「凍りついた千年」"},
    {151, "「ひとりぼっちの結晶」"},
    // and the one she plays as three.
    {152, "「三つの六花、三人の客」"},
    // The returning guardian on Stage 5, one card for each player character: rain that hides
    // her, two shimmering lines, and an orbit that turns with the player's care.
    {87, "隠符「七色の雨に紛れて」"},
    {88, "隠符「揺らめく二本の水鏡」"},
    {89, "隠符「巡る影、急ぐ影」"},
    // The bubble keeper's last stand on the valley floor: breathe only inside her bubbles.
    {90, "泡符「谷底の息継ぎ」"},
    {91, "泡符「谷底の息継ぎ」"},
    {92, "泡符「泡から泡への渡し」"},
    {93, "泡符「はじける最後の一息」"},
    // Miotsukushi Kagari, the final guardian: her familiars called up from the embers,
    {94, "篝符「呼び寄せる灯」"},
    {95, "篝符「呼び寄せる灯」"},
    {96, "篝符「群れ集う篝火」"},
    {97, "篝符「百の灯に囲まれて」"},
    // waves of bouncing sparks,
    {98, "火花符「跳ねまわる火の粉」"},
    {99, "火花符「跳ねまわる火の粉」"},
    {100, "火花符「弾ける火の粉の渦」"},
    {101, "火花符「弾ける火の粉の渦」"},
    // the swaying lamp and the markers that close on their lines,
    {102, "澪標「揺れる灯籠の道しるべ」"},
    {103, "澪標「迷わぬ灯籠の道しるべ」"},
    {104, "澪標「水路を塞ぐ灯籠」"},
    {105, "澪標「格子に閉ざす灯籠」"},
    // a card for each who comes: the tilting ring of fire,
    {106, "格子炎「傾く炎の輪」"},
    {107, "格子炎「傾く炎の輪」"},
    {108, "格子炎「天を焦がす炎輪」"},
    {109, "格子炎「天を焦がす炎輪」"},
    // the tumbling cube of flames,
    {110, "格子炎「転がる火の匣」"},
    {111, "格子炎「転がる火の匣」"},
    {112, "格子炎「燃え盛る火の匣」"},
    {113, "格子炎「燃え盛る火の匣」"},
    // the weed that grows through the fire,
    {114, "格子炎「炎を縫う水草」"},
    {115, "格子炎「炎を縫う水草」"},
    {116, "格子炎「焼け野に茂る水草」"},
    {117, "格子炎「焼け野に茂る水草」"},
    // and her last card, in which the air runs out unless the player gathers it.
    {118, "「朧谷、最後の息吹」"},
    {119, "「朧谷、最後の息吹」"},
    {120, "「霧の晴れ間の青い空」"},
    {121, "「霧の晴れ間の青い空」"},
    // The Omniverse: each challenger's one card, the later ones by the character they meet.
    {153, "灰刃「燃え残りの斬り返し」"},
    {154, "織符「鏡合わせの糸車」"},
    {155, "灯符「潮に湧く火の粉」"},
    {156, "鐘符「六つの宝珠と蛇行の声」"},
    {157, "算符「四色に透ける壁」"},
    {158, "裁符「閉じては弾ける輪」"},
    {159, "裁符「落とし物の代償」"},
    {160, "裁符「三つ首の蛇」"},
    {161, "蒼符「引かれ合う十五の線」"},
    {162, "蒼符「跳ね回る眷属」"},
    {163, "蒼符「王の散歩道」"},
    {164, "格子「燃え尽きぬ心核」"},
    {165, "格子「ふたつの心臓」"},
    {166, "格子「終わりなき格子」"},
    // The Azure Sovereign halfway along the Extra road, at its one Rank: her cannonball that
    // bursts against the walls, the red ball that swallows what it scattered,
    {122, "砲符「壁を打つ蒼い砲丸」"},
    {123, "砲符「欠片を呑む紅い玉」"},
    // and a rain that runs through every colour.
    {124, "雨符「移ろう六色の驟雨」"},
};

}  // namespace

const char* SpellCardNameOf(int number) {
    for (const CardNameEntry& entry : CardNames) {
        if (entry.number == number) return entry.name;
    }
    return "";
}
