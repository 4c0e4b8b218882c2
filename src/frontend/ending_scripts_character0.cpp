// The endings of 凪, the ferry-girl: [0] she offers to row Kagari to where the mist parts,
// [1] Kagari slips away into the mist unheard.
// One entry per script line, in line order. A speech opens with the speaker's name and runs
// on in rows indented by four full-width spaces.
#include "frontend/ending.h"

namespace {

// Each letter is the colour a row takes, by speaker; K (KeepColour) leaves the row's colour as it
// was, so Say(0, K, "凪「にしても…") stays red because an earlier Say(0, A, …) set row 0 to NagiColour.
constexpr int N = NarrationColour;
constexpr int A = NagiColour;
constexpr int B = NagiKagariColour;
constexpr int Z = CaptionColour;
constexpr int K = KeepColour;

// RunEndingLine writes the rows first and then empties those named in the bit mask. Say(0, A, …,
// Empty12) replaces row 0, clears rows 1 and 2 and leaves row 3 alone. No Empty0 exists, so row 0
// changes only when it is written.
const EndingEntry NagiGood[] = {
    Say(0, N, "格子に並んだ炎が、ひとつ、またひとつと消えていく。"),
    Say(1, N, "割られていた水は元に戻り、谷の底へ静かに満ちていった。"),
    Say(2, N, "灯の落ちた澪仙閣は、見慣れた霧の色に包まれている。"),
    Say(0, A, "凪「はあ……これで湖も、元の深さに戻るかな。", Empty12),
    Say(1, A, "　　　　舟底がすべる泡も、もう上がってこないし。」"),
    Say(0, K, "凪「にしても、泳いだ泳いだ。一生分は泳いだな。」", Empty1),
    Say(1, K, "凪「……帰りはどうしよう。歩ける深さじゃないし。」"),
    Say(2, A, "凪「渡し守が舟を待つなんて、笑い話にもならないよ。」"),
    Say2(0, N, "見上げた水面の向こうから、足音がゆっくり近づいてくる。", N,
         "火の消えた篝台のそばに、澪標かがりが立っていた。", Empty2),
    Say(2, N, "濡れた髪から、まだ細い湯気が立ちのぼっている。"),
    NextPicture(Say(0, B, "かがり「……負けたな。見事な腕前だった、渡し守。」", Empty12)),
    Say(1, A, "凪「舟は漕いでないけどね。ここまで泳いできたんだ。」"),
    Say(2, A, "凪「それで、霧はどうするんだ？　まだ燃やしたい？」"),
    Say(3, B, "かがり「……空を見たい気持ちは、消えてはおらぬ。」"),
    Say(0, A, "凪「だったらさ、燃やすんじゃなくて、見に行けばいい。」", Empty123),
    Say(1, B, "かがり「見に行く？　霧の上へ、か。」"),
    Say(2, A, "凪「山から風が下りる朝だけ、北の岸で霧が切れるんだ。"),
    Say(3, A, "　　　　渡し守しか知らない、とっておきの場所だよ。」"),
    Say(0, A, "凪「谷の水を返してくれるなら、あたしの舟で送ってやる。", Empty123),
    Say(1, A, "　　　　もちろん、渡し賃はきっちりもらうけどね。」"),
    Say(0, B, "かがり「……ふふ。千年待った空の、渡し賃か。」", Empty1),
    Say2(1, B, "かがり「よかろう。格子を解き、割った水は谷へ返す。", B,
         "　　　　その代わり、約束は守ってもらうぞ。」"),
    NextPicture(Say(0, A, "凪「任せときな。朧谷いちばんの渡し守だからね！」", Empty12)),
    Say(1, A, "凪「……あ。その前に、帰りの舟を探さないと。」"),
    Say(2, B, "かがり「閣の小舟を貸そう。漕ぐのはお前だがな。」"),
    Say(3, A, "凪「結局あたしが漕ぐのか！」"),
    Say2(0, N, "数日ののち、湖はすっかり元の深さを取り戻した。", N,
         "凪の舟は今日も、霧の中を岸から岸へと渡っている。", Empty23),
    Say(2, N, "そしてある朝、北の岸の上で、霧がほんの少し途切れた。"),
    Say(3, N, "舟から見上げた空は、思っていたよりずっと青かった。"),
    Say2(0, N, "霧の谷の渡し守は、今日も舟を漕ぐ。", N,
         "誰かを、見たい景色のところまで送り届けるために。", Empty23),
    Say2(2, Z, "グッドエンディング No.1「霧の切れ間の渡し舟」", Z,
         "ノーコンティニュークリアおめでとう！　Extraに挑戦だ！"),
    FadeToStaffRoll(),
};

// Only one NextPicture line, so this script shows two pictures in turn. FadeToStaffRoll sets
// FadeOut to 1, and RunFade then adds 2 each pass, so the staff roll starts after 127 passes, when
// FadeOut reaches 255.
const EndingEntry NagiBad[] = {
    Say(0, N, "格子の炎が消えると、澪仙閣は深い霧の底に沈んだ。"),
    Say(1, N, "澪標かがりの姿は、いつの間にか見えなくなっていた。"),
    Say(0, N, "水は少しずつ戻り始めたが、湖はまだ浅いままだ。", Empty1),
    Say(0, A, "凪「……逃げられたか。まあ、火が消えたならいいけど。」"),
    Say(1, A, "凪「あいつ、本当は何が見たかったんだろうな。」"),
    NextPicture(Say(0, N, "数日後。凪はまた舟を漕いでいた。霧は相変わらず深い。", Empty1)),
    Say(0, A, "凪「空、か。……あたしも一度くらい、見てみたいな。」"),
    Say(0, N, "渡し舟は今日も、晴れない霧の中を進んでいく。", Empty12),
    Say(1, N, "霧の向こうにあるものを、まだ誰も知らないまま。"),
    Say2(2, Z, "バッドエンディング No.2「晴れない霧の渡し舟」", Z,
         "次はノーコンティニューでのクリアを目指そう！"),
    FadeToStaffRoll(),
};

}  // namespace

// Index 0 is the good script and 1 the bad one, matching EndingNumber = character × 2 + (1 with a
// continue).
extern const EndingScript NagiEndings[2] = {MakeEndingScript(NagiGood), MakeEndingScript(NagiBad)};
