#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqDBManager.h"
#include "profile/VqSaveFile.h"
#include "menu/VqSignUi.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "support/GameFixture.h"

namespace {

std::tm date(int year, int month, int day, int hour = 12) { return localDate(year, month, day, hour); }

class SignDialogTest : public GameFixture {
protected:
    SignDialogTest()
    {
        home = runScreenUnderDialogs();
    }
    ~SignDialogTest() override { engine::LocalClock::reset(); }

    PLAYER_LOCAL_INFO& profile() { return *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo(); }

    // The profile as the last visit left it: the date, the cycle index and the taken flag.
    void lastVisit(const std::tm& when, int index, int isSigned)
    {
        engine::LocalClock::shared().setFixed(when);
        const std::tm normalised = engine::LocalClock::shared().now();
        PLAYER_LOCAL_INFO& info = profile();
        info.mLastTime[3] = normalised.tm_mday, info.mLastTime[4] = normalised.tm_mon, info.mLastTime[5] = normalised.tm_year;
        info.mLastTime[2] = normalised.tm_hour;
        info.mSignDayIdx = index;
        info.mIsSigned = isSigned;
    }

    VqSignUi* open(const std::tm& today)
    {
        engine::LocalClock::shared().setFixed(today);
        dialog = VqSignUi::getInstance();
        EXPECT_NE(dialog.get(), nullptr);
        if (dialog) dialog->showDialog(home);
        tick();
        return dialog;
    }

    void tapNode(engine::Node* node)
    {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->worldBoundingBox();
        tap(box.midX(), box.midY());
        tick();
    }

    int stamps(int day) const { return dialog->dayButton(day)->getChildByTag(VqSignUi::kStampTag) ? 1 : 0; }

    PLAYER_LOCAL_INFO savedProfile() const
    {
        std::ifstream file(writableDirectory() + "user.sys", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        PLAYER_LOCAL_INFO saved;
        EXPECT_TRUE(VqSaveFile::decode(bytes, saved));
        return saved;
    }

    static int clicks() { return timesPlayed("80003.wav"); }

    engine::Layer* home = nullptr;
    engine::Ptr<VqSignUi> dialog;
};

TEST_F(SignDialogTest, OpeningJudgesTheDayAgainstTheLastVisit)
{
    struct Case {
        const char* name;
        std::tm last, today;
        int index, isSigned;
        int expectedIndex;
        int enabledDays;   // days 1..n enabled, the others disabled
        int stampedDays;   // days 1..n carry the taken stamp
        bool prizeEnabled;
    };
    const Case cases[] = {
        {"first opening of a new player", date(2026, 3, 10), date(2026, 3, 10, 18), 0, 0, 0, 1, 0, true},
        {"same day, prize taken", date(2026, 3, 10), date(2026, 3, 10, 23), 2, 1, 2, 3, 3, false},
        {"same day, not yet taken", date(2026, 3, 10), date(2026, 3, 10), 4, 0, 4, 5, 4, true},
        {"the next day moves on", date(2026, 3, 10), date(2026, 3, 11), 2, 1, 3, 4, 3, true},
        {"a gap starts again", date(2026, 3, 10), date(2026, 3, 12), 2, 1, 0, 1, 0, true},
        {"the clock went back a day", date(2026, 3, 10), date(2026, 3, 9), 2, 1, 0, 1, 0, true},
        {"the first of the next month", date(2026, 1, 31), date(2026, 2, 1), 3, 1, 0, 1, 0, true},
        {"the next day a year later", date(2025, 3, 10), date(2026, 3, 11), 3, 1, 0, 1, 0, true},
        {"the seventh day", date(2026, 3, 10), date(2026, 3, 11), 5, 1, 6, 7, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lastVisit(c.last, c.index, c.isSigned);
        open(c.today);
        ASSERT_NE(dialog.get(), nullptr);
        EXPECT_EQ(profile().mSignDayIdx, c.expectedIndex);
        EXPECT_EQ(profile().mIsSigned, c.isSigned) << "opening never changes the taken flag";
        for (int day = 0; day < VqSignUi::kDays; ++day) {
            EXPECT_EQ(dialog->dayButton(day)->isEnabled(), day < c.enabledDays) << "day " << day + 1;
            EXPECT_EQ(stamps(day), day < c.stampedDays ? 1 : 0) << "day " << day + 1;
        }
        EXPECT_EQ(dialog->prizeButton()->isEnabled(), c.prizeEnabled);
        dialog->removeFromParent();
    }
}

TEST_F(SignDialogTest, TheCycleRunsOutAfterTheSeventhDay)
{
    lastVisit(date(2026, 3, 10), 6, 1);
    open(date(2026, 3, 11));
    EXPECT_EQ(profile().mSignDayIdx, 7);
    for (int day = 0; day < VqSignUi::kDays; ++day)
        EXPECT_EQ(stamps(day), 0) << "an index past the cycle draws nothing";
    const int gold = profile().mGold, bombs = profile().mNBombNum;
    tapNode(dialog->prizeButton());
    EXPECT_EQ(profile().mGold, gold);
    EXPECT_EQ(profile().mNBombNum, bombs);
    EXPECT_EQ(profile().mIsSigned, 1);
}

TEST_F(SignDialogTest, ThePrizePaysTheDayOfTheCycleOnceAndIsSaved)
{
    struct Case {
        int index;
        int gold, bombs;
    };
    const Case cases[] = {{0, 500, 0}, {1, 600, 0}, {2, 700, 0}, {3, 800, 0}, {4, 1000, 0}, {5, 0, 1}, {6, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        lastVisit(date(2026, 5, 20), c.index, 0);
        open(date(2026, 5, 20, 20));
        const int gold = profile().mGold, bombs = profile().mNBombNum, before = clicks();
        tapNode(dialog->prizeButton());
        EXPECT_EQ(profile().mGold - gold, c.gold);
        EXPECT_EQ(profile().mNBombNum - bombs, c.bombs);
        EXPECT_EQ(clicks() - before, 1);
        EXPECT_TRUE(logged("mSignDayIdx:" + std::to_string(c.index)));
        EXPECT_FALSE(dialog->prizeButton()->isEnabled());
        EXPECT_EQ(stamps(c.index), 1) << "today is stamped at once";

        tapNode(dialog->prizeButton());
        EXPECT_EQ(profile().mGold - gold, c.gold) << "a disabled prize button pays nothing more";

        const PLAYER_LOCAL_INFO saved = savedProfile();
        EXPECT_EQ(saved.mIsSigned, 1);
        EXPECT_EQ(saved.mGold, profile().mGold);
        EXPECT_EQ(saved.mLastTime[2], 20) << "the time of the prize is stored";
        dialog->removeFromParent();
    }
}

TEST_F(SignDialogTest, TakingThePrizeOnTheNextDayIsRememberedOnReopening)
{
    lastVisit(date(2026, 7, 1), 0, 1);
    open(date(2026, 7, 2));
    ASSERT_EQ(profile().mSignDayIdx, 1);
    const int gold = profile().mGold;
    tapNode(dialog->prizeButton());
    EXPECT_EQ(profile().mGold - gold, 600);
    tapNode(dialog->dayButton(1));
    EXPECT_EQ(profile().mGold - gold, 600) << "day buttons do nothing once today is taken";
    dialog->removeFromParent();

    open(date(2026, 7, 2, 22));
    EXPECT_EQ(profile().mSignDayIdx, 1);
    EXPECT_FALSE(dialog->prizeButton()->isEnabled());
    EXPECT_EQ(stamps(0) + stamps(1), 2);
}

TEST_F(SignDialogTest, DayButtonsPayTheirOwnDayAndTheSeventhAddsTodays)
{
    struct Case {
        const char* name;
        int index, day;   // the cycle index, the day button tapped (0-based)
        int gold, bombs;
    };
    const Case cases[] = {
        {"day one on the third day of the cycle", 2, 0, 500, 0},
        {"today's own button", 3, 3, 800, 0},
        {"day seven on the seventh day", 6, 6, 0, 6},
        {"a day not reached yet is disabled", 2, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lastVisit(date(2026, 8, 8), c.index, 0);
        open(date(2026, 8, 8));
        const int gold = profile().mGold, bombs = profile().mNBombNum;
        tapNode(dialog->dayButton(c.day));
        EXPECT_EQ(profile().mGold - gold, c.gold);
        EXPECT_EQ(profile().mNBombNum - bombs, c.bombs);
        const bool paid = c.gold || c.bombs;
        EXPECT_EQ(profile().mIsSigned, paid ? 1 : 0);
        if (paid) {
            EXPECT_FALSE(dialog->prizeButton()->isEnabled());
            EXPECT_EQ(stamps(c.index), 1);
            EXPECT_EQ(savedProfile().mIsSigned, 1);
        }
        dialog->removeFromParent();
    }
}

TEST_F(SignDialogTest, TheDialogIsModalAndClosesItself)
{
    lastVisit(date(2026, 3, 10), 0, 0);
    open(date(2026, 3, 10));
    for (const engine::Vec2 point : {engine::Vec2{400, 330}, engine::Vec2{20, 20}, engine::Vec2{780, 460}}) {
        tap(point.x, point.y);
        tick();
    }
    EXPECT_EQ(underneath.presses, 0) << "nothing under the dialog is touched";

    // A press that slides off the close button before release keeps the dialog.
    engine::MenuItem* close = findButton(dialog, "onReturnEvent");
    ASSERT_NE(close, nullptr);
    const engine::Rect box = close->worldBoundingBox();
    touchDown(box.midX(), box.midY());
    touchMove(400, 300);
    touchUp(400, 300);
    tick();
    EXPECT_EQ(dialog->getParent(), home);

    const int before = clicks();
    tapNode(close);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(clicks() - before, 1);
    tap(400, 240);
    EXPECT_EQ(underneath.presses, 1) << "the screen beneath answers again";
}

} // namespace
