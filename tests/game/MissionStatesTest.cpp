/*
 * Checks the mission dialog against the counters in the player's profile: walkers count to 1000,
 * dogs to 100, and each completed mission pays 2 diamonds once. A test calls progress() to write
 * counters and a stored date, then open() to set today's date and show the dialog. That order
 * matters because both set the one shared clock, and the dialog has to open on today's date. The
 * results are read from the screen through shown() and prize(), from the live profile, and from
 * the save file.
 */
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqDBManager.h"
#include "menu/VqMissionUi.h"
#include "profile/VqSaveFile.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "support/GameFixture.h"

namespace {

// Takes the month from 1 and the full year, while the std::tm it gives counts months from 0 and
// years from 1900.
std::tm date(int year, int month, int day, int hour = 9)
{
    return localDate(year, month, day, hour);
}

class MissionDialogTest : public GameFixture {
protected:
    MissionDialogTest() { screen = runScreenUnderDialogs(); }
    // The clock is shared by the whole process, so a date left fixed here would reach the tests
    // that run afterwards.
    ~MissionDialogTest() override { engine::LocalClock::reset(); }

    PLAYER_LOCAL_INFO& profile() { return *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo(); }

    // Today's counters as the battles left them; the stored date is `last`.
    void progress(const std::tm& last, int walkers, int dogs, int walkerPrize, int dogPrize)
    {
        engine::LocalClock::shared().setFixed(last);
        // The date is read back from the clock and stored as std::tm holds it: 15 June 2026
        // becomes day 15, month 5, year 126.
        const std::tm day = engine::LocalClock::shared().now();
        PLAYER_LOCAL_INFO& info = profile();
        info.mLastTime[3] = day.tm_mday, info.mLastTime[4] = day.tm_mon, info.mLastTime[5] = day.tm_year;
        info.mKillOneNum = walkers, info.mKillTwoNum = dogs;
        info.mMissionOnePrize = walkerPrize, info.mMissionTwoPrize = dogPrize;
    }

    void open(const std::tm& today)
    {
        engine::LocalClock::shared().setFixed(today);
        dialog = VqMissionUi::getInstance();
        ASSERT_NE(dialog.get(), nullptr);
        dialog->showDialog(screen);
        tick();
    }

    // What a mission's holder shows: its progress text, or "done" for the done mark.
    std::string shown(const char* member)
    {
        engine::Node* holder = findMember(dialog, member);
        if (!holder) return "no holder";
        std::string text;
        for (engine::Node* child : holder->getChildren()) {
            // All children are joined, so a progress text left under the done mark would read
            // "1000/1000 + done" and fail the comparison. An empty holder gives an empty string.
            if (!text.empty()) text += " + ";
            if (auto* label = dynamic_cast<engine::Label*>(child))
                text += label->getString();
            else if (dynamic_cast<engine::Sprite*>(child))
                text += "done";
        }
        return text;
    }

    engine::MenuItem* prize() { return findButton(dialog, "onPrizeEvent"); }

    // Taps the middle of the node through the touch handling instead of calling its handler, so a
    // hidden or disabled button is tried as a player would try it. It returns nothing because
    // ASSERT macros need a void function.
    void tapNode(engine::Node* node)
    {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->worldBoundingBox();
        tap(box.midX(), box.midY());
        tick();
    }

    // Decodes the file on disk, so a change that reached only the profile in memory would be
    // noticed.
    PLAYER_LOCAL_INFO savedProfile() const
    {
        std::ifstream file(writableDirectory() + "user.sys", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        PLAYER_LOCAL_INFO saved;
        EXPECT_TRUE(VqSaveFile::decode(bytes, saved));
        return saved;
    }

    engine::Layer* screen = nullptr;
    // Held by the fixture as well as by the screen, so that a test can still ask for the dialog's
    // parent after it has closed.
    engine::Ptr<VqMissionUi> dialog;
};

TEST_F(MissionDialogTest, OpeningShowsEachMissionsStateAndThePrizeTakesTheCompletedOnes)
{
    enum Button { Hidden, Shown, Disabled };
    struct Case {
        const char* name;
        std::tm last;
        int walkers, dogs, walkerPrize, dogPrize;
        VqMissionUi::State one, two;
        std::string oneShows, twoShows;
        Button button;
        int diamonds;   // paid by one press of the prize button
        std::string oneAfter, twoAfter;
    };
    const std::tm today = date(2026, 6, 15);
    // The cases pair the states counting, done and taken. One press pays 2 for each mission that
    // is done, so 4 when both are, and nothing for one counting or already taken.
    const Case cases[] = {
        {"both counting", today, 10, 5, 0, 0, VqMissionUi::kCounting, VqMissionUi::kCounting, "10/1000", "5/100", Hidden, 0, "10/1000",
         "5/100"},
        {"the dogs are done", today, 999, 100, 0, 0, VqMissionUi::kCounting, VqMissionUi::kDone, "999/1000", "100/100", Shown, 2,
         "999/1000", "done"},
        {"both done: one press pays both", today, 1000, 100, 0, 0, VqMissionUi::kDone, VqMissionUi::kDone, "1000/1000", "100/100", Shown, 4,
         "done", "done"},
        {"walkers taken earlier, dogs done", today, 1000, 100, 1, 0, VqMissionUi::kPrizeTaken, VqMissionUi::kDone, "done", "100/100", Shown,
         2, "done", "done"},
        {"walkers taken, dogs still counting", today, 1000, 40, 1, 0, VqMissionUi::kPrizeTaken, VqMissionUi::kCounting, "done", "40/100",
         Hidden, 0, "done", "40/100"},
        {"a save counting past the target", today, 1500, 100, 0, 1, VqMissionUi::kDone, VqMissionUi::kPrizeTaken, "1500/1000", "done",
         Shown, 2, "done", "done"},
        {"both taken", today, 1000, 100, 1, 1, VqMissionUi::kPrizeTaken, VqMissionUi::kPrizeTaken, "done", "done", Disabled, 0, "done",
         "done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress(c.last, c.walkers, c.dogs, c.walkerPrize, c.dogPrize);
        open(today);
        ASSERT_NE(prize(), nullptr);
        EXPECT_EQ(dialog->getMissionOneState(), c.one);
        EXPECT_EQ(dialog->getMissionTwoState(), c.two);
        EXPECT_EQ(shown("pMissionOneNode"), c.oneShows);
        EXPECT_EQ(shown("pMissionTwoNode"), c.twoShows);
        EXPECT_EQ(prize()->isVisible(), c.button != Hidden);
        // A hidden button is still enabled here, so it is hiding alone that must keep the tap
        // below from paying.
        EXPECT_EQ(prize()->isEnabled(), c.button != Disabled);

        // The profile lives on from case to case and its diamonds add up, so only the difference
        // is compared.
        const int diamonds = profile().mDiamond;
        tapNode(prize());
        EXPECT_EQ(profile().mDiamond - diamonds, c.diamonds);
        EXPECT_EQ(shown("pMissionOneNode"), c.oneAfter);
        EXPECT_EQ(shown("pMissionTwoNode"), c.twoAfter);
        if (c.diamonds) {
            // The button goes dead after any payment, even when the other mission still counts, as
            // with 999 walkers and the dogs just paid.
            EXPECT_FALSE(prize()->isEnabled());
            const PLAYER_LOCAL_INFO saved = savedProfile();
            EXPECT_EQ(saved.mDiamond, profile().mDiamond);
            // The saved mark has to match the screen: 999 walkers leave it at 0, and a prize taken
            // earlier keeps it at 1.
            EXPECT_EQ(saved.mMissionOnePrize, c.oneAfter == "done" ? 1 : 0);
            EXPECT_EQ(saved.mMissionTwoPrize, c.twoAfter == "done" ? 1 : 0);
        }
        tapNode(prize());
        EXPECT_EQ(profile().mDiamond - diamonds, c.diamonds) << "a prize is paid once";
        dialog->removeFromParent();
    }
}

TEST_F(MissionDialogTest, AnotherDayStartsTheMissionsAgain)
{
    // The next day, the same day of the next month, the same day of the next year, and the day
    // before. Comparing the day of the month alone would miss the second and third, and asking for
    // a later date would miss the last.
    const std::tm days[] = {date(2026, 6, 16), date(2026, 7, 15), date(2027, 6, 15), date(2026, 6, 14)};
    for (const std::tm& today : days) {
        SCOPED_TRACE(std::to_string(today.tm_year + 1900) + "-" + std::to_string(today.tm_mon + 1) + "-" + std::to_string(today.tm_mday));
        progress(date(2026, 6, 15), 1000, 100, 1, 0);
        open(today);
        EXPECT_EQ(shown("pMissionOneNode"), "0/1000");
        EXPECT_EQ(shown("pMissionTwoNode"), "0/100");
        EXPECT_FALSE(prize()->isVisible());
        EXPECT_EQ(profile().mKillOneNum, 0);
        EXPECT_EQ(profile().mKillTwoNum, 0);
        EXPECT_EQ(profile().mMissionOnePrize, 0);
        EXPECT_EQ(profile().mLastTime[3], 15) << "the stored date is the day check's, not the dialog's";
        const int diamonds = profile().mDiamond;
        // The button is hidden, so the handler is called directly: it has to refuse on its own
        // when no mission is done.
        dialog->onPrizeEvent(dialog);
        EXPECT_EQ(profile().mDiamond, diamonds);
        dialog->removeFromParent();
    }
}

TEST_F(MissionDialogTest, TheDialogIsModalAndClosesItself)
{
    // With 3 of each killed both missions are counting, which keeps the prize button hidden.
    progress(date(2026, 6, 15), 3, 3, 0, 0);
    open(date(2026, 6, 15));
    for (const engine::Vec2 point : {engine::Vec2{400, 300}, engine::Vec2{10, 10}, engine::Vec2{400, 110}}) {
        tap(point.x, point.y);
        tick();
    }
    EXPECT_EQ(underneath.presses, 0) << "the hidden prize button and the panel both keep the touch";
    tapNode(findButton(dialog, "onReturnEvent"));
    EXPECT_EQ(dialog->getParent(), nullptr);
    // The same screen answers once the dialog is gone, which shows that the 0 above came from the
    // dialog and not from a button that could not be pressed.
    tap(400, 240);
    EXPECT_EQ(underneath.presses, 1);
}

}   // namespace
