// The weir: Kajika, the little guard of the weir (boss 2), and Sekimori Minato, keeper of
// the weir, who shut it to save what water is left (boss 3).
// One text per talking line, in line order; "" for an empty lower row.
#include "frontend/conversation_table.h"

namespace {

constexpr Voice P = Voice::Player;
constexpr Voice B = Voice::Boss;

// ---- 4: the Stage 2 mid-boss (the same for everyone) -----------------------------------

const ConversationText MidBoss[] = {
    {B, "ここから先は堰の向こう、通せないよ！", ""},
    {B, "どうしても行くなら、カジカが相手だ！", ""},
};

// ---- 5: the Stage 2 boss, after her first attack ---------------------------------------

const ConversationText OpeningNagi[] = {
    {P, "おい、いきなり撃ってくるなよ！", ""},
    {B, "堰守のミナト。ここは通行止めだよ。", ""},
    {B, "下の水が減っていくから、堰を閉じて", "残りの水を守ってるところなの。"},
    {P, "なるほど、どうりで流れが止まってた", "わけだ。でも原因は下にあるんだろ？"},
    {B, "下へ行くなら堰を開けなきゃいけない。", "そしたら水がまた逃げちゃうでしょ！"},
    {P, "逃げた水は、奥で泡にされてるんだ。", "止めに行かなきゃ、いずれ全部なくなる。"},
    {B, "……泡にされてる？", "誰がそんなことを。"},
    {P, "それを確かめに行くんだって！", "あんたこそ、何か知らないのか？"},
    {B, "知ってるのは、底のほうが最近", "やけに明るいってことくらいかな。"},
    {B, "でも堰守としては、強い子じゃないと", "通すわけにはいかないの。"},
    {B, "さあ、水門の向こうへ押し通ってみな！", ""},
};

const ConversationText OpeningSumi[] = {
    {P, "問答無用で撃ってくるなんて。", "ここの堰を閉じたのはあなたですね？"},
    {B, "正解。頭のいい子は嫌いじゃないよ。", ""},
    {P, "困ります。堰が閉じていては", "下流の調査ができません。どなたです？"},
    {B, "堰守のミナト。この堰はあたしの家で、", "水はあたしの宝物なんだ。"},
    {P, "宝物なら、なおさら調べるべきです。", "水は奥で酸素と水素に分けられています。"},
    {B, "さんそと、すいそ？", "難しいことはよくわかんないけど。"},
    {P, "つまり、水がこのまま減り続けるんです。", "堰を閉じても、いずれ底をつきます。"},
    {P, "……おわかりいただけました？", ""},
    {B, "つまり、あたしを言い負かしたいんだね。", ""},
    {B, "口でかなわないなら、弾で勝負だよ。", "堰守の意地、見せてあげる！"},
    {B, "水門の向こうへ、押し流してやる！", ""},
};

const ConversationText OpeningFuu[] = {
    {P, "いたたた、ちょっと当たっちゃった〜。", ""},
    {B, "堰守のミナトだよ。泥棒かと思って。", ""},
    {B, "蓮池の子がこんな所まで来るなんて。", "上流で何かあった？"},
    {P, "池の水が減って、蓮がしおれてるの。", "もしかして、あなたがせき止めてる？"},
    {P, "ずるいよ〜。ちょっとくらい分けて", "くれてもいいじゃない。"},
    {B, "分けてあげたいけど、下もどんどん", "水が減ってるんだよ。閉じるしかないの。"},
    {P, "そっか……じゃあ、下で誰かが", "水をごくごく飲んでるのかな。"},
    {B, "ごくごく、ね。底が妙に明るいから、", "火でも焚いてるのかもしれない。"},
    {P, "水の中で火？　そんなの変だよ。", "やっぱり奥に行かなきゃ。"},
    {B, "なら、堰を越えられるか試してあげる。", "あたしの水門は、重いよ！"},
    {P, "ふうだって、負けないもん！", ""},
};

// ---- 6: after the Stage 2 boss ---------------------------------------------------------

const ConversationText ClosingNagi[] = {
    {P, "堰の向こうは、ずいぶん深いな……。", "息を大きく吸って、潜るとするか。"},
};

const ConversationText ClosingSumi[] = {
    {P, "堰守さん、納得してくれたでしょうか。", "とにかく、深い所へ潜ってみます。"},
};

const ConversationText ClosingFuu[] = {
    {P, "ミナトちゃん、堰を少しだけ開けてくれた。", "これで池にも水が戻るかな。"},
    {P, "よ〜し、もっと深く潜ってみよう。", ""},
    {P, "あれ？　水の底が、ちかちか光ってる……。", "きれい、でもちょっと熱いかも。"},
};

}  // namespace

extern const ConversationTextList Conversation04Texts[1] = {MakeTextList(MidBoss)};
extern const ConversationTextList Conversation05Texts[3] = {
    MakeTextList(OpeningNagi), MakeTextList(OpeningSumi), MakeTextList(OpeningFuu)};
extern const ConversationTextList Conversation06Texts[3] = {
    MakeTextList(ClosingNagi), MakeTextList(ClosingSumi), MakeTextList(ClosingFuu)};
