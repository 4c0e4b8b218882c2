// The conversation engine: portraits sliding in and out, the boss name card, the text box,
// holds, and the advance by Shot or Skip. It runs inside the drawing of every play frame,
// also under the pause and continue menus, where portraits, the card and the exit go on but
// holds, advances and line actions wait for play to resume.
#include "frontend/conversation.h"

#include "core/assets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "presentation/play_screen.h"

namespace {

enum : int {
    SpeakerNone = 0,
    SpeakerPlayer = 1,
    SpeakerBoss = 2,
    SpeakerExit = 3,
    SpeakerNobody = 4,
};

constexpr int ThreePortraitsLeft = 3;   // LeftId[0]: the player and two companions
constexpr int ThreePortraitsRight = 8;  // RightId[0]: three copies of boss row 7
constexpr int ThreeCopiesRow = 7;
constexpr double NoDrop = 999;

// How one side's places move after being drawn: by (Dx, Dy) each frame while x is below
// (Sense +1) or above (Sense -1) Limit, or always (Sense 0).
struct Glide {
    double Dx, Dy;
    int Sense;
    double Limit;
};

// By Speaker 0..4: the speaking side comes forward and up, the other falls back and down;
// at the exit both slide off fast.
constexpr Glide LeftGlides[5] = {
    {0, 0, 0, 0}, {5, -4, 1, 80}, {-5, 4, -1, 40}, {-15, 12, 0, 0}, {-5, 4, -1, -70}};
constexpr Glide RightGlides[5] = {
    {0, 0, 0, 0}, {5, 4, 1, 344}, {-5, -4, -1, 304}, {15, 12, 0, 0}, {5, 4, 1, 454}};

// Portrait offsets of the boss rows whose pictures are larger.
constexpr double RowShiftX[8] = {0, 0, 0, 0, -70, -100, 0, 0};
constexpr double RowShiftY[8] = {0, 0, 0, 0, 0, 0, -50, -100};

// Where the player's portrait would have to pass for the exit to end (left) and the boss's.
constexpr double LeftExitX = -200;
constexpr double RightExitX = 584;

// The text box and the two text rows (screen positions, no shake).
constexpr double TalkBoxX = 192, TalkBoxY = 376;
constexpr int TextX = 57, TextY = 374, RowPitch = 20;
constexpr int TalkFont = 13;

constexpr int NameCardFrames = 400;
constexpr double NameCardX = 320, NameCardY = 352;

// This frame's two text rows.
char Rows[2][TalkRowBytes];

KitColor OutlineOfCode(int code) {
    switch (code) {
        case 0: return ColorFromRgb(170, 0, 0);
        case 1: return ColorFromRgb(0, 0, 170);
        case 2: return ColorFromRgb(0, 170, 0);
        default: return ColorFromRgb(0, 0, 0);
    }
}

KitColor OutlineFor(int speaker) {
    if (speaker == SpeakerPlayer) {
        return OutlineOfCode(Conversation.LeftId[0] == ThreePortraitsLeft ? Conversation.TextColor
                                                                          : PlayerCharacter);
    }
    if (speaker == SpeakerBoss) return ColorFromRgb(128, 128, 0);
    return ColorFromRgb(0, 0, 0);
}

int PlayerPortrait(int character, int face) {
    return InRange(character, 3) && InRange(face, 8) ? PlayerPortraitImages[character][face] : 0;
}

int BossPortrait(int row, int face) {
    return InRange(row, 8) && InRange(face, 5) ? BossPortraitImages[row][face] : 0;
}

// place points at the x of an (x, y) pair.
void MovePlace(double* place, const Glide& glide) {
    bool moves = glide.Sense == 0 || (glide.Sense > 0 ? place[0] < glide.Limit
                                                      : place[0] > glide.Limit);
    if (!moves) return;
    place[0] += glide.Dx;
    place[1] += glide.Dy;
}

void DrawPortrait(double x, double y, double scale, int image) {
    DrawFieldRota(x, y, scale, 0.0, image, 1, 0);
}

void BeginSide(bool dimmed) {
    if (dimmed) SetDrawTint(128, 128, 128);
}

void EndSide(bool dimmed) {
    if (dimmed) SetDrawTint(254, 254, 254);
}

void DrawLeftSide(int speaker) {
    ConversationRecord& c = Conversation;
    if (c.LeftId[0] == -1) return;
    const Glide& glide = LeftGlides[speaker];
    bool dimmed = speaker != SpeakerPlayer;
    BeginSide(dimmed);
    if (c.LeftId[0] == ThreePortraitsLeft) {
        // Back to front: the companions stand higher behind the player.
        if (c.LeftId[2] != -1) {
            DrawPortrait(c.LeftPos[4], c.LeftPos[5] - 200, PortraitScale(c.LeftId[2], 1.0),
                         PlayerPortrait(c.LeftId[2], c.LeftFace[2]));
            MovePlace(&c.LeftPos[4], glide);
        }
        if (c.LeftId[1] != -1) {
            DrawPortrait(c.LeftPos[2], c.LeftPos[3] - 80, PortraitScale(c.LeftId[1], 1.0),
                         PlayerPortrait(c.LeftId[1], c.LeftFace[1]));
            MovePlace(&c.LeftPos[2], glide);
        }
        DrawPortrait(c.LeftPos[0], c.LeftPos[1] + c.LeftDrop, PortraitScale(PlayerCharacter, 1.0),
                     PlayerPortrait(PlayerCharacter, c.LeftFace[0]));
    } else {
        double drop = speaker == SpeakerNobody ? c.LeftDrop : 0;
        DrawPortrait(c.LeftPos[0], c.LeftPos[1] + drop, PortraitScale(PlayerCharacter, 1.0),
                     PlayerPortrait(c.LeftId[0], c.LeftFace[0]));
    }
    MovePlace(&c.LeftPos[0], glide);
    EndSide(dimmed);
}

void DrawRightSide(int speaker) {
    ConversationRecord& c = Conversation;
    if (c.RightId[0] == -1) return;
    const Glide& glide = RightGlides[speaker];
    bool dimmed = speaker != SpeakerBoss;
    BeginSide(dimmed);
    // With nobody speaking only the copies' row keeps its single portrait; any other boss is
    // drawn as the three copies then.
    bool single = speaker == SpeakerNobody ? c.RightId[0] == ThreeCopiesRow
                                           : c.RightId[0] != ThreePortraitsRight;
    if (single) {
        int row = c.RightId[0];
        double shiftX = InRange(row, 8) ? RowShiftX[row] : 0;
        double shiftY = InRange(row, 8) ? RowShiftY[row] : 0;
        DrawPortrait(c.RightPos[0] + shiftX, c.RightPos[1] + shiftY, 1.0,
                     BossPortrait(row, c.RightFace[0]));
    } else {
        if (c.RightId[2] != -1) {
            DrawPortrait(c.RightPos[4], c.RightPos[5] - 280, c.RightScale,
                         BossPortrait(ThreeCopiesRow, c.RightFace[2]));
            MovePlace(&c.RightPos[4], glide);
        }
        if (c.RightId[1] != -1) {
            DrawPortrait(c.RightPos[2], c.RightPos[3] - 90, c.RightScale,
                         BossPortrait(ThreeCopiesRow, c.RightFace[1]));
            MovePlace(&c.RightPos[2], glide);
        }
        DrawPortrait(c.RightPos[0], c.RightPos[1] + c.RightDrop, c.RightScale,
                     BossPortrait(ThreeCopiesRow, c.RightFace[0]));
    }
    MovePlace(&c.RightPos[0], glide);
    EndSide(dimmed);
}

// Portraits by the speaker of the frame's start: the speaking side is drawn last, on top.
void DrawPortraits(int speaker) {
    if (speaker < SpeakerPlayer || speaker > SpeakerNobody) return;
    if (speaker == SpeakerPlayer) {
        DrawRightSide(speaker);
        DrawLeftSide(speaker);
    } else {
        DrawLeftSide(speaker);
        DrawRightSide(speaker);
    }
}

bool ExitDone() {
    const ConversationRecord& c = Conversation;
    return (c.LeftId[0] != -1 && c.LeftPos[0] < LeftExitX) ||
           (c.RightId[0] != -1 && c.RightPos[0] > RightExitX);
}

// The card stays invisible while its line is shown (the line keeps resetting it), fades in
// over 17 frames once the next line comes, and fades out over its last 60 frames.
void DrawNameCard() {
    if (BossTitleTimer <= 0) return;
    SetBlendMode(1, BossTitleAlpha);
    DrawFieldRota(NameCardX, NameCardY, 1.0, 0.0, InRange(Stage, 7) ? BossNameImages[Stage] : 0,
                  1, 0);
    if (BossTitleTimer >= 240) {
        if (BossTitleAlpha < 255) BossTitleAlpha += 15;
    } else if (BossTitleTimer <= 60) {
        BossTitleAlpha -= 5;
    }
    BossTitleTimer -= 1;
}

void DrawTalkBox() {
    SetBlendMode(1, 128);
    DrawFieldRota(TalkBoxX, TalkBoxY, 1.0, 0.0, TalkBoxImage, 1, 0);
    SetBlendMode(2, 255);
    DrawFieldRota(TalkBoxX, TalkBoxY, 1.0, 0.0, TalkBoxImage, 1, 0);
    DrawFieldRota(TalkBoxX, TalkBoxY, 1.0, 0.0, TalkBoxImage, 1, 0);
    SetBlendMode(0, 255);
}

// During a hold the drops of the three-portrait modes run: a drop started at -100 reaches
// 100 in 40 frames while the boss copies shrink to 0.8.
void AdvanceDrops() {
    ConversationRecord& c = Conversation;
    if (c.LeftDrop != NoDrop && c.LeftDrop < 100) c.LeftDrop += 5;
    if (c.RightDrop != NoDrop && c.RightDrop < 100) {
        c.RightDrop += 5;
        c.RightScale -= 0.005;
    }
}

// Each row is outlined by four copies one pixel off diagonally, then drawn in white.
void DrawRows(KitColor outline) {
    const int font = FontHandles[TalkFont];
    const KitColor white = ColorFromRgb(255, 255, 255);
    for (int row = 0; row < 2; ++row) {
        // An empty row draws nothing.
        if (Rows[row][0] == 0) continue;
        int y = TextY + row * RowPitch;
        DrawStringWithFont(TextX - 1, y - 1, Rows[row], outline, font, 0, 0);
        DrawStringWithFont(TextX + 1, y + 1, Rows[row], outline, font, 0, 0);
        DrawStringWithFont(TextX - 1, y + 1, Rows[row], outline, font, 0, 0);
        DrawStringWithFont(TextX + 1, y - 1, Rows[row], outline, font, 0, 0);
        DrawStringWithFont(TextX, y, Rows[row], white, font, 0, 0);
    }
}

bool AdvancePressed() { return InputFrames(InputShot) == 1 || InputFrames(InputSkip) > 0; }

}  // namespace

void StartConversation(int id) {
    ConversationRecord& c = Conversation;
    c.Id = id;
    ConversationLine = 1;
    c.LineFrames = 0;
    c.Wait = 0;
    c.Speaker = SpeakerNone;
    for (int k = 0; k < 3; ++k) {
        c.LeftId[k] = -1;
        c.RightId[k] = -1;
    }
    c.LeftFace[0] = 0;
    c.RightFace[0] = 0;
    c.LeftPos[0] = 0;
    c.LeftPos[1] = 348;
    c.LeftDrop = NoDrop;
    c.RightPos[0] = 384;
    c.RightPos[1] = 408;
    c.RightDrop = NoDrop;
    c.RightScale = 1.0;
    BossTitleTimer = 0;
    BossTitleAlpha = 0;
}

void RunConversation() {
    if (ConversationLine == 0) return;
    ConversationRecord& c = Conversation;

    // The new line's speaker takes effect from the frame after its set-up.
    const int speaker = c.Speaker;
    const KitColor outline = OutlineFor(speaker);
    DrawPortraits(speaker);
    if (speaker == SpeakerExit) {
        if (ExitDone()) {
            ConversationLine = 0;
            BossPhase += 1;
            StageFrame = 0;
        }
        return;
    }

    DrawNameCard();
    DrawTalkBox();

    if (PlayState == 0 && c.Wait != 0) {
        c.Wait -= 1;
        if (c.Wait != 0) {
            AdvanceDrops();
            return;
        }
        ConversationLine += 1;
    }

    Rows[0][0] = 0;
    Rows[1][0] = 0;
    SetUpConversationLine(Rows);

    DrawRows(outline);

    // A line that ended the conversation itself (an air warning) takes no advance.
    if (PlayState == 0 && c.Wait == 0 && ConversationLine != 0) {
        if (AdvancePressed()) {
            ConversationLine += 1;
            c.LineFrames = 0;
        } else {
            c.LineFrames += 1;
        }
    }
}
