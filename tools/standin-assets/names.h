// The names lettered on the stand-in pictures. Our own inventions, except the difficulty
// words, which are the ones the side panel shows.
#pragma once

struct StageName {
    const char* Number;    // "Stage 1" .. "Extra Stage"
    const char* English;
    const char* Japanese;
};

inline constexpr StageName StageNames[7] = {
    {"Stage 1", "Lantern Shallows", "灯る浅瀬"},
    {"Stage 2", "Kelpwood Drift", "藻の森をただよう"},
    {"Stage 3", "The Sunken Colonnade", "沈んだ回廊"},
    {"Stage 4", "Causeway of Sand", "砂の参道"},
    {"Stage 5", "The Ember Lattice", "熾火の格子"},
    {"Stage 6", "Canopy of the Deep", "深淵の天蓋"},
    {"Extra Stage", "Beyond the Foam", "泡沫の向こう"},
};

struct BossCard {
    const char* Epithet;
    const char* Name;
};

// Name cards by stage.
inline constexpr BossCard BossCards[7] = {
    {"浅瀬の番人", "Urna Brinelight"},
    {"藻の語り部", "Seref Greenmantle"},
    {"回廊の影", "Nocti Archway"},
    {"砂時計の巫女", "Isla Dunehour"},
    {"格子の鍛冶師", "Valka Forgewell"},
    {"熾火の主", "Ordina Cinderdeep"},
    {"泡沫の王", "Zephira Foamcrown"},
};

struct RankName {
    const char* Word;     // as the side panel writes it
    const char* Tagline;  // ours
};

inline constexpr RankName RankNames[6] = {
    {"EASY", "波打ち際 - wading in"},
    {"NORMAL", "沖へ - open water"},
    {"HARD", "離岸流 - riptide"},
    {"LUNATIC", "渦の底 - the whirlpool floor"},
    {"EXTRA", "泡沫の向こう - beyond the foam"},
    {"OMNIVERSE", "全ての海 - every sea at once"},
};

inline constexpr const char* CharacterNames[3] = {"Kesta", "Pelune", "Tovil"};

// The game's own title, one glyph per title picture.
inline constexpr const char* TitleGlyphs[5] = {"格", "子", "の", "熾", "火"};
inline constexpr const char* GameTitle = "Lattice Embers";

struct StaffPage {
    const char* Heading;
    const char* Lines[3];
};

inline constexpr StaffPage StaffPages[10] = {
    {"格子の熾火", {"Lattice Embers", "", ""}},
    {"Game Program", {"the Lattice Embers developers", "", ""}},
    {"Stage Design", {"the Lattice Embers developers", "", ""}},
    {"Pictures", {"drawn by the stand-in asset generator", "", ""}},
    {"Music", {"eighteen tracks from the stand-in synthesizer", "", ""}},
    {"Sound Effects", {"synthesized stand-ins", "", ""}},
    {"Lettering", {"IPA fonts", "", ""}},
    {"Special Thanks", {"everyone who swam this far", "", ""}},
    {"Thank you for playing", {"また、どこかの海で。", "", ""}},
    {"Lattice Embers", {"fin", "", ""}},
};
