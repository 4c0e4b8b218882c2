// A play frame for conversation tests: the world reset, every picture the conversations
// draw loaded into the fake kit under its own handle, and one frame at a time with Shot
// and Skip scripted.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/save_data.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "support/fake_kit.h"
#include "support/world.h"

class ConversationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        const int bindings[9] = {1, 2, 3, 0, 5, 4, 11, 13, 6};
        for (int i = 0; i < 9; ++i) KeyBinding[i] = bindings[i];
        char path[64];
        for (int c = 0; c < 3; ++c) {
            for (int f = 0; f < 8; ++f) {
                std::snprintf(path, sizeof path, "player%d_%d.png", c, f);
                PlayerPortraitImages[c][f] = LoadImageFile(path, 0);
            }
        }
        for (int r = 0; r < 8; ++r) {
            for (int f = 0; f < 5; ++f) {
                std::snprintf(path, sizeof path, "boss%d_%d.png", r, f);
                BossPortraitImages[r][f] = LoadImageFile(path, 0);
            }
        }
        for (int s = 0; s < 7; ++s) {
            std::snprintf(path, sizeof path, "name%d.png", s);
            BossNameImages[s] = LoadImageFile(path, 0);
        }
        TalkBoxImage = LoadImageFile("talkBack.png", 0);
        FontHandles[13] = CreateFontToHandle("ＭＳ ゴシック", 16, 5, 2, -1, -1, 0, -1);
        GameState = 100;
        fakekit::ClearDraws();
        fakekit::ClearSoundCalls();
    }

    // One drawn play frame: this pass's keys, then the conversation. The log of draws holds
    // this frame's only.
    void Frame(bool shot = false, bool skip = false) {
        fakekit::InputFrame input;
        if (shot) input.keys.insert(KeyZ);
        if (skip) input.keys.insert(KeyLeftControl);
        fakekit::QueueInput(input);
        UpdateKeyCounters();
        UpdatePadCounters();
        fakekit::ClearDraws();
        RunConversation();
    }

    void Frames(int count, bool shot = false, bool skip = false) {
        for (int i = 0; i < count; ++i) Frame(shot, skip);
    }

    // The texts drawn in white this frame, row by row.
    static std::vector<std::string> WhiteTexts() {
        std::vector<std::string> texts;
        for (const fakekit::Draw& d : fakekit::DrawsOf("DrawStringWithFont")) {
            if (d.colour == ColorFromRgb(255, 255, 255)) texts.push_back(d.text);
        }
        return texts;
    }

    // Draws of one picture this frame.
    static std::vector<fakekit::Draw> DrawsOfImage(int image) {
        std::vector<fakekit::Draw> found;
        for (const fakekit::Draw& d : fakekit::DrawsOf("DrawImageRotatedF")) {
            if (d.image == image) found.push_back(d);
        }
        return found;
    }

    static int MusicStarts() {
        int starts = 0;
        for (const fakekit::SoundCall& call : fakekit::SoundCalls()) {
            if (call.op == "Play" && call.a == 3) ++starts;
        }
        return starts;
    }
};
