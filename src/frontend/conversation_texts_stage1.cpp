// The waterway: Shizukui Tokiwa, keeper of the valley's water clock (boss 1).
// One text per talking line, in line order; "" for an empty lower row.
#include "frontend/conversation_table.h"

namespace {

// Conversation 2's texts are checked speaker by speaker, the same way as stage 0's, so each B
// entry must fall on a Boss line of the matching script.
constexpr Voice P = Voice::Player;
constexpr Voice B = Voice::Boss;

// ---- 2: before the Stage 1 boss --------------------------------------------------------

const ConversationText OpeningNagi[] = {
    {P, "さっきから同じ場所をぐるぐるしてる", "気がする。流れがおかしいのか？"},
    {B, "遅い！　三刻と二分の遅刻です！", ""},
    {B, "この水路を通る者は、時を守りなさい。", "水位が落ちて、時計が狂っているのです！"},
    {P, "え、あたし誰とも約束してないけど！？", ""},
    {B, "水時計の番人、雫井ときわと申します。", "あなた、水を盗んだ犯人ではなくて？"},
    {P, "盗んでないって！　むしろ舟が出せなくて", "困ってるのはこっちなんだ。"},
    {P, "水位が落ちてるなら、犯人は奥にいる。", "通してくれたら、ついでに捕まえてくる。"},
    {B, "ついで、ですって？　時間を軽んじる者に", "任せられるものですか。"},
    {P, "じゃあどうすりゃいいんだよ。", "ここで立ち話してる時間も惜しいだろ。"},
    {B, "……一理ありますね。", ""},
    {P, "だろ？　ならさっさと勝負して、", "勝ったほうが先に進む！"},
    {B, "よろしい。一秒たりとも遅れずに、", ""},
    {B, "振り子の刻みに合わせて避けなさい！", ""},
};

// 澄 has 12 texts here, 凪 13 and ふう 11, so each character's line list has a matching count of
// talking lines.
const ConversationText OpeningSumi[] = {
    {P, "水位が一刻ごとに一寸ずつ下がっている。", "この先の水時計で記録を確かめないと。"},
    {B, "水時計の番人、雫井ときわがお相手します。", ""},
    {B, "ただし、あなたが水泥棒でなければ。", ""},
    {P, "泥棒だなんて。私は測候所の見習いで、", "水位の変化を調べに来ただけです。"},
    {P, "水が酸素と水素に分けられています。", "水時計の記録、見せていただけますか？"},
    {B, "……水を、分ける？", ""},
    {B, "そんな話、時計は何も知らせません。", ""},
    {P, "だからこそ確かめたいんです。", "時計が遅れているのが、何よりの証拠です。"},
    {B, "記録は、勝者にのみ開かれます。", ""},
    {P, "えっ、そういう決まりなんですか？", ""},
    {B, "ええ、たった今決めました。", ""},
    {B, "振り子の刻む時の中で、", "あなたの正しさを測ってあげましょう！"},
};

// ふう's list starts with one player text followed by one boss text, so her script's first two
// talking lines need to be Player and then Boss.
const ConversationText OpeningFuu[] = {
    {P, "ねえねえ、この水路ってどこまで続くの？", "泳いでも泳いでも、同じ景色だよ〜。"},
    {B, "そこの蓮の子！　水路で遊ばない！", ""},
    {P, "遊んでないもん、奥に行くんだもん。", ""},
    {P, "池の水が減ってて、蓮がしおれちゃうの。", "だから原因を探しに来たんだよ。"},
    {P, "で、あなたは誰？　急に怒るなんてひどい。", ""},
    {B, "失礼。水時計の番人、雫井ときわです。", "時間を守らない子は放っておけなくて。"},
    {P, "ふうは時間なんて気にしたことないよ〜。", ""},
    {B, "……でしょうね。", ""},
    {P, "ねえ、通っていい？", ""},
    {B, "いいえ、その前に教えてあげましょう。", "時間の大切さというものを！"},
    {B, "振り子の揺れに遅れたら、", "そこで時間切れですよ！"},
};

// ---- 3: after the Stage 1 boss ---------------------------------------------------------

const ConversationText ClosingNagi[] = {
    {P, "げっ、もうこんな時間。急がなきゃ！", ""},
};

// This two-row text needs TalkTwoRows on its line, or only the upper row is shown.
const ConversationText ClosingSumi[] = {
    {P, "記録では、水位は堰のあたりで急に", "落ちています。次は堰を見に行きましょう。"},
};

// One row only, so Lower is "".
const ConversationText ClosingFuu[] = {
    {P, "時間はわかんないけど、先に進もうっと。", ""},
};

}  // namespace

// Conversation 2's lists in player-character order 0..2.
extern const ConversationTextList Conversation02Texts[3] = {
    MakeTextList(OpeningNagi), MakeTextList(OpeningSumi), MakeTextList(OpeningFuu)};
// Conversation 3, after the Stage 1 boss, in the same character order.
extern const ConversationTextList Conversation03Texts[3] = {
    MakeTextList(ClosingNagi), MakeTextList(ClosingSumi), MakeTextList(ClosingFuu)};
