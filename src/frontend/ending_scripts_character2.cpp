// The endings of ふう, the girl of the lotus pond: [0] the fires burn low, Utsuro mirrors
// the sky for everyone and Kagari is asked to the pond to bask in the sun, [1] Kagari is
// gone and the pond waits under the mist.
// One entry per script line, in line order. A speech opens with the speaker's name and runs
// on in rows indented by four full-width spaces.
#include "frontend/ending.h"

namespace {

constexpr int N = NarrationColour;
constexpr int E = FuuColour;
constexpr int F = FuuSoraColour;
constexpr int G = FuuUtsuroColour;
constexpr int H = FuuKagariColour;
constexpr int Z = CaptionColour;
constexpr int K = KeepColour;

const EndingEntry FuuGood[] = {
    Say(0, N, "格子の炎が小さくなり、閣にはやわらかな灯りだけが残った。"),
    Say(1, N, "割られていた水は、ゆっくりと谷の湖へ戻りはじめた。"),
    Say(0, E, "ふう「ふう〜、いっぱい泳いだ〜。もうへとへと。」", Empty1),
    Say(1, F, "そら「ふうちゃーん！　だいじょうぶ？　息できてる？」"),
    Say(2, E, "ふう「そらちゃん！　ふうは息が長いから平気だよ〜。」"),
    Say(3, F, "そら「よかったあ。泡、ひとつ余分に持ってきたのに。」"),
    Say(0, G, "うつろ「……持ってきたのに。」", Empty123),
    Say(1, E, "ふう「わっ、うつろちゃんも来てくれたの！？」"),
    Say(0, F, "そら「この子、ずっとふうちゃんの後ろに映ってたよ。」", Empty1),
    Say(1, F, "そら「閣の中まで、まねっこしながらついて来たみたい。」"),
    Say(2, E, "ふう「そっか〜。いっしょに戦ってくれてたんだね。」", Empty3),
    NextPicture(Say(0, G, "うつろ「……映してただけ。でも、少し楽しかった。」", Empty12)),
    Say2(1, F, "そら「ねえ、それより見て！　かがり様の火、", F,
         "　　　　ぜんぶは消えてないよ。小さく灯ってる。」"),
    Say(0, E, "ふう「ほんとだ。ふうの言ったこと、聞いてくれたのかな。」", Empty123),
    Say(1, E, "ふう「火を小さくして、ゆっくり霧を晴らすの。」"),
    Say(2, F, "そら「それなら泡も少しで足りるね。わたしも楽になるよ！」"),
    Say2(0, E, "ふう「水も減らないし、蓮もしおれないし、", K,
         "　　　　そらちゃんもお休みできるし、いいことばっかり！」", Empty2),
    Say(2, E, "ふう「……あれ、でも空が晴れるのは、いつになるの？」"),
    Say(3, E, "ふう「ふう、ひなたぼっこ、早くしてみたいな〜。」"),
    Say(0, G, "うつろ「それなら、わたしが映してあげる。」", Empty123),
    Say(1, G, "うつろ「わたしは水面の裏側。空はいつも、わたしの上。」"),
    Say(2, E, "ふう「え？　うつろちゃん、空を映せるの？」"),
    NextPicture(Say2(0, H, "かがり「……なるほど。水鏡の子は霧の上の空を、", H,
                     "　　　　水面の裏側から、ずっと見ていたのか。」", Empty2)),
    Say(2, G, "うつろ「見てただけ。誰にも、聞かれなかったから。」"),
    Say(3, G, "うつろ「……聞いてくれたのは、この緑の子がはじめて。」"),
    Say(0, H, "かがり「千年、私は霧を焼くことばかり考えていた。」", Empty123),
    Say(1, H, "かがり「水の底から空を見る者がいるとは、思いもせずにな。」"),
    Say2(2, H, "かがり「火は小さく灯し、霧はゆっくり晴らすとしよう。", H,
         "　　　　そのあいだ、空はその子に映してもらおう。」"),
    Say(0, E, "ふう「やった〜！　じゃあ、みんなでひなたぼっこしよ！」", Empty123),
    Say(1, E, "ふう「蓮池の葉っぱの上、とってもあったかいんだよ〜。」"),
    Say(0, H, "かがり「……ひなたぼっこ、か。」", Empty1),
    Say2(1, H, "かがり「よかろう。霧の晴れた日には、蓮池へ行く。", H,
         "　　　　招かれたからには、土産に炎でも持っていくか。」"),
    Say(3, E, "ふう「火はだめ〜！　蓮が焼けちゃう！」"),
    Say(0, H, "かがり「ふふ、冗談だ。」", Empty123),
    Say2(1, H, "かがり「では、約束だ。蓮池の子よ。", H,
         "　　　　次に霧が晴れた日、お前の池で会おう。」"),
    Say(3, N, "閣の奥で、小さな篝火が楽しげに揺れた。"),
    Say(0, N, "しばらくして、蓮池の蓮はすっかり元気を取り戻した。", Empty123),
    Say(1, N, "霧の切れ間の陽だまりで、今日も誰かがあくびをしている。"),
    Say2(2, Z, "グッドエンディング No.5「蓮池のひなたぼっこ」", Z,
         "ノーコンティニュークリアおめでとう！　Extraに挑戦だ！"),
    FadeToStaffRoll(),
};

const EndingEntry FuuBad[] = {
    Say(0, N, "炎の格子が消え、閣の中はしんと静まりかえった。"),
    Say(1, N, "澪標かがりは、霧の奥へ姿を消してしまった。"),
    Say(2, N, "割られていた水は、少しずつ谷へと戻りはじめている。"),
    Say(0, E, "ふう「かがりさま、行っちゃった……。」", Empty12),
    Say(1, F, "そら「ふうちゃん、大丈夫？　かがり様、怒ってなかった？」"),
    Say(0, E, "ふう「わかんない。でも、さみしそうだったよ。」", Empty1),
    Say2(1, F, "そら「かがり様、ずっと空を見たがってたから。", F,
         "　　　　わたし、泡を配ることしかできなかったな。」"),
    Say(3, E, "ふう「……いつか、みんなで空を見られるといいね。」"),
    NextPicture(Say(0, E, "ふう「蓮池に帰ったら、水がちょっとだけ戻ってた。」", Empty123)),
    Say(1, E, "ふう「蓮はまだ元気ないけど……ふう、待ってるね。」"),
    Say(0, N, "霧の谷に、晴れ間はまだ訪れない。", Empty1),
    Say(1, N, "蓮池のほとりで、ふうは今日も霧の空を見上げている。"),
    Say2(2, Z, "バッドエンディング No.6「霧の下の蓮池」", Z,
         "次はノーコンティニューでのクリアを目指そう！"),
    FadeToStaffRoll(),
};

}  // namespace

extern const EndingScript FuuEndings[2] = {MakeEndingScript(FuuGood), MakeEndingScript(FuuBad)};
