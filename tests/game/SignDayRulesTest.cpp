/*
 * Checks the seven-day sign-in dialog: which day it offers, what a prize pays, what is saved and
 * how it closes. A test writes the last prize into the live profile, fixes the local clock and
 * opens the dialog, which judges the day from those two. It then taps buttons and compares the
 * profile in memory with the one decoded from the save file. The clock must be fixed and the
 * profile prepared before opening, since the day is settled by then.
 */
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqDBManager.h"
#include "profile/VqSaveFile.h"
#include "profile/VqSignCycle.h"
#include "menu/VqSignUi.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "support/GameFixture.h"

namespace {

// The hour defaults to noon, well away from midnight. Tests that care about the edges of a day
// pass 0 or 23.
std::tm date(int year, int month, int day, int hour = 12)
{
    return localDate(year, month, day, hour);
}

class SignDialogTest : public GameFixture {
protected:
    SignDialogTest() { home = runScreenUnderDialogs(); }
    // The fixed clock is shared, so it is released here; otherwise the next test would still run
    // on this test's date.
    ~SignDialogTest() override { engine::LocalClock::reset(); }

    // This is the live record that the dialog itself works on, not a copy. Values written here are
    // what the next opening judges, and differences read here are what a prize paid.
    PLAYER_LOCAL_INFO& profile() { return *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo(); }

    // The profile as the last prize left it: the day of the cycle it paid, taken on that date.
    void prizeTaken(const std::tm& when, int index)
    {
        PLAYER_LOCAL_INFO& info = profile();
        // The date is stored as one number in the form YYYYMMDD, so 11 March 2026 is 20260311.
        info.mLastSignDate = VqSignCycle::dateWord(when);
        info.mSignDayIdx = index;
        info.mIsSigned = 1;
    }
    // A profile whose cycle stands on `index`, not yet taken, on `today`: yesterday paid the day before.
    void dueOn(const std::tm& today, int index)
    {
        std::tm yesterday = today;
        yesterday.tm_mday -= 1;
        // mktime turns a day of zero into the last day of the month before: 1 June less one day
        // becomes 31 May. Without this call the date word would be built from day 0.
        std::mktime(&yesterday);
        // Adding six and taking the remainder by seven steps one day back without going negative:
        // index 3 gives 2, and index 0 gives 6, the seventh day.
        prizeTaken(yesterday, (index + VqSignUi::kDays - 1) % VqSignUi::kDays);
    }
    void neverTaken()
    {
        // A date of 0 stands for a prize never taken, so the index and the flag are cleared along
        // with it.
        profile().mLastSignDate = 0;
        profile().mSignDayIdx = 0;
        profile().mIsSigned = 0;
    }

    VqSignUi* open(const std::tm& today)
    {
        // The clock is set before the dialog is created, so that both creating and showing it see
        // the chosen day. The member reference replaces the previous dialog and keeps this one
        // alive after it leaves its parent. EXPECT is used because ASSERT cannot be used in a
        // function that returns a value.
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
        // The tap goes to the button's place on screen whether or not it is enabled, which is how
        // the tests show that a disabled button pays nothing.
        const engine::Rect box = node->worldBoundingBox();
        tap(box.midX(), box.midY());
        tick();
    }

    // The answer is 1 or 0 and never a count of several stamps on one day, so results for
    // different days can be added together.
    int stamps(int day) const { return dialog->dayButton(day)->getChildByTag(VqSignUi::kStampTag) ? 1 : 0; }

    PLAYER_LOCAL_INFO savedProfile() const
    {
        // The file is read from disk again on every call, so this shows what was really saved and
        // not what the profile in memory holds. A missing file gives no bytes for decode to work
        // on.
        std::ifstream file(writableDirectory() + "user.sys", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        PLAYER_LOCAL_INFO saved;
        EXPECT_TRUE(VqSaveFile::decode(bytes, saved));
        return saved;
    }

    static int clicks() { return timesPlayed("80003.ogg"); }

    engine::Layer* home = nullptr;
    engine::Ptr<VqSignUi> dialog;
};

TEST_F(SignDialogTest, OpeningJudgesTheDayAgainstTheLastPrize)
{
    struct Case {
        const char* name;
        int32_t lastPrize;   // YYYYMMDD of the last prize taken, 0 for never
        int index;           // the day of the cycle it paid
        std::tm today;
        int expectedIndex;
        bool taken;
    };
    const Case cases[] = {
        {"a new player", 0, 0, date(2026, 3, 10), 0, false},
        {"the day of the prize", 20260310, 2, date(2026, 3, 10, 23), 2, true},
        {"the next day moves on", 20260310, 2, date(2026, 3, 11), 3, false},
        {"the seventh day", 20260310, 5, date(2026, 3, 11), 6, false},
        {"after the seventh day the first again", 20260310, 6, date(2026, 3, 11), 0, false},
        {"a gap starts again", 20260310, 2, date(2026, 3, 12), 0, false},
        {"the clock turned back a day", 20260310, 2, date(2026, 3, 9), 0, false},
        {"over the end of a month", 20260131, 3, date(2026, 2, 1), 4, false},
        {"over the end of a thirty-day month", 20260430, 3, date(2026, 5, 1), 4, false},
        {"over the end of a year", 20261231, 1, date(2027, 1, 1), 2, false},
        {"onto a leap day", 20280228, 0, date(2028, 2, 29), 1, false},
        {"over February of a common year", 20270228, 0, date(2027, 3, 1), 1, false},
        {"over a leap day missed", 20280228, 0, date(2028, 3, 1), 0, false},
        {"the same day a month later", 20260310, 2, date(2026, 4, 10), 0, false},
        {"the next day a year later", 20250310, 3, date(2026, 3, 11), 0, false},
        {"a word that is no date", 20261301, 3, date(2026, 3, 11), 0, false},
        {"a day of the cycle past the seventh", 20260310, 9, date(2026, 3, 11), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three fields are written for every case, because opening the dialog in the previous
        // case may have moved the index.
        profile().mLastSignDate = c.lastPrize;
        profile().mSignDayIdx = c.index;
        profile().mIsSigned = c.lastPrize ? 1 : 0;
        open(c.today);
        ASSERT_NE(dialog.get(), nullptr);
        EXPECT_EQ(profile().mSignDayIdx, c.expectedIndex);
        EXPECT_EQ(profile().mIsSigned, c.taken ? 1 : 0);
        EXPECT_EQ(profile().mLastSignDate, c.lastPrize) << "only a prize moves the date";
        // With index 3 and the prize not yet taken, days 0 to 3 are enabled and days 0 to 2 are
        // stamped. Once it is taken, day 3 is stamped as well and the prize button is off.
        for (int day = 0; day < VqSignUi::kDays; ++day) {
            EXPECT_EQ(dialog->dayButton(day)->isEnabled(), day <= c.expectedIndex) << "day " << day + 1;
            const bool stamped = day < c.expectedIndex || (day == c.expectedIndex && c.taken);
            EXPECT_EQ(stamps(day), stamped ? 1 : 0) << "day " << day + 1;
        }
        EXPECT_EQ(dialog->prizeButton()->isEnabled(), !c.taken);
        // The dialog is removed before the next case, so that dialogs do not pile up over the home
        // screen and take each other's touches.
        dialog->removeFromParent();
    }
}

TEST_F(SignDialogTest, ReopeningOnOneDayNeverMovesTheCycleTwice)
{
    prizeTaken(date(2026, 3, 10), 2);
    // Opening moves the index from 2 to 3 but leaves the date of the last prize at 10 March. The
    // second and third openings therefore again see a prize from yesterday, and must not take that
    // as a reason to go on to 4.
    for (int hour : {0, 9, 23}) {
        open(date(2026, 3, 11, hour));
        EXPECT_EQ(profile().mSignDayIdx, 3) << "opened at " << hour;
        dialog->removeFromParent();
    }
    open(date(2026, 3, 11, 23));
    const int gold = profile().mGold;
    tapNode(dialog->prizeButton());
    EXPECT_EQ(profile().mGold - gold, 800);
    dialog->removeFromParent();

    open(date(2026, 3, 11, 23));
    EXPECT_EQ(profile().mSignDayIdx, 3);
    EXPECT_FALSE(dialog->prizeButton()->isEnabled());
    // The tap on the disabled button is made after reopening, so the state comes from the stored
    // date and not from the dialog that paid.
    tapNode(dialog->prizeButton());
    EXPECT_EQ(profile().mGold - gold, 800) << "reopening pays nothing more";
    dialog->removeFromParent();

    // Only an hour has passed since the last opening, but the calendar date has changed. The day
    // moves on by date and not by 24 hours elapsed.
    open(date(2026, 3, 12, 0));
    EXPECT_EQ(profile().mSignDayIdx, 4);
    EXPECT_TRUE(dialog->prizeButton()->isEnabled());
}

TEST_F(SignDialogTest, TheCycleStartsAgainAfterTheSeventhDay)
{
    prizeTaken(date(2026, 3, 10), 6);
    open(date(2026, 3, 11));
    EXPECT_EQ(profile().mSignDayIdx, 0);
    const int gold = profile().mGold;
    tapNode(dialog->prizeButton());
    EXPECT_EQ(profile().mGold - gold, 500) << "the first day's prize again";
    // The saved date is the day this prize was taken, which is what the next opening will be
    // measured against.
    EXPECT_EQ(savedProfile().mLastSignDate, 20260311);
}

TEST_F(SignDialogTest, APrizeOnARichProfileStopsAtTheLargestAmount)
{
    struct Case {
        int index;
        int32_t gold, bombs;
    };
    const int32_t most = std::numeric_limits<int32_t>::max();
    // Each case goes over the limit: 2147483600 plus 500 gold would be 453 above the largest
    // 32-bit value, and one below the limit plus 3 bombs would be 2 above it. Both must stop at
    // 2147483647 and not wrap to a negative amount.
    for (const Case& c : {Case{0, 2147483600, 0}, Case{6, 0, most - 1}}) {
        SCOPED_TRACE(c.index);
        dueOn(date(2026, 6, 1), c.index);
        profile().mGold = c.gold;
        profile().mNBombNum = c.bombs;
        open(date(2026, 6, 1));
        tapNode(dialog->prizeButton());
        // Each of these two days pays only one kind, so the kind that started at zero must still
        // be zero afterwards.
        const int32_t expectedGold = c.gold ? most : 0, expectedBombs = c.bombs ? most : 0;
        EXPECT_EQ(profile().mGold, expectedGold);
        EXPECT_EQ(profile().mNBombNum, expectedBombs);
        const PLAYER_LOCAL_INFO saved = savedProfile();
        EXPECT_EQ(saved.mGold, expectedGold) << "saved, and read back, at the largest amount";
        EXPECT_EQ(saved.mNBombNum, expectedBombs);
        dialog->removeFromParent();
    }
}

TEST_F(SignDialogTest, ThePrizePaysTheDayOfTheCycleOnceAndIsSaved)
{
    struct Case {
        int index;
        int gold, bombs;
    };
    // The first five days pay gold and no bombs; the last two pay bombs and no gold.
    const Case cases[] = {{0, 500, 0}, {1, 600, 0}, {2, 700, 0}, {3, 800, 0}, {4, 1000, 0}, {5, 0, 1}, {6, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        dueOn(date(2026, 5, 20), c.index);
        open(date(2026, 5, 20, 20));
        // Amounts and clicks carry over from one case to the next, so each case notes where it
        // began and checks only the difference.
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
        // The save is read after the second, useless tap, so it must still match the profile as
        // the single payment left it.
        EXPECT_EQ(saved.mIsSigned, 1);
        EXPECT_EQ(saved.mGold, profile().mGold);
        EXPECT_EQ(saved.mLastSignDate, 20260520) << "the day of the prize is stored";
        dialog->removeFromParent();
    }
}

TEST_F(SignDialogTest, TakingThePrizeOnTheNextDayIsRememberedOnReopening)
{
    prizeTaken(date(2026, 7, 1), 0);
    open(date(2026, 7, 2));
    ASSERT_EQ(profile().mSignDayIdx, 1);
    const int gold = profile().mGold;
    tapNode(dialog->prizeButton());
    EXPECT_EQ(profile().mGold - gold, 600);
    // Day buttons count from zero, so this is the second day, the one just paid. It is tapped
    // after the prize button to show that the two ways of taking a prize share one limit per day.
    tapNode(dialog->dayButton(1));
    EXPECT_EQ(profile().mGold - gold, 600) << "day buttons do nothing once today is taken";
    dialog->removeFromParent();

    open(date(2026, 7, 2, 22));
    EXPECT_EQ(profile().mSignDayIdx, 1);
    EXPECT_FALSE(dialog->prizeButton()->isEnabled());
    // Both the day before and today are stamped: 1 + 1 = 2. The stamp of today survives the
    // reopening because the stored date matches the clock.
    EXPECT_EQ(stamps(0) + stamps(1), 2);
}

TEST_F(SignDialogTest, DayButtonsPayTheirOwnDayAndTheSeventhAddsTodays)
{
    struct Case {
        const char* name;
        int index, day;   // the cycle index, the day button tapped (0-based)
        int gold, bombs;
    };
    // On index 2 the first day's button pays its own 500 and not the 700 of today. On index 6 the
    // seventh button pays 3 bombs for itself and 3 more for today, 6 in all.
    const Case cases[] = {
        {"day one on the third day of the cycle", 2, 0, 500, 0},
        {"today's own button", 3, 3, 800, 0},
        {"day seven on the seventh day", 6, 6, 0, 6},
        {"a day not reached yet is disabled", 2, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dueOn(date(2026, 8, 8), c.index);
        open(date(2026, 8, 8));
        const int gold = profile().mGold, bombs = profile().mNBombNum;
        tapNode(dialog->dayButton(c.day));
        EXPECT_EQ(profile().mGold - gold, c.gold);
        EXPECT_EQ(profile().mNBombNum - bombs, c.bombs);
        // A case that expects neither gold nor bombs is one where the tap must do nothing, so the
        // profile has to stay unsigned.
        const bool paid = c.gold || c.bombs;
        EXPECT_EQ(profile().mIsSigned, paid ? 1 : 0);
        if (paid) {
            EXPECT_FALSE(dialog->prizeButton()->isEnabled());
            // The stamp belongs on today's day of the cycle, not on the button tapped: in the
            // first case day 0 is tapped and day 2 gets its stamp.
            EXPECT_EQ(stamps(c.index), 1);
            EXPECT_EQ(savedProfile().mIsSigned, 1);
        }
        dialog->removeFromParent();
    }
}

TEST_F(SignDialogTest, TheDialogIsModalAndClosesItself)
{
    neverTaken();
    open(date(2026, 3, 10));
    // One point near the middle and two near opposite corners show that the dialog blocks the
    // whole screen and not just its own panel.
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
    // The finger leaves the button before it is lifted, so the release happens elsewhere and must
    // not count as a press.
    touchMove(400, 300);
    touchUp(400, 300);
    tick();
    EXPECT_EQ(dialog->getParent(), home);

    const int before = clicks();
    // A full tap on the same button now closes the dialog and makes exactly one click. The tap
    // after it reaches the screen beneath for the first time, so the count there is 1.
    tapNode(close);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(clicks() - before, 1);
    tap(400, 240);
    EXPECT_EQ(underneath.presses, 1) << "the screen beneath answers again";
}

}   // namespace
