// The endings of 澄, the weather station's apprentice: [0] she and Kagari measure the mist
// together until the morning it parts, [1] Kagari leaves and the record stays unfinished.
// One entry per script line, in line order. A speech opens with the speaker's name and runs
// on in rows indented by four full-width spaces.
#include "frontend/ending.h"

namespace {

// One-letter colour aliases keep each table row short: N for narration, C for Sumi's lines, D for
// Kagari's lines in this route, Z for the closing caption.
constexpr int N = NarrationColour;
constexpr int C = SumiColour;
constexpr int D = SumiKagariColour;
constexpr int Z = CaptionColour;

// The good ending. Each entry's first number is its row within the current block and restarts at 0
// when a new block begins. A Say2 fills two rows, so the entry after it starts two higher; for
// example, a Say2 at row 0 is followed by a Say at row 2. NextPicture wraps the first entry of a
// block that comes with a new picture. The table closes with FadeToStaffRoll.
const EndingEntry SumiGood[] = {
    Say(0, N, "炎の格子が静まると、閣の中の水はみるみる冷えていった。"),
    Say(1, N, "割られていた水は元に戻り、谷の湖へと流れ出していく。"),
    Say(2, N, "澄は瓶を取り出し、最後の試料を丁寧に封じた。"),
    Say(0, C, "澄「水温、下降中。泡の発生も止まりました。", Empty12),
    Say(1, C, "　　　　これなら、湖は三日で元の水位に戻ります。」"),
    Say(2, C, "澄「……計算が合っていれば、ですけど。」"),
    Say(0, D, "かがり「お前の計算は、外れたことがあるのか。」", Empty12),
    Say(1, D, "かがり「……いや、今のは聞くまでもなかったな。」"),
    Say(2, C, "澄「外れたことはあります。だから記録を取るんです。"),
    Say(3, C, "　　　　外れた日の記録が、いちばん役に立つので。」"),
    Say2(0, D, "かがり「記録、か。千年、私は空を夢に見るばかりで、", D,
         "　　　　霧そのものを測ろうとはしなかった。」", Empty23),
    NextPicture(Say(0, C, "澄「それなら、これから測りましょう。」", Empty1)),
    Say(1, C, "澄「測候所には、谷の霧の記録が三百年分あります。」"),
    Say(0, D, "かがり「霧の記録……。私が見たあの青い空も、", Empty1),
    Say(1, D, "　　　　その記録のどこかに残っているのだろうか。」"),
    Say(2, D, "かがり「見せてくれ、測候所の子よ。」"),
    Say(0, C, "澄「はい。記録によれば、霧が切れるのは", Empty12),
    Say(1, C, "　　　　冬の終わり、北風の吹いた翌朝だけです。"),
    Say(2, C, "　　　　次にその条件がそろうのは……四十日後。」"),
    Say(0, N, "その日から、澄と澪標かがりの観測が始まった。", Empty12),
    Say(1, N, "風の向き、霧の濃さ、水の温度。"),
    Say2(2, N, "かがりは篝火をひとつだけ残し、その灯りで記録を読んだ。", N,
         "澄は毎朝、閣と測候所を行き来して数字を書き込んだ。"),
    Say(0, N, "そして、四十日目の朝。", Empty123),
    Say(1, N, "北風が谷を吹き抜け、霧がゆっくりとほどけていった。"),
    NextPicture(Say(0, C, "澄「……予報どおりです。」", Empty1)),
    Say2(1, C, "澄「気温、湿度、風向き、すべて記録しました。", C,
         "　　　　でも、この色だけは数字にできませんね。」"),
    Say2(0, C, "澄「かがりさん、見えますか。", C, "　　　　あれが、あなたの待っていた空です。」",
         Empty2),
    Say(2, C, "澄「……あ、答えは記録しなくていいですね。」"),
    Say2(0, N, "かがりは何も言わず、長いあいだ空を見上げていた。", N,
         "その横顔を、澄は記録帳の最後の頁に描きとめた。", Empty2),
    Say(2, N, "霧はその日の昼には戻り、谷はまた白く霞んだ。"),
    Say(3, N, "けれど、晴れる日が来ることを、もう二人は知っている。"),
    Say(0, N, "測候所の記録帳には、その日の欄にこう書かれている。", Empty123),
    Say2(1, N, "「朧谷、快晴。観測者二名。」", N, "「備考：空は、予想より青かった。」"),
    Say(0, N, "それから、閣の篝火が谷の水を割ることはなくなった。", Empty12),
    Say(1, N, "次の晴れ間を、二人は今もいっしょに測っている。"),
    Say2(0, N, "谷の湖は今日も満ちて、霧の下で静かに光っている。", N,
         "朧谷の空の記録は、これからも続いていく。"),
    Say2(2, Z, "グッドエンディング No.3「快晴、観測者二名」", Z,
         "ノーコンティニュークリアおめでとう！　Extraに挑戦だ！"),
    FadeToStaffRoll(),
};

// The bad ending uses the same row layout, with a single picture change before it ends with
// FadeToStaffRoll.
const EndingEntry SumiBad[] = {
    Say(0, N, "炎の格子が消え、閣の中は急に暗く、静かになった。"),
    Say2(1, N, "澪標かがりは、何も言わずに霧の奥へと去っていった。", N,
         "割られていた水は戻り始めたが、その歩みはまだ遅い。"),
    Say(3, N, "澄は、ひとり残された閣で記録帳を開いた。"),
    Say(0, C, "澄「水温、下降中。泡の発生は……止まりました。」", Empty123),
    Say(1, C, "澄「湖が元に戻るまで、早くてもひと月はかかりそうです。」"),
    Say(2, C, "澄「最悪の予報は外れました。それは、よかったのですが。」"),
    Say(0, C, "澄「あの人が見たかった空のことは、", Empty12),
    Say(1, C, "　　　　結局、何も聞けませんでした。」"),
    NextPicture(Say(0, C, "澄「測候所に戻って、報告書を書かないと。」", Empty1)),
    Say(1, C, "澄「……霧の晴れる日の記録、探してみようかな。」"),
    Say2(2, C, "澄「いつか、あの人に見せられるように。", C,
         "　　　　今度は、ちゃんと話を聞けるように。」"),
    Say2(0, N, "朧谷の霧は、今日も晴れない。", N, "測候所の記録帳に、書きかけの頁がひとつ増えた。",
         Empty23),
    Say2(2, Z, "バッドエンディング No.4「書きかけの観測記録」", Z,
         "次はノーコンティニューでのクリアを目指そう！"),
    FadeToStaffRoll(),
};

}  // namespace

// Index 0 is the good ending and index 1 the bad one. The explicit extern is needed because a
// const object at namespace scope would otherwise have internal linkage and could not be seen from
// other files.
extern const EndingScript SumiEndings[2] = {MakeEndingScript(SumiGood), MakeEndingScript(SumiBad)};
