// The texts of the music tracks: each track's title (shown by the music room and by the
// banner when a track starts in play) and its one-line comment (the music room's).
#include "core/game_math.h"
#include "core/sound.h"

namespace {

struct TrackTexts {
    const char* title;
    const char* comment;  // led by a full-width space
};

// Track 0 the title; 2k + 1 the road and 2k + 2 the boss of Stage k (13 and 14 the Extra
// stage); 15 the ending; 16 the staff roll.
constexpr TrackTexts Tracks[MusicTrackCount] = {
    {"格子に灯る熾火", "　タイトル画面のテーマ。泡の向こうで燠が揺れる。"},
    {"しゅわしゅわ浅瀬", "　一面道中のテーマ。泡立つ浅瀬へ漕ぎ出す。"},
    {"ふわふわ漂う刺胞", "　一面ボスのテーマ。くらげの気まぐれな揺れ方で。"},
    {"雫のしたたる岩屋", "　二面道中のテーマ。岩屋に落ちる雫の拍子。"},
    {"常磐の水時計", "　二面ボスのテーマ。急かすような時計の刻み。"},
    {"河鹿の鳴く瀬", "　三面道中のテーマ。瀬音に蛙の声が重なる。"},
    {"清流に跳ねる歌声", "　三面ボスのテーマ。河鹿の歌は思いのほか速い。"},
    {"堰の向こうの水位", "　四面道中のテーマ。じわじわ上がる水位。"},
    {"水門番の決壊譚", "　四面ボスのテーマ。堰の番人の頑固さそのまま。"},
    {"沈む街の水鏡", "　五面道中のテーマ。沈んだ街並みが水面に映る。"},
    {"うつろう泡の空", "　五面ボスのテーマ。泡は空へ、空は泡へ。"},
    {"熾火の底の澪", "　六面道中のテーマ。底へ近づくほど水が温い。"},
    {"燃える水底、格子の炉", "　最終ボスのテーマ。格子の炉で燃える水。"},
    {"氷室へ続く霜の道", "　エクストラ道中のテーマ。冷たい霜の小径。"},
    {"六花の檻", "　エクストラボスのテーマ。凍った花の檻の中で。"},
    {"凪いだ朝の渡し場", "　エンディングのテーマ。凪いだ朝、舟はまた出る。"},
    {"灯りを数えて", "　スタッフロールのテーマ。灯りをひとつずつ数えて。"},
};

}  // namespace

const char* MusicTitle(int track) {
    return InRange(track, MusicTrackCount) ? Tracks[track].title : "error";
}

const char* MusicComment(int track) {
    return InRange(track, MusicTrackCount) ? Tracks[track].comment : "error";
}
