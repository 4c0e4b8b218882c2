// The key configuration: each of the nine actions bound to a joypad button. Shot on an
// action's row waits for Shot to be let go, then takes the lowest button pressed on the
// first pad. The edits are kept on Quit (and saved, even over bindings the run had set aside
// for the defaults) and dropped on Bomb; until then the menu itself goes on reading the old
// bindings.
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "frontend/title_rooms.h"
#include "platform/kit.h"
#include "presentation/play_screen.h"

int KeyBindingEdit[9];

namespace {

constexpr int ActionCount = 9;
constexpr int RowCount = ActionCount + 1;  // the actions, then Quit
constexpr int LeavingPasses = 20;

enum : int { Choosing = 0, AwaitShotRelease = 1, Capturing = 2, Leaving = 3 };

constexpr const char* KeyNames[ActionCount] = {
    " Left", "Right", "   Up", " Down", " Shot", " Bomb", " Slow", "Pause", " Skip",
};

// Keyboard keys that give up waiting for a button, for a player without a joypad: Bomb's
// key and Esc.
constexpr int CaptureCancelKeys[] = {KeyX, KeyEscape};

void SetSubState(int subState) {
    MenuSubState = subState;
    MenuTimer = 0;
}

void DrawRows() {
    SetDefaultFontSize(30);
    for (int i = 0; i < ActionCount; i++) {
        bool lit = i == KeyConfigCursor;
        int y = 90 + 38 * i;
        DrawFormattedString(230, y, lit ? ColorFromRgb(255, 255, 255) : ColorFromRgb(128, 128, 128),
                            "%s", KeyName(i));
        DrawFormattedString(335, y, lit ? ColorFromRgb(255, 255, 128) : ColorFromRgb(128, 128, 64),
                            "%d", KeyBindingValue(i));
    }
    KitColor quit = KeyConfigCursor == KeyConfigQuitRow ? ColorFromRgb(255, 255, 255)
                                                         : ColorFromRgb(128, 128, 128);
    DrawTextCentredFormat(320, 432, quit, "Quit");
    SetDefaultFontSize(16);
}

void ChooseRow() {
    if (MenuKeyPressed(InputUp)) {
        KeyConfigCursor = WrapCursor(KeyConfigCursor, -1, RowCount);
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputDown)) {
        KeyConfigCursor = WrapCursor(KeyConfigCursor, 1, RowCount);
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputShot)) {
        if (KeyConfigCursor == KeyConfigQuitRow) {
            KeepKeyBindings(KeyBindingEdit);
            SaveProgress();
            SetSubState(Leaving);
        } else {
            SetSubState(AwaitShotRelease);
        }
        RequestSound(SoundOk);
    } else if (MenuKeyPressed(InputBomb)) {
        SetSubState(Leaving);  // the edits are dropped
        RequestSound(SoundBack);
    }
}

bool CaptureCancelled() {
    for (int key : CaptureCancelKeys)
        if (KeyHeldFrames(key) == 1) return true;
    return false;
}

// The lowest of the sixteen button bits pressed binds the row's action; Bomb's key or Esc
// on the keyboard leaves the binding as it was.
void CaptureButton() {
    int bits = GetPadInputBits(1);
    for (int bit = 0; bit < PadSlotCount; bit++) {
        if ((bits & (1 << bit)) == 0) continue;
        if (InRange(KeyConfigCursor, ActionCount)) KeyBindingEdit[KeyConfigCursor] = bit;
        SetSubState(Choosing);
        RequestSound(SoundOk);
        return;
    }
    if (CaptureCancelled()) {
        SetSubState(Choosing);
        RequestSound(SoundBack);
    }
}

}  // namespace

const char* KeyName(int action) { return InRange(action, ActionCount) ? KeyNames[action] : "error"; }

int KeyBindingValue(int action) { return InRange(action, ActionCount) ? KeyBindingEdit[action] : 0; }

void EnterKeyConfig() {
    GameState = 15;
    SetSubState(Choosing);
    for (int i = 0; i < ActionCount; i++) KeyBindingEdit[i] = KeyBinding[i];
}

void KeyConfigLogic() {
    DrawRows();
    switch (MenuSubState) {
    case Choosing: ChooseRow(); break;
    case AwaitShotRelease:
        if (InputFrames(InputShot) == 0) SetSubState(Capturing);
        break;
    case Capturing: CaptureButton(); break;
    case Leaving:
        MenuTimer += 1;
        if (MenuTimer == LeavingPasses) GoToTitle();
        break;
    default: break;
    }
}

void KeyConfigScreen() {
    DrawLightShafts();
    UpdateBubbles();
    KeyConfigLogic();
    // The hint is read after the logic, so a capture shows its own from its first pass.
    EndMenuPass(MenuSubState == Capturing ? "パッドを入力" : "変更する入力を選択", "Key Config");
}
