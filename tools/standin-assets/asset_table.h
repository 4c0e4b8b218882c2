// Every file of the stand-in asset set: its path under the target folder, its format, its
// size (for a grid: the whole sheet, cells x cell size) and the style it is painted or
// synthesised in. The generator writes exactly these rows; tests read the same table.
// Plain data: no library headers here.
#pragma once

// File format of a row, which decides which size fields mean anything: sounds carry 0 x 0, and
// movies always carry the 384x448 field size.
enum class FileKind { Png, Jpg, Bmp, Wav, Mp3, Wmv };

// Picks how a row's picture or sound is produced; A to D are per-family parameters as noted beside
// each value, and any a family does not use stays 0.
enum class Family {
    // The pieces frame the 384x448 field on the 640x480 screen: the 32-wide left strip and
    // 224-wide right panel span the height (32 + 384 + 224 = 640), and the two 384x16 bars fill
    // above and below it (16 + 448 + 16 = 480).
    BoardFrame,      // A piece 0..3
    Hitbox,
    SpellResult,     // A 0 missed, 1 captured
    TalkBox,
    BossMarker,
    Star,            // A 0 life, 1 bomb
    Gauge,           // A 0 oxygen, 1 hydrogen; B 0 current, 1 maximum
    // In the table only stage 2 has several variants (B 0..5); every other stage has one card with
    // B 0.
    StageTitle,      // A stage 0..6; B animation variant
    // Rows 6..8, 13..15 and 18..30 have no picture, and all variants of one row share one size,
    // for example row 1 at 24x24 for B 0..2.
    Bullet,          // A shape row (0..17, 31); B variant
    PlayerSprites,   // A character
    MainShot,        // A character
    // Codes present are 0, 1, 2, 10, 11, 12 and 22; only 22 has variants (B 0 and 1), and code 1
    // is the only shot stored as a bitmap drawn on black.
    WeaponShot,      // A weapon code; B variant
    // Codes present are 0, 1, 2, 10, 11, 12 and 22, all at 20x20.
    OptionPicture,   // A weapon code
    // Codes present are 0, 1, 2, 10, 11, 12, 20 and 22, each with its own size.
    BombPicture,     // A weapon code
    PlayerPortrait,  // A character; B expression
    // Kinds 0..5 with four 32x32 frames each.
    EnemyFrame,      // A enemy kind; B frame
    // Sheets have four columns; boss 2 has one row and the familiar sheet three, the rest four.
    BossSheet,       // A boss 0..7, 8 = the familiar sheet
    BossPortrait,    // A boss; B expression
    BossCircle,      // A 0 red, 1 blue
    BossNameCard,    // A stage
    // A runs 0..7 while the file names use two digits, so item10.png is kind 3: the number in the
    // path is not the kind.
    Item,            // A item kind
    // Each character has three good pictures and two bad ones.
    EndingScene,     // A character; B 0 good, 1 bad; C picture number from 1
    StaffCredit,     // A page 0..9
    TitleGlyph,      // A 0..4
    RankPicture,     // A rank 0..5
    // Backdrop and LayerTexture share one Backdrop numbering, so a value such as ExtraSheet or
    // TunnelWall appears under LayerTexture rows.
    Backdrop,        // A a Backdrop value
    LayerTexture,    // A a Backdrop value
    // Seconds times frames per second gives the frame count: movie 0 runs 32 s at 20 fps, 640
    // frames.
    Movie,           // A movie 0..3; B seconds; C frames per second
    // The effect numbers are sparse (0..2, 11, 14..18, 21..23, 30, 43, 44), so A is not a position
    // in the list.
    SoundEffect,     // A effect number of the game
    // MIDI note 60 is middle C, so the title track's root 62 is the D named beside its row.
    Music,           // A Mood; B beats per minute; C root note (MIDI); D Mode
};

// How the game draws a picture, which decides what its empty parts hold.
enum class Look {
    Alpha,    // drawn with its alpha: empty parts are transparent
    OnBlack,  // drawn without its alpha (mostly additive): empty parts are black
    // The Jpg, Wmv, Wav and Mp3 helpers all set this look.
    Opaque,   // covers what it is drawn on
};

// The backgrounds and 3-D layer textures.
enum Backdrop : int {
    // Values count up from 0 in declaration order, so inserting or moving a name shifts every
    // later value and with it the A field of every Backdrop and LayerTexture row after it.
    TitleSea, ShaftGlow, BubbleGlow,
    ShallowsSpell, ShallowsCoralA, ShallowsCoralB,
    KelpSpell, KelpSigil,
    RuinsMidSpell, RuinsSpell,
    CausewayRoad, CausewaySlideA, CausewaySlideB,
    TunnelSpell, ZoneRing, DeepSky,
    ExtraRoad, ExtraSpellKesta, ExtraSpellTovil, ExtraSpellPelune,
    TunnelFloorA, TunnelFloorB, TunnelFloorC, TunnelWall,
    AbyssFloor, AbyssStrip, ExtraSheet,
};

// Stored in A of Music rows; several tracks share MoodRoad or MoodBoss and differ by tempo, root
// and mode.
enum Mood : int { MoodTitle, MoodRoad, MoodBoss, MoodEnding, MoodStaff, MoodGameOver };
// Stored in D of Music rows.
enum Mode : int { Major, Minor, Dorian, Mixolydian, Phrygian, Lydian, HarmonicMinor };

// One file of the set. The size, the grid and the four family parameters together describe what to
// produce, and Drawn says what empty pixels must hold.
struct AssetRow {
    const char* Path;
    FileKind Kind;
    int Width, Height;  // whole picture or movie frame; 0 for sounds
    // Width and Height already cover the whole sheet, so a cell is Width / Columns by Height /
    // Rows.
    int Columns, Rows;  // cells across and down; 1 x 1 for a single picture
    Family Style;
    // Meaning depends on Style, as noted on each Family value.
    int A, B, C, D;
    Look Drawn;
};

// One PNG picture; C carries the EndingScene picture number, D is always 0, and the look defaults
// to Alpha unless a row passes OnBlack or Opaque.
constexpr AssetRow Pic(const char* p, int w, int h, Family f, int a = 0, int b = 0, int c = 0,
                       Look look = Look::Alpha) {
    return AssetRow{p, FileKind::Png, w, h, 1, 1, f, a, b, c, 0, look};
}
// Takes cell size and counts and stores the whole sheet, so b0.png with 119x83 cells in 4 x 4 is
// stored as 476x332 and p0.png with 48x48 cells in 4 x 3 as 192x144.
constexpr AssetRow Grid(const char* p, int cellW, int cellH, int cols, int rows, Family f,
                        int a = 0) {
    return AssetRow{p, FileKind::Png, cellW * cols, cellH * rows, cols, rows, f, a, 0, 0, 0,
                    Look::Alpha};
}
// JPEG rows carry no alpha, so they are always Opaque.
constexpr AssetRow Jpg(const char* p, int w, int h, Family f, int a) {
    return AssetRow{p, FileKind::Jpg, w, h, 1, 1, f, a, 0, 0, 0, Look::Opaque};
}
// Bitmaps are always OnBlack, so their empty parts are black.
constexpr AssetRow Bmp(const char* p, int w, int h, Family f, int a, int b = 0) {
    return AssetRow{p, FileKind::Bmp, w, h, 1, 1, f, a, b, 0, 0, Look::OnBlack};
}
// Every movie frame is the 384x448 field size; A, B and C carry movie number, seconds and frames
// per second.
constexpr AssetRow Wmv(const char* p, int movie, int seconds, int fps) {
    return AssetRow{p, FileKind::Wmv, 384, 448, 1, 1, Family::Movie, movie, seconds, fps, 0,
                    Look::Opaque};
}
// Sounds have no size; Width and Height stay 0 and the grid 1 x 1.
constexpr AssetRow Wav(const char* p, int effect) {
    return AssetRow{p, FileKind::Wav, 0, 0, 1, 1, Family::SoundEffect, effect, 0, 0, 0,
                    Look::Opaque};
}
// A to D take mood, tempo, root note and mode in that order, matching the Music family notes.
constexpr AssetRow Mp3(const char* p, int mood, int bpm, int root, int mode) {
    return AssetRow{p, FileKind::Mp3, 0, 0, 1, 1, Family::Music, mood, bpm, root, mode,
                    Look::Opaque};
}

// Field: 384x448 at screen (32, 16). Sizes follow how each picture is drawn.
inline constexpr AssetRow AssetTable[] = {
    // ---- board and HUD --------------------------------------------------------------
    Pic("dat/img/board/frame00.png", 32, 480, Family::BoardFrame, 0, 0, 0, Look::Opaque),
    Pic("dat/img/board/frame01.png", 384, 16, Family::BoardFrame, 1, 0, 0, Look::Opaque),
    Pic("dat/img/board/frame02.png", 384, 16, Family::BoardFrame, 2, 0, 0, Look::Opaque),
    Pic("dat/img/board/frame03.png", 224, 480, Family::BoardFrame, 3, 0, 0, Look::Opaque),
    Pic("dat/img/char/atari.png", 16, 16, Family::Hitbox),
    Pic("dat/img/board/getSpell0.png", 384, 16, Family::SpellResult, 0),
    Pic("dat/img/board/getSpell1.png", 384, 16, Family::SpellResult, 1),
    Pic("dat/img/board/talkBack.png", 352, 64, Family::TalkBox),
    Pic("dat/img/enemy/enemy.png", 48, 16, Family::BossMarker),
    Jpg("dat/img/back/back610.jpg", 640, 1280, Family::Backdrop, DeepSky),
    Pic("dat/img/board/starLife.png", 12, 12, Family::Star, 0),
    Pic("dat/img/board/starBomb.png", 12, 12, Family::Star, 1),
    Pic("dat/img/board/lineO_Now.png", 30, 5, Family::Gauge, 0, 0),
    Pic("dat/img/board/lineO_Max.png", 30, 5, Family::Gauge, 0, 1),
    Pic("dat/img/board/lineH_Now.png", 30, 5, Family::Gauge, 1, 0),
    Pic("dat/img/board/lineH_Max.png", 30, 5, Family::Gauge, 1, 1),

    // ---- stage title cards (centred at field (192, 160)) -----------------------------
    Pic("dat/img/board/title0.png", 352, 96, Family::StageTitle, 0),
    Pic("dat/img/board/title1.png", 352, 96, Family::StageTitle, 1),
    Pic("dat/img/board/title2_0.png", 352, 96, Family::StageTitle, 2, 0),
    Pic("dat/img/board/title2_1.png", 352, 96, Family::StageTitle, 2, 1),
    Pic("dat/img/board/title2_2.png", 352, 96, Family::StageTitle, 2, 2),
    Pic("dat/img/board/title2_3.png", 352, 96, Family::StageTitle, 2, 3),
    Pic("dat/img/board/title2_4.png", 352, 96, Family::StageTitle, 2, 4),
    Pic("dat/img/board/title2_5.png", 352, 96, Family::StageTitle, 2, 5),
    Pic("dat/img/board/title3.png", 352, 96, Family::StageTitle, 3),
    Pic("dat/img/board/title4.png", 352, 96, Family::StageTitle, 4),
    Pic("dat/img/board/title5.png", 352, 96, Family::StageTitle, 5),
    Pic("dat/img/board/title6.png", 352, 96, Family::StageTitle, 6),

    // ---- bullets: white and grey shapes on black, tinted by the game -----------------
    Bmp("dat/img/tama/tama0_0.bmp", 16, 16, Family::Bullet, 0, 0),
    Bmp("dat/img/tama/tama0_1.bmp", 16, 16, Family::Bullet, 0, 1),
    Bmp("dat/img/tama/tama1_0.bmp", 24, 24, Family::Bullet, 1, 0),
    Bmp("dat/img/tama/tama1_1.bmp", 24, 24, Family::Bullet, 1, 1),
    Bmp("dat/img/tama/tama1_2.bmp", 24, 24, Family::Bullet, 1, 2),
    Bmp("dat/img/tama/tama2_0.bmp", 64, 64, Family::Bullet, 2, 0),
    Bmp("dat/img/tama/tama2_1.bmp", 64, 64, Family::Bullet, 2, 1),
    Bmp("dat/img/tama/tama3_0.bmp", 16, 16, Family::Bullet, 3, 0),
    Bmp("dat/img/tama/tama3_1.bmp", 16, 16, Family::Bullet, 3, 1),
    Bmp("dat/img/tama/tama4_0.bmp", 12, 12, Family::Bullet, 4, 0),
    Bmp("dat/img/tama/tama4_1.bmp", 12, 12, Family::Bullet, 4, 1),
    Bmp("dat/img/tama/tama5_0.bmp", 32, 32, Family::Bullet, 5, 0),
    Bmp("dat/img/tama/tama9_0.bmp", 24, 12, Family::Bullet, 9, 0),
    Bmp("dat/img/tama/tama9_1.bmp", 24, 12, Family::Bullet, 9, 1),
    Bmp("dat/img/tama/tama10_0.bmp", 16, 16, Family::Bullet, 10, 0),
    Bmp("dat/img/tama/tama10_1.bmp", 16, 16, Family::Bullet, 10, 1),
    Bmp("dat/img/tama/tama11_0.bmp", 16, 16, Family::Bullet, 11, 0),
    Bmp("dat/img/tama/tama11_1.bmp", 16, 16, Family::Bullet, 11, 1),
    Bmp("dat/img/tama/tama12_0.bmp", 16, 16, Family::Bullet, 12, 0),
    Bmp("dat/img/tama/tama12_1.bmp", 16, 16, Family::Bullet, 12, 1),
    Bmp("dat/img/tama/tama16_0.bmp", 48, 16, Family::Bullet, 16, 0),
    Bmp("dat/img/tama/tama16_1.bmp", 48, 16, Family::Bullet, 16, 1),
    Bmp("dat/img/tama/tama17_0.bmp", 48, 16, Family::Bullet, 17, 0),
    Bmp("dat/img/tama/tama17_1.bmp", 48, 16, Family::Bullet, 17, 1),
    Bmp("dat/img/tama/tama31_0.bmp", 64, 64, Family::Bullet, 31, 0),

    // ---- player ------------------------------------------------------------------
    Grid("dat/img/char/p0.png", 48, 48, 4, 3, Family::PlayerSprites, 0),
    Grid("dat/img/char/p1.png", 48, 48, 4, 3, Family::PlayerSprites, 1),
    Grid("dat/img/char/p2.png", 48, 48, 4, 3, Family::PlayerSprites, 2),
    Pic("dat/img/shot/main0.png", 16, 48, Family::MainShot, 0),
    Pic("dat/img/shot/main1.png", 16, 48, Family::MainShot, 1),
    Pic("dat/img/shot/main2.png", 16, 48, Family::MainShot, 2),
    Pic("dat/img/shot/shot00.png", 16, 48, Family::WeaponShot, 0),
    AssetRow{"dat/img/shot/shot01.bmp", FileKind::Bmp, 24, 12, 1, 1, Family::WeaponShot, 1, 0,
             0, 0, Look::OnBlack},
    Pic("dat/img/shot/shot02.png", 24, 24, Family::WeaponShot, 2),
    Pic("dat/img/shot/shot10.png", 16, 40, Family::WeaponShot, 10),
    Pic("dat/img/shot/shot11.png", 24, 16, Family::WeaponShot, 11),
    Pic("dat/img/shot/shot12.png", 40, 16, Family::WeaponShot, 12),
    Pic("dat/img/shot/shot22_1.png", 48, 48, Family::WeaponShot, 22, 1),
    Pic("dat/img/shot/shot22_0.png", 48, 48, Family::WeaponShot, 22, 0),
    Pic("dat/img/shot/option00.png", 20, 20, Family::OptionPicture, 0),
    Pic("dat/img/shot/option01.png", 20, 20, Family::OptionPicture, 1),
    Pic("dat/img/shot/option02.png", 20, 20, Family::OptionPicture, 2),
    Pic("dat/img/shot/option10.png", 20, 20, Family::OptionPicture, 10),
    Pic("dat/img/shot/option11.png", 20, 20, Family::OptionPicture, 11),
    Pic("dat/img/shot/option12.png", 20, 20, Family::OptionPicture, 12),
    Pic("dat/img/shot/option22.png", 20, 20, Family::OptionPicture, 22),
    Pic("dat/img/shot/bomb00.png", 100, 100, Family::BombPicture, 0),
    Pic("dat/img/shot/bomb01.png", 64, 64, Family::BombPicture, 1),
    Pic("dat/img/shot/bomb02.png", 256, 256, Family::BombPicture, 2),
    Pic("dat/img/shot/bomb10.png", 128, 128, Family::BombPicture, 10),
    Pic("dat/img/shot/bomb11.png", 256, 128, Family::BombPicture, 11),
    Pic("dat/img/shot/bomb12.png", 64, 64, Family::BombPicture, 12),
    Pic("dat/img/shot/bomb20.png", 64, 32, Family::BombPicture, 20),
    Pic("dat/img/shot/bomb22.png", 200, 200, Family::BombPicture, 22),

    // ---- enemies (32x32 frames: 0, 1 still, 2, 3 moving right) -------------------------
    Pic("dat/img/enemy/q00.png", 32, 32, Family::EnemyFrame, 0, 0),
    Pic("dat/img/enemy/q01.png", 32, 32, Family::EnemyFrame, 0, 1),
    Pic("dat/img/enemy/q02.png", 32, 32, Family::EnemyFrame, 0, 2),
    Pic("dat/img/enemy/q03.png", 32, 32, Family::EnemyFrame, 0, 3),
    Pic("dat/img/enemy/q10.png", 32, 32, Family::EnemyFrame, 1, 0),
    Pic("dat/img/enemy/q11.png", 32, 32, Family::EnemyFrame, 1, 1),
    Pic("dat/img/enemy/q12.png", 32, 32, Family::EnemyFrame, 1, 2),
    Pic("dat/img/enemy/q13.png", 32, 32, Family::EnemyFrame, 1, 3),
    Pic("dat/img/enemy/q20.png", 32, 32, Family::EnemyFrame, 2, 0),
    Pic("dat/img/enemy/q21.png", 32, 32, Family::EnemyFrame, 2, 1),
    Pic("dat/img/enemy/q22.png", 32, 32, Family::EnemyFrame, 2, 2),
    Pic("dat/img/enemy/q23.png", 32, 32, Family::EnemyFrame, 2, 3),
    Pic("dat/img/enemy/q30.png", 32, 32, Family::EnemyFrame, 3, 0),
    Pic("dat/img/enemy/q31.png", 32, 32, Family::EnemyFrame, 3, 1),
    Pic("dat/img/enemy/q32.png", 32, 32, Family::EnemyFrame, 3, 2),
    Pic("dat/img/enemy/q33.png", 32, 32, Family::EnemyFrame, 3, 3),
    Pic("dat/img/enemy/q40.png", 32, 32, Family::EnemyFrame, 4, 0),
    Pic("dat/img/enemy/q41.png", 32, 32, Family::EnemyFrame, 4, 1),
    Pic("dat/img/enemy/q42.png", 32, 32, Family::EnemyFrame, 4, 2),
    Pic("dat/img/enemy/q43.png", 32, 32, Family::EnemyFrame, 4, 3),
    Pic("dat/img/enemy/q50.png", 32, 32, Family::EnemyFrame, 5, 0),
    Pic("dat/img/enemy/q51.png", 32, 32, Family::EnemyFrame, 5, 1),
    Pic("dat/img/enemy/q52.png", 32, 32, Family::EnemyFrame, 5, 2),
    Pic("dat/img/enemy/q53.png", 32, 32, Family::EnemyFrame, 5, 3),

    // ---- boss sheets: rows idle, moving right, moving left, casting ------------------
    Grid("dat/img/enemy/b0.png", 119, 83, 4, 4, Family::BossSheet, 0),
    Grid("dat/img/enemy/b1.png", 110, 91, 4, 4, Family::BossSheet, 1),
    Grid("dat/img/enemy/b2.png", 100, 67, 4, 1, Family::BossSheet, 2),
    Grid("dat/img/enemy/b3.png", 100, 86, 4, 4, Family::BossSheet, 3),
    Grid("dat/img/enemy/b4.png", 107, 84, 4, 4, Family::BossSheet, 4),
    Grid("dat/img/enemy/b5.png", 111, 93, 4, 4, Family::BossSheet, 5),
    Grid("dat/img/enemy/b6.png", 125, 114, 4, 4, Family::BossSheet, 6),
    Grid("dat/img/enemy/b7.png", 96, 126, 4, 4, Family::BossSheet, 7),
    Grid("dat/img/enemy/b10.png", 115, 63, 4, 3, Family::BossSheet, 8),

    // ---- boss portraits (expressions per boss: 3, 4, 1, 4, 5, 5, 4, 5) ----------------
    Pic("dat/img/enemy/boss00.png", 256, 320, Family::BossPortrait, 0, 0),
    Pic("dat/img/enemy/boss01.png", 256, 320, Family::BossPortrait, 0, 1),
    Pic("dat/img/enemy/boss02.png", 256, 320, Family::BossPortrait, 0, 2),
    Pic("dat/img/enemy/boss10.png", 256, 320, Family::BossPortrait, 1, 0),
    Pic("dat/img/enemy/boss11.png", 256, 320, Family::BossPortrait, 1, 1),
    Pic("dat/img/enemy/boss12.png", 256, 320, Family::BossPortrait, 1, 2),
    Pic("dat/img/enemy/boss13.png", 256, 320, Family::BossPortrait, 1, 3),
    Pic("dat/img/enemy/boss20.png", 256, 320, Family::BossPortrait, 2, 0),
    Pic("dat/img/enemy/boss30.png", 256, 320, Family::BossPortrait, 3, 0),
    Pic("dat/img/enemy/boss31.png", 256, 320, Family::BossPortrait, 3, 1),
    Pic("dat/img/enemy/boss32.png", 256, 320, Family::BossPortrait, 3, 2),
    Pic("dat/img/enemy/boss33.png", 256, 320, Family::BossPortrait, 3, 3),
    Pic("dat/img/enemy/boss40.png", 320, 336, Family::BossPortrait, 4, 0),
    Pic("dat/img/enemy/boss41.png", 320, 336, Family::BossPortrait, 4, 1),
    Pic("dat/img/enemy/boss42.png", 320, 336, Family::BossPortrait, 4, 2),
    Pic("dat/img/enemy/boss43.png", 320, 336, Family::BossPortrait, 4, 3),
    Pic("dat/img/enemy/boss44.png", 320, 336, Family::BossPortrait, 4, 4),
    Pic("dat/img/enemy/boss50.png", 352, 336, Family::BossPortrait, 5, 0),
    Pic("dat/img/enemy/boss51.png", 352, 336, Family::BossPortrait, 5, 1),
    Pic("dat/img/enemy/boss52.png", 352, 336, Family::BossPortrait, 5, 2),
    Pic("dat/img/enemy/boss53.png", 352, 336, Family::BossPortrait, 5, 3),
    Pic("dat/img/enemy/boss54.png", 352, 336, Family::BossPortrait, 5, 4),
    Pic("dat/img/enemy/boss60.png", 256, 384, Family::BossPortrait, 6, 0),
    Pic("dat/img/enemy/boss61.png", 256, 384, Family::BossPortrait, 6, 1),
    Pic("dat/img/enemy/boss62.png", 256, 384, Family::BossPortrait, 6, 2),
    Pic("dat/img/enemy/boss63.png", 256, 384, Family::BossPortrait, 6, 3),
    Pic("dat/img/enemy/boss70.png", 256, 416, Family::BossPortrait, 7, 0),
    Pic("dat/img/enemy/boss71.png", 256, 416, Family::BossPortrait, 7, 1),
    Pic("dat/img/enemy/boss72.png", 256, 416, Family::BossPortrait, 7, 2),
    Pic("dat/img/enemy/boss73.png", 256, 416, Family::BossPortrait, 7, 3),
    Pic("dat/img/enemy/boss74.png", 256, 416, Family::BossPortrait, 7, 4),
    Pic("dat/img/enemy/red.png", 160, 160, Family::BossCircle, 0),
    Pic("dat/img/enemy/blue.png", 320, 320, Family::BossCircle, 1),
    Pic("dat/img/enemy/name0.png", 144, 56, Family::BossNameCard, 0),
    Pic("dat/img/enemy/name1.png", 144, 56, Family::BossNameCard, 1),
    Pic("dat/img/enemy/name2.png", 144, 56, Family::BossNameCard, 2),
    Pic("dat/img/enemy/name3.png", 144, 56, Family::BossNameCard, 3),
    Pic("dat/img/enemy/name4.png", 144, 56, Family::BossNameCard, 4),
    Pic("dat/img/enemy/name5.png", 144, 56, Family::BossNameCard, 5),
    Pic("dat/img/enemy/name6.png", 144, 56, Family::BossNameCard, 6),

    // ---- player portraits: eight expressions each -------------------------------------
    Pic("dat/img/char/player00.png", 256, 320, Family::PlayerPortrait, 0, 0),
    Pic("dat/img/char/player01.png", 256, 320, Family::PlayerPortrait, 0, 1),
    Pic("dat/img/char/player02.png", 256, 320, Family::PlayerPortrait, 0, 2),
    Pic("dat/img/char/player03.png", 256, 320, Family::PlayerPortrait, 0, 3),
    Pic("dat/img/char/player04.png", 256, 320, Family::PlayerPortrait, 0, 4),
    Pic("dat/img/char/player05.png", 256, 320, Family::PlayerPortrait, 0, 5),
    Pic("dat/img/char/player06.png", 256, 320, Family::PlayerPortrait, 0, 6),
    Pic("dat/img/char/player07.png", 256, 320, Family::PlayerPortrait, 0, 7),
    Pic("dat/img/char/player10.png", 256, 320, Family::PlayerPortrait, 1, 0),
    Pic("dat/img/char/player11.png", 256, 320, Family::PlayerPortrait, 1, 1),
    Pic("dat/img/char/player12.png", 256, 320, Family::PlayerPortrait, 1, 2),
    Pic("dat/img/char/player13.png", 256, 320, Family::PlayerPortrait, 1, 3),
    Pic("dat/img/char/player14.png", 256, 320, Family::PlayerPortrait, 1, 4),
    Pic("dat/img/char/player15.png", 256, 320, Family::PlayerPortrait, 1, 5),
    Pic("dat/img/char/player16.png", 256, 320, Family::PlayerPortrait, 1, 6),
    Pic("dat/img/char/player17.png", 256, 320, Family::PlayerPortrait, 1, 7),
    Pic("dat/img/char/player20.png", 256, 320, Family::PlayerPortrait, 2, 0),
    Pic("dat/img/char/player21.png", 256, 320, Family::PlayerPortrait, 2, 1),
    Pic("dat/img/char/player22.png", 256, 320, Family::PlayerPortrait, 2, 2),
    Pic("dat/img/char/player23.png", 256, 320, Family::PlayerPortrait, 2, 3),
    Pic("dat/img/char/player24.png", 256, 320, Family::PlayerPortrait, 2, 4),
    Pic("dat/img/char/player25.png", 256, 320, Family::PlayerPortrait, 2, 5),
    Pic("dat/img/char/player26.png", 256, 320, Family::PlayerPortrait, 2, 6),
    Pic("dat/img/char/player27.png", 256, 320, Family::PlayerPortrait, 2, 7),

    // ---- items --------------------------------------------------------------------
    Pic("dat/img/item/item00.png", 12, 12, Family::Item, 0),
    Pic("dat/img/item/item01.png", 20, 20, Family::Item, 1),
    Pic("dat/img/item/item02.png", 20, 20, Family::Item, 2),
    Pic("dat/img/item/item10.png", 14, 14, Family::Item, 3),
    Pic("dat/img/item/item20.png", 12, 12, Family::Item, 4),
    Pic("dat/img/item/item21.png", 20, 20, Family::Item, 5),
    Pic("dat/img/item/item30.png", 14, 14, Family::Item, 6),
    Pic("dat/img/item/item31.png", 24, 24, Family::Item, 7),

    // ---- endings (centred on the screen above the text rows) and staff roll -----------
    Pic("dat/img/ending/kesta good 1.png", 480, 280, Family::EndingScene, 0, 0, 1),
    Pic("dat/img/ending/kesta good 2.png", 480, 280, Family::EndingScene, 0, 0, 2),
    Pic("dat/img/ending/kesta good 3.png", 480, 280, Family::EndingScene, 0, 0, 3),
    Pic("dat/img/ending/kesta bad 1.png", 480, 280, Family::EndingScene, 0, 1, 1),
    Pic("dat/img/ending/kesta bad 2.png", 480, 280, Family::EndingScene, 0, 1, 2),
    Pic("dat/img/ending/pelune good 1.png", 480, 280, Family::EndingScene, 1, 0, 1),
    Pic("dat/img/ending/pelune good 2.png", 480, 280, Family::EndingScene, 1, 0, 2),
    Pic("dat/img/ending/pelune good 3.png", 480, 280, Family::EndingScene, 1, 0, 3),
    Pic("dat/img/ending/pelune bad 1.png", 480, 280, Family::EndingScene, 1, 1, 1),
    Pic("dat/img/ending/pelune bad 2.png", 480, 280, Family::EndingScene, 1, 1, 2),
    Pic("dat/img/ending/tovil good 1.png", 480, 280, Family::EndingScene, 2, 0, 1),
    Pic("dat/img/ending/tovil good 2.png", 480, 280, Family::EndingScene, 2, 0, 2),
    Pic("dat/img/ending/tovil good 3.png", 480, 280, Family::EndingScene, 2, 0, 3),
    Pic("dat/img/ending/tovil bad 1.png", 480, 280, Family::EndingScene, 2, 1, 1),
    Pic("dat/img/ending/tovil bad 2.png", 480, 280, Family::EndingScene, 2, 1, 2),
    Pic("dat/img/ending/staff00.png", 512, 320, Family::StaffCredit, 0),
    Pic("dat/img/ending/staff01.png", 512, 320, Family::StaffCredit, 1),
    Pic("dat/img/ending/staff02.png", 512, 320, Family::StaffCredit, 2),
    Pic("dat/img/ending/staff03.png", 512, 320, Family::StaffCredit, 3),
    Pic("dat/img/ending/staff04.png", 512, 320, Family::StaffCredit, 4),
    Pic("dat/img/ending/staff05.png", 512, 320, Family::StaffCredit, 5),
    Pic("dat/img/ending/staff06.png", 512, 320, Family::StaffCredit, 6),
    Pic("dat/img/ending/staff07.png", 512, 320, Family::StaffCredit, 7),
    Pic("dat/img/ending/staff08.png", 512, 320, Family::StaffCredit, 8),
    Pic("dat/img/ending/staff09.png", 512, 320, Family::StaffCredit, 9),

    // ---- menus (drawn additively without alpha) ---------------------------------------
    Pic("dat/img/menu/title00.png", 100, 100, Family::TitleGlyph, 0, 0, 0, Look::OnBlack),
    Pic("dat/img/menu/title01.png", 100, 100, Family::TitleGlyph, 1, 0, 0, Look::OnBlack),
    Pic("dat/img/menu/title02.png", 100, 100, Family::TitleGlyph, 2, 0, 0, Look::OnBlack),
    Pic("dat/img/menu/title03.png", 100, 100, Family::TitleGlyph, 3, 0, 0, Look::OnBlack),
    Pic("dat/img/menu/title04.png", 100, 100, Family::TitleGlyph, 4, 0, 0, Look::OnBlack),
    Pic("dat/img/menu/level0.png", 320, 112, Family::RankPicture, 0, 0, 0, Look::OnBlack),
    Pic("dat/img/menu/level1.png", 320, 112, Family::RankPicture, 1, 0, 0, Look::OnBlack),
    Pic("dat/img/menu/level2.png", 320, 112, Family::RankPicture, 2, 0, 0, Look::OnBlack),
    Pic("dat/img/menu/level3.png", 320, 112, Family::RankPicture, 3, 0, 0, Look::OnBlack),
    Pic("dat/img/menu/level4.png", 320, 112, Family::RankPicture, 4, 0, 0, Look::OnBlack),
    Pic("dat/img/menu/level5.png", 320, 112, Family::RankPicture, 5, 0, 0, Look::OnBlack),

    // ---- stage backgrounds -------------------------------------------------------------
    // Title: the backdrop fills the screen; the glow is drawn at scale 8, the bubble at
    // 0.3..0.8 (and as the zones' glow at radius / 51).
    Jpg("dat/img/back/back000.jpg", 640, 480, Family::Backdrop, TitleSea),
    Pic("dat/img/back/back001.png", 64, 64, Family::Backdrop, ShaftGlow, 0, 0, Look::OnBlack),
    Pic("dat/img/back/back002.png", 102, 102, Family::Backdrop, BubbleGlow, 0, 0, Look::OnBlack),
    // Stage 0: the movie, the spell picture and two 448-high pictures scrolling 424 apart.
    Wmv("dat/img/back/back100.wmv", 0, 32, 20),
    Jpg("dat/img/back/back110.jpg", 384, 448, Family::Backdrop, ShallowsSpell),
    Pic("dat/img/back/back111.png", 384, 448, Family::Backdrop, ShallowsCoralA),
    Pic("dat/img/back/back112.png", 384, 448, Family::Backdrop, ShallowsCoralB),
    // Stage 1: the spell picture, a sigil turned at scale 1.2 about the field centre, movies.
    Jpg("dat/img/back/back210.jpg", 384, 448, Family::Backdrop, KelpSpell),
    Pic("dat/img/back/back211.png", 512, 512, Family::Backdrop, KelpSigil),
    Wmv("dat/img/back/back200.wmv", 1, 16, 20),
    Wmv("dat/img/back/back201.wmv", 2, 37, 20),
    // Stage 2.
    Wmv("dat/img/back/back300.wmv", 3, 12, 20),
    Jpg("dat/img/back/back310.jpg", 384, 448, Family::Backdrop, RuinsMidSpell),
    Pic("dat/img/back/back311.png", 384, 448, Family::Backdrop, RuinsSpell, 0, 0, Look::Opaque),
    // Stage 3: the road scrolls up to 1552 pixels; the spell pictures slide up to 192
    // pixels either way at scale 1.024.
    Jpg("dat/img/back/back400.jpg", 384, 2000, Family::Backdrop, CausewayRoad),
    Jpg("dat/img/back/back410.jpg", 768, 448, Family::Backdrop, CausewaySlideA),
    Jpg("dat/img/back/back411.jpg", 768, 448, Family::Backdrop, CausewaySlideB),
    // Stage 4: the spell picture, the zones' ring, the tunnel textures.
    Jpg("dat/img/back/back510.jpg", 384, 448, Family::Backdrop, TunnelSpell),
    Bmp("dat/img/back/back520.bmp", 200, 200, Family::Backdrop, ZoneRing),
    Jpg("dat/img/back/back500.jpg", 512, 512, Family::LayerTexture, TunnelFloorA),
    Jpg("dat/img/back/back501.jpg", 512, 512, Family::LayerTexture, TunnelFloorB),
    Jpg("dat/img/back/back502.jpg", 512, 512, Family::LayerTexture, TunnelFloorC),
    Jpg("dat/img/back/back503.jpg", 512, 512, Family::LayerTexture, TunnelWall),
    // Stage 5: floor textures.
    Pic("dat/img/back/back600.png", 512, 512, Family::LayerTexture, AbyssFloor),
    Pic("dat/img/back/back601.png", 512, 512, Family::LayerTexture, AbyssStrip),
    // Extra stage: the road pictures drawn from x -300..0 and y -768..768 (two, 768
    // apart), the sheets, and the spell pictures whose corner circles at radius 500.
    Pic("dat/img/back/back700.png", 688, 776, Family::Backdrop, ExtraRoad, 0, 0, Look::Opaque),
    Bmp("dat/img/back/back701.bmp", 512, 512, Family::LayerTexture, ExtraSheet),
    Pic("dat/img/back/back710.png", 2150, 2150, Family::Backdrop, ExtraSpellKesta, 0, 0,
        Look::Opaque),
    Pic("dat/img/back/back711.png", 2150, 2150, Family::Backdrop, ExtraSpellTovil, 0, 0,
        Look::Opaque),
    Pic("dat/img/back/back712.png", 2150, 2150, Family::Backdrop, ExtraSpellPelune, 0, 0,
        Look::Opaque),

    // ---- sound effects -----------------------------------------------------------------
    Wav("dat/se/ok.wav", 0),
    Wav("dat/se/back.wav", 1),
    Wav("dat/se/select.wav", 2),
    Wav("dat/se/pDeath.wav", 11),
    Wav("dat/se/graze.wav", 14),
    Wav("dat/se/powerUp.wav", 15),
    Wav("dat/se/oUp.wav", 16),
    Wav("dat/se/hUp.wav", 17),
    Wav("dat/se/awa00.wav", 18),
    Wav("dat/se/qDeath.wav", 21),
    Wav("dat/se/qHit.wav", 22),
    Wav("dat/se/tame.wav", 23),
    Wav("dat/se/bDeath.wav", 30),
    Wav("dat/se/qShot02.wav", 43),
    Wav("dat/se/maborosiKirikae.wav", 44),

    // ---- music: mood, tempo, root note, mode (each track its own key and tempo) --------
    Mp3("bgm/bgm00.mp3", MoodTitle, 92, 62, Dorian),          // title, D
    Mp3("bgm/bgm10.mp3", MoodRoad, 138, 64, Major),           // stage 1 road, E
    Mp3("bgm/bgm11.mp3", MoodBoss, 152, 57, Minor),           // stage 1 boss, A
    Mp3("bgm/bgm20.mp3", MoodRoad, 126, 65, Mixolydian),      // stage 2 road, F
    Mp3("bgm/bgm21.mp3", MoodBoss, 160, 59, HarmonicMinor),   // stage 2 boss, B
    Mp3("bgm/bgm30.mp3", MoodRoad, 132, 60, Dorian),          // stage 3 road, C
    Mp3("bgm/bgm31.mp3", MoodBoss, 148, 63, Minor),           // stage 3 boss, E flat
    Mp3("bgm/bgm40.mp3", MoodRoad, 144, 67, Lydian),          // stage 4 road, G
    Mp3("bgm/bgm41.mp3", MoodBoss, 164, 56, Phrygian),        // stage 4 boss, A flat
    Mp3("bgm/bgm50.mp3", MoodRoad, 150, 61, Minor),           // stage 5 road, C sharp
    Mp3("bgm/bgm51.mp3", MoodBoss, 170, 58, HarmonicMinor),   // stage 5 boss, B flat
    Mp3("bgm/bgm60.mp3", MoodRoad, 156, 66, Dorian),          // stage 6 road, F sharp
    Mp3("bgm/bgm61.mp3", MoodBoss, 176, 62, Phrygian),        // final boss, D
    Mp3("bgm/bgm70.mp3", MoodRoad, 162, 69, Mixolydian),      // Extra road, A
    Mp3("bgm/bgm71.mp3", MoodBoss, 184, 60, HarmonicMinor),   // Extra boss, C
    Mp3("bgm/bgm80.mp3", MoodEnding, 84, 65, Major),          // ending, F
    Mp3("bgm/bgm81.mp3", MoodStaff, 108, 67, Major),          // staff roll, G
    Mp3("bgm/bgm90.mp3", MoodGameOver, 72, 55, Minor),        // game over, G
};

// Computed from the array itself, so it follows the table when rows are added or removed.
inline constexpr int AssetCount = sizeof(AssetTable) / sizeof(AssetTable[0]);
