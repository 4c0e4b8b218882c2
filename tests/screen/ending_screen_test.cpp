// The ending texts measured in the real ending font with the stand-in set: every row stays
// inside the screen with the margin it starts from.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/assets.h"
#include "frontend/ending.h"
#include "platform/kit.h"
#include "standin_set.h"

namespace {

class EndingScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ready = EnterStandinKit(0); }
    static void TearDownTestSuite() { LeaveStandinKit(); }
    void SetUp() override {
        if (!ready) FAIL() << "no stand-in set or no kit";
    }
    static inline bool ready = false;
};

TEST_F(EndingScreen, EveryRowFitsTheScreenInTheEndingFont) {
    // A row is drawn from x 57, its white shadow one pixel further right; it may reach as
    // far as 57 pixels short of the right edge.
    const int font = FontHandles[14];
    ASSERT_GT(font, 0);
    int widest = 0;
    for (int ending = 0; ending < EndingCount; ++ending) {
        const EndingScript* script = FindEndingScript(ending);
        ASSERT_NE(script, nullptr);
        for (int i = 0; i < script->Count; ++i) {
            for (const EndingRowWrite* w : {&script->Entries[i].First, &script->Entries[i].Second}) {
                if (w->Row == -1) continue;
                int width = MeasureFormattedStringWithFont(font, "%s", w->Text);
                widest = std::max(widest, width);
                EXPECT_LE(58 + width, 640 - 57) << "ending " << ending << " line " << i << ": "
                                                << w->Text;
            }
        }
    }
    RecordProperty("widest_row_pixels", widest);
    EXPECT_GT(widest, 16 * 20);  // the measure is real: some rows are long
}

}  // namespace
