/*
 * Opens the game's dialogs over a flat coloured layer, paints them on an offscreen canvas and
 * judges the picture by sampled pixels, so no stored image is compared. The fixture builds the
 * scene, fixes the clock and sets the profile before a dialog exists. Each check follows one path:
 * open a dialog on the layer, call capture, then read colours back with at. That order matters,
 * because at reads the canvas and not the live scene. A dialog is removed before the next one is
 * opened, so that two never overlap in a picture.
 */
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "menu/VqAboutUi.h"
#include "data/VqDBManager.h"
#include "menu/VqHelpUi.h"
#include "menu/VqMissionUi.h"
#include "menu/VqSetUpUi.h"
#include "menu/VqSignUi.h"
#include "profile/VqSignCycle.h"
#include "app/VqSoundManager.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/OffscreenCanvas.h"

namespace {

// Green leads blue by 65 here. The checks below rely on that gap to tell bare ground, bright or
// dimmed, from a bluish panel.
const engine::Color4B kGround{107, 143, 78, 255};

// Draws each dialog over a plain bright screen on the offscreen canvas.
class DialogScreenshotTest : public GameFixture {
protected:
    DialogScreenshotTest()
    {
        engine::Scene* scene = engine::Scene::create();
        screen = engine::LayerColor::create(kGround);
        scene->addChild(screen);
        runScene(scene);
        // A fixed clock keeps day-dependent content the same on any run. tm_year counts from 1900
        // and tm_mon from zero, so month 2 is March.
        std::tm today{};
        today.tm_year = 126, today.tm_mon = 2, today.tm_mday = 10, today.tm_hour = 12;
        engine::LocalClock::shared().setFixed(today);
        const std::tm day = engine::LocalClock::shared().now();
        PLAYER_LOCAL_INFO& info = *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo();
        // The raw tm fields go in as they are, month from zero and year from 1900, so the
        // profile's last day equals the clock's day.
        info.mLastTime[3] = day.tm_mday, info.mLastTime[4] = day.tm_mon, info.mLastTime[5] = day.tm_year;
    }
    // The clock is shared by the process; without the reset the fixed day would leak into later
    // tests.
    ~DialogScreenshotTest() override { engine::LocalClock::reset(); }

    // Runs a frame before painting, so what a test has just opened or changed is updated when the
    // picture is taken.
    void capture(const std::string& name)
    {
        tick();
        canvas.capture(name);
    }
    engine::Color4B at(float x, float y) const { return canvas.at(x, y); }

    OffscreenCanvas canvas;
    engine::LayerColor* screen = nullptr;
};

TEST_F(DialogScreenshotTest, EveryDialogDimsTheScreenAndDrawsItsPanelAboveIt)
{
    struct Case {
        const char* name;
        // The dialogs have different classes, so each opener returns its dialog as the common Node
        // base and one loop can handle them.
        std::function<engine::Node*(engine::Node*)> open;
        engine::Vec2 panel;   // a point on the dialog's panel, away from its texts and buttons
    };
    const Case cases[] = {
        {"settings",
         [](engine::Node* parent) {
             VqSetUpUi* d = VqSetUpUi::getInstance();
             d->showDialog(parent);
             return (engine::Node*)d;
         },
         {200, 110}},
        {"settings-off",
         [](engine::Node* parent) {
             // Both volumes go to zero before the dialog is shown, so it opens with its switches
             // off. They stay at zero for the rows after this one, which is why the row with sound
             // on comes first.
             VqSoundManager::shareSoundManager()->setMusicValue(0);
             VqSoundManager::shareSoundManager()->setEffValue(0);
             VqSetUpUi* d = VqSetUpUi::getInstance();
             d->showDialog(parent);
             return (engine::Node*)d;
         },
         {200, 110}},
        {"sign",
         [](engine::Node* parent) {
             VqSignUi* d = VqSignUi::getInstance();
             d->showDialog(parent);
             return (engine::Node*)d;
         },
         {70, 80}},
        {"missions",
         [](engine::Node* parent) {
             VqMissionUi* d = VqMissionUi::getInstance();
             d->showDialog(parent);
             return (engine::Node*)d;
         },
         {115, 85}},
        {"help",
         [](engine::Node* parent) {
             VqHelpUi* d = VqHelpUi::getInstance();
             d->showDialog(parent);
             return (engine::Node*)d;
         },
         {110, 60}},
        {"about",
         [](engine::Node* parent) {
             VqAbout* d = VqAbout::getInstance();
             // This dialog is handed its picture and position before it is shown; the other rows
             // need neither.
             d->setShow(engine::Sprite::create("res/ui/about.png"));
             d->setPosition(400, 240);
             d->showDialog(parent);
             return (engine::Node*)d;
         },
         {170, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counted pointer keeps the dialog alive until the end of the pass, past its removal
        // from the parent.
        engine::Ptr<engine::Node> dialog = c.open(screen);
        capture(c.name);
        // A point near the screen's edge, clear of the panels. In integers 143 * 3 / 4 is 107, so
        // its green must lie from 11 to 106: darker than the ground, yet not black.
        const engine::Color4B corner = at(4, 4);
        EXPECT_LT(corner.g, kGround.g * 3 / 4) << "the screen beneath is dimmed";
        EXPECT_GT(corner.g, 10) << "but still seen";
        const engine::Color4B panel = at(c.panel.x, c.panel.y);
        // Bare ground fails this: 78 is not above 143 - 8 = 135. Ground dimmed by half fails too,
        // with 39 against 71 - 8 = 63, so a pass means the panel itself was drawn there.
        EXPECT_GT(int(panel.b), int(panel.g) - 8) << "the slate panel is drawn over the ground";
        EXPECT_LT(panel.r, 80);
        dialog->removeFromParent();
    }
}

TEST_F(DialogScreenshotTest, TakenDaysAndTakenPrizesShowTheirMarksOnTop)
{
    PLAYER_LOCAL_INFO& info = *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo();
    // The index counts from zero, so 2 means that days 0, 1 and 2 carry the stamp, as the loop
    // below expects.
    info.mSignDayIdx = 2;
    info.mIsSigned = 1;
    info.mLastSignDate = VqSignCycle::dateWord(engine::LocalClock::shared().now());   // taken today
    engine::Ptr<VqSignUi> sign = VqSignUi::getInstance();
    sign->showDialog(screen);
    capture("sign-taken");
    // Gives the largest excess of red over green in the box, looking at every second pixel each
    // way. It starts from 0, so greenish ground, at 107 - 143 = -36, adds nothing.
    auto reddest = [&](const engine::Rect& box) {
        int best = 0;
        for (float y = box.minY(); y < box.maxY(); y += 2)
            for (float x = box.minX(); x < box.maxX(); x += 2) {
                const engine::Color4B p = at(x, y);
                best = std::max(best, int(p.r) - int(p.g));
            }
        return best;
    };
    // Comparing two booleans checks both directions: a missing stamp on days 0 to 2 fails, and so
    // does a stray one on a later day.
    for (int day = 0; day < VqSignUi::kDays; ++day)
        EXPECT_EQ(reddest(sign->dayButton(day)->worldBoundingBox()) > 100, day <= 2) << "the red stamp on day " << day + 1;
    sign->removeFromParent();

    // Mission one starts with its prize already taken, mission two with its kills made but its
    // prize still open. The prize event below then takes the second, so both marks are due in the
    // last capture.
    info.mKillOneNum = 1000;
    info.mMissionOnePrize = 1;
    info.mKillTwoNum = 100;
    engine::Ptr<VqMissionUi> missions = VqMissionUi::getInstance();
    missions->showDialog(screen);
    capture("missions-done");
    missions->onPrizeEvent(missions);
    capture("missions-taken");
    // Scans a square of 40 by 40 around the centre, every second pixel, for the largest excess of
    // green over blue. Ground dimmed below three quarters gives less than 49, under the 60 asked
    // for below.
    auto greenest = [&](engine::Vec2 centre) {
        int best = 0;
        for (float y = centre.y - 20; y < centre.y + 20; y += 2)
            for (float x = centre.x - 20; x < centre.x + 20; x += 2) {
                const engine::Color4B p = at(x, y);
                best = std::max(best, int(p.g) - int(p.b));
            }
        return best;
    };
    // Gives the world position of a named member's own origin. A member that is not found yields a
    // point off the screen, so nothing is read through null.
    auto holder = [&](const char* member) {
        engine::Node* node = findMember(missions, member);
        return node ? node->convertToWorldSpace({0, 0}) : engine::Vec2{-100, -100};
    };
    EXPECT_GT(greenest(holder("pMissionOneNode")), 60) << "mission one's done mark";
    EXPECT_GT(greenest(holder("pMissionTwoNode")), 60) << "mission two's done mark after the prize";
}

}   // namespace
