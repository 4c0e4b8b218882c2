// The shallows: Namima Yurara, the jellyfish who hoards the fizzing bubbles (boss 0).
// One text per talking line, in line order; "" for an empty lower row.
#include "frontend/conversation_table.h"

namespace {

// P and B shorten each text's speaker; since By is checked against the line list, the run of P and
// B here must follow the Player and Boss lines of this character's conversation 0 in order.
constexpr Voice P = Voice::Player;
constexpr Voice B = Voice::Boss;

// ---- 0: before the Stage 0 boss --------------------------------------------------------

const ConversationText OpeningNagi[] = {
    {P, "なんだこの水、しゅわしゅわしてる！", "どうりで舟の底がすべるわけだ。"},
    {B, "あら、泳いでくる子がいるなんて珍しい。", ""},
    {B, "ここの泡はぜんぶ、わたしのものよ。", ""},
    {P, "泡を独り占め？　なんの得があるんだ。", "……っていうか、あんた誰？"},
    {B, "失礼ね、この浅瀬の主、波間ゆららよ。", "くらげを知らないなんて、田舎者ね。"},
    {P, "あたしは渡し守の凪。舟が出せなくて", "困ってるんだ。泡を止めてくれない？"},
    {P, "……聞いてないな、こいつ。", ""},
    {B, "止めるなんてもったいない。泡の中は", "ぽかぽかして、とっても気持ちいいの。"},
    {P, "ぽかぽか、ねえ。水が温いのは確かに", "おかしい。奥で何か燃えてるのかな。"},
    {B, "奥のことなんて知らないわ。邪魔するなら", "刺してしびれさせてあげる！"},
    {P, "よし、話が早くて助かる！", ""},
    {B, "ふわふわ漂って、沈みなさい！", ""},
};

// Each character has a list of its own length (凪 12 texts, 澄 11, ふう 13), so a text added or
// dropped here needs the same change in that character's lines; otherwise TextOfLine returns
// nullptr for the lines past the end.
const ConversationText OpeningSumi[] = {
    {P, "水面の泡、採取してみたら水素と酸素。", "誰かが水を分けている……？"},
    {B, "あら、瓶なんか持ってどうしたの？", ""},
    {B, "その泡、わたしのおもちゃなんだけど。", ""},
    {P, "調査の邪魔です。どなたですか？", ""},
    {B, "浅瀬のくらげ、波間ゆららを知らないの？", "測候所の子って、本当に頭でっかちね。"},
    {P, "頭でっかちは、くらげのほうでは？", ""},
    {B, "……いまの、悪口よね？", ""},
    {P, "いえいえ、観察結果です。", ""},
    {B, "ふうん。じゃあわたしも観察してあげる。", "しびれたあなたが、どう沈むのか。"},
    {P, "試料の追加、ありがとうございます。", ""},
    {B, "きいいっ！　もう怒った、", "泡といっしょに漂いなさい！"},
};

// A row goes into a 128-byte buffer, and a full-width character takes 3 bytes in UTF-8, so one row
// holds at most 42 of them (126 bytes plus the terminator).
const ConversationText OpeningFuu[] = {
    {P, "ん〜、今日の池はなんだかくすぐったい。", ""},
    {P, "泡がいっぱい、どこから来てるのかな？", ""},
    {B, "それはね、奥の奥から来てるのよ。", ""},
    {B, "あなた、蓮の葉っぱみたいな子ね。", ""},
    {P, "うん、蓮池のふうだよ〜。", "あなたは？　ぷるぷるしてておいしそう。"},
    {B, "わたしは浅瀬のくらげ、波間ゆらら。", "……今、おいしそうって言った？"},
    {P, "言ってないよ〜。ちょっと思っただけ。", "ねえ、この泡ってどこから来るの？"},
    {B, "食べようとする子には教えません！", ""},
    {P, "えっ、なんでばれたの！？", ""},
    {B, "顔に書いてあるもの。奥が知りたいなら", "まずはわたしの泡をくぐってみなさい。"},
    {P, "いいよ〜、くぐるの得意だもん。", "蓮池の子は息が長いんだから！"},
    {B, "その自信、泡ごと弾けさせてあげる！", ""},
    {B, "ほら、ふわふわ漂って、", "しびれて、沈んでいきなさい。"},
};

// ---- 1: after the Stage 0 boss ---------------------------------------------------------

const ConversationText ClosingNagi[] = {
    {P, "よし、泡の出どころは下流の奥だな。", "舟は置いて、泳いで行くか！"},
};

// A Lower row appears only where the matching line has TalkTwoRows; this one-row text leaves Lower
// empty.
const ConversationText ClosingSumi[] = {
    {P, "試料は十分。次は水時計を見に行きます。", ""},
};

const ConversationText ClosingFuu[] = {
    {P, "くらげさん、結局教えてくれなかった。", "しかたない、奥まで泳いでみよっと。"},
};

}  // namespace

// The index is the player character (0 凪, 1 澄, 2 ふう), so the order of the three entries must stay
// as it is; MakeTextList takes each Count from the array's size.
extern const ConversationTextList Conversation00Texts[3] = {
    MakeTextList(OpeningNagi), MakeTextList(OpeningSumi), MakeTextList(OpeningFuu)};
// Conversation 1 follows the boss; each list holds a single player text.
extern const ConversationTextList Conversation01Texts[3] = {
    MakeTextList(ClosingNagi), MakeTextList(ClosingSumi), MakeTextList(ClosingFuu)};
