// The gallery's plan reader: taps and drags become the game's input lines, in frame order, and a
// malformed plan names its line.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "gallery/GalleryPlan.h"

namespace {

// Feeds plan texts from memory through the plan parser and compares the runs it builds, or the
// error it gives, with expected values. This helper serves the plans that must parse: it records a
// failure with the parser's message but still returns the plan, so the caller goes on. The
// malformed plans call the parser directly, since there the refusal and its wording are the
// result.
gallery::Plan parsed(const std::string& text)
{
    std::istringstream in(text);
    gallery::Plan plan;
    std::string error;
    EXPECT_TRUE(gallery::parsePlan(in, "plan", plan, error)) << error;
    return plan;
}

TEST(GalleryPlanTest, TapsDragsAndKeysBecomeInputLines)
{
    const gallery::Plan plan = parsed("# a comment\n"
                                      "run menu the home screen and its dialogs\n"
                                      "  profile veteran\n"
                                      "  args --gate 19201\n"
                                      "  tap 20 110 300\n"
                                      "  shot 50 sign-in VqSignUi 每日签到\n"
                                      "  drag 60 400 100 400 400\n"
                                      "  key 100 back\n"
                                      "  sweep 110 200 300 600 300 130\n"
                                      "run fight\n"
                                      "  shot 900 fight VqGameScene 战斗\n");
    ASSERT_EQ(plan.runs.size(), 2u);
    const gallery::Run& menu = plan.runs[0];
    EXPECT_EQ(menu.title, "the home screen and its dialogs");
    EXPECT_EQ(menu.profile, gallery::Profile::Veteran);
    EXPECT_EQ(menu.args, (std::vector<std::string>{"--gate", "19201"}));
    EXPECT_EQ(menu.input[0], "20 down 110 300");
    EXPECT_EQ(menu.input[1], "22 up 110 300");
    EXPECT_EQ(menu.input[2], "60 down 400 100");
    // A tap gives two lines, down at its frame and up two frames later, so the drag starts at
    // input[2]. Ten lines lie between its down and its up. This is the fifth, so half the way is
    // done: 100 + (400 - 100) / 2 = 250.
    EXPECT_EQ(menu.input[7], "70 move 400 250") << "a drag moves evenly";
    EXPECT_EQ(menu.input[13], "92 up 400 400") << "a drag rests before it lets go";
    EXPECT_EQ(menu.input[14], "100 key back");
    // The first 15 lines are the tap (2), the drag (12) and the key (1). The sweep adds a down, 12
    // moves and an up, so the last index is 28.
    ASSERT_EQ(menu.input.size(), 15u + 1u + 12u + 1u);
    EXPECT_EQ(menu.input[15], "110 down 200 300");
    // 50 of the 60 frames of the way over have passed: 200 + 400 * 50 / 60 is 533 in whole pixels.
    // Frame 170 reaches 600, and frame 180 is as far from the turn as frame 160, so it gives 533
    // again.
    EXPECT_EQ(menu.input[20], "160 move 533 300") << "a sweep goes over in a second";
    EXPECT_EQ(menu.input[21], "170 move 600 300");
    EXPECT_EQ(menu.input[22], "180 move 533 300") << "and comes back";
    EXPECT_EQ(menu.input[28], "240 up 200 300");
    // The sweep lets go at 110 + 130 = 240, later than the shot at 50. The second run has no
    // input, so its shot at 900 alone sets the length.
    EXPECT_EQ(menu.frames, 240) << "a run lasts until its last event or shot";
    ASSERT_EQ(menu.shots.size(), 1u);
    EXPECT_EQ(menu.shots[0].frame, 50);
    EXPECT_EQ(menu.shots[0].screen, "VqSignUi");
    EXPECT_EQ(menu.shots[0].caption, "每日签到");
    EXPECT_EQ(plan.runs[1].profile, gallery::Profile::NewPlayer);
    EXPECT_TRUE(plan.runs[1].input.empty());
    EXPECT_EQ(plan.runs[1].frames, 900);
}

TEST(GalleryPlanTest, AMalformedPlanNamesItsLine)
{
    struct Case {
        std::string text;
        std::string error;
    };
    // In the third plan the tap at 30 lets go at 32, and the next line is held against that end,
    // hence "20 after 32". The last two faults show only once the whole text is read, so they
    // carry no line number.
    const std::vector<Case> cases = {
        {"tap 10 1 1\n", "plan:1: \"tap\" before the first run"},
        {"run a\n  tap 10 400\n", "plan:2: tap FRAME X Y"},
        {"run a\n  tap 30 1 1\n  tap 20 1 1\n", "plan:3: frames go back: 20 after 32"},
        {"run a\n  tap 0 1 1\n", "plan:2: frames count from 1"},
        {"run a\n  key 10 home\n", "plan:2: key FRAME back"},
        {"run a\n  sweep 10 1 1 2 2 5\n", "plan:2: sweep FRAME X0 Y0 X1 Y1 FRAMES"},
        {"run a\n  profile old\n", "plan:2: the profile is new or veteran"},
        {"run a\n  shot 10 Home VqHomeUi\n", "plan:2: shot FRAME NAME SCREEN"},
        {"run a\n  shot 10 x VqHomeUi\nrun b\n  shot 10 x VqHomeUi\n", "plan:4: a second shot named \"x\""},
        {"run a\n  wait 10\n", "plan:2: unknown line \"wait\""},
        {"run a\n  window 1280 720\n", "plan:2: window W H: 800 wide or 480 high"},   // the canvas would be scaled
        {"run a\n  window 640 480\n", "plan:2: window W H: 800 wide or 480 high"},
        {"run a\n  tap 10 1 1\n", "plan: run \"a\" takes no shot"},
        {"# nothing\n", "plan: no runs"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        gallery::Plan plan;
        std::string error;
        EXPECT_FALSE(gallery::parsePlan(in, "plan", plan, error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so the expected text
        // has to be a prefix and the parser may add more after it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    }
}

}   // namespace
