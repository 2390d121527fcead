/*
 * Works the settings dialog through touches at world coordinates and checks the result in three
 * places: the buttons shown, the stored volumes and the audio calls recorded. A test sets any
 * starting volumes, language or window controls first, then calls open, which shows the dialog
 * over a home screen and empties the recording. Counts of clicks and tracks therefore run from the
 * latest open. The sound manager is shared, so its volumes outlive a dialog, and the fake window
 * decides whether the sliders and full-screen switch are there.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu/VqSetUpUi.h"
#include "HostWindow.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/MenuItemSprite.h"
#include "ui/VqVolumeSlider.h"
#include "app/VqSoundManager.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/scene/Label.h"
#include "app/VqLanguageSetting.h"
#include <algorithm>
#include "support/GameFixture.h"

namespace {

class DialogSettingsTest : public GameFixture {
protected:
    DialogSettingsTest()
    {
        // The home screen counts the presses that reach it, and the menu track is started so that
        // a later stop has something to stop.
        home = runScreenUnderDialogs();
        sound.init();
        sound.playMusicById(80000);
    }

    // A failed ASSERT here leaves only this helper, not the test that called it.
    void open()
    {
        dialog = VqSetUpUi::getInstance();
        ASSERT_NE(dialog.get(), nullptr);
        dialog->showDialog(home);
        tick();
        // Comes last, so that the menu track and whatever sounds while opening are not counted as
        // results of a press.
        recordedAudio().clear();
    }

    // A missing member records a failure and also returns false, so an EXPECT_FALSE on it cannot
    // pass unnoticed.
    bool visible(const char* member)
    {
        engine::Node* node = findMember(dialog, member);
        EXPECT_NE(node, nullptr) << member;
        return node && node->isVisible();
    }
    // Taps the middle of the button's box instead of calling its handler, so layout and touch
    // routing are tested too. Insisting on a visible button keeps a test from pressing the half of
    // a switch that is not showing.
    void press(const char* member)
    {
        engine::Node* node = findMember(dialog, member);
        ASSERT_NE(node, nullptr) << member;
        ASSERT_TRUE(node->isVisible()) << member << " cannot be pressed while hidden";
        const engine::Rect box = node->worldBoundingBox();
        tap(box.midX(), box.midY());
        tick();
    }

    static int clicks() { return timesPlayed("80003.ogg"); }

    engine::Layer* home = nullptr;
    VqSoundManager& sound = *VqSoundManager::shareSoundManager();
    // Holds the dialog after it has left its parent, so a test can still ask it for its parent
    // once it has closed itself.
    engine::Ptr<VqSetUpUi> dialog;
};

TEST_F(DialogSettingsTest, EachSwitchShowsTheButtonOfItsState)
{
    struct Case {
        float music, effects;
    };
    // The last pair shows that the state is on or off and not a level: 0.5 and 0.25 are both above
    // zero and must show the same buttons as 1.
    for (const Case& c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}, Case{0.5f, 0.25f}}) {
        SCOPED_TRACE("music " + std::to_string(c.music) + ", effects " + std::to_string(c.effects));
        sound.setMusicValue(c.music);
        sound.setEffValue(c.effects);
        open();
        EXPECT_EQ(visible("pMusicCloseButton"), c.music > 0);
        EXPECT_EQ(visible("pMusicOpenButton"), c.music == 0);
        EXPECT_EQ(visible("pSoundCloseButton"), c.effects > 0);
        EXPECT_EQ(visible("pSoundOpenButton"), c.effects == 0);
        // Each pass needs a fresh dialog, since the volumes are changed before opening and not
        // through its buttons.
        dialog->removeFromParent();
    }
}

TEST_F(DialogSettingsTest, MusicStopsAtOnceAndComesBackAsABattleTrack)
{
    open();
    press("pMusicCloseButton");
    EXPECT_EQ(sound.getMusicValue(), 0.0f);
    EXPECT_EQ(recordedAudio().currentMusic(), "") << "the menu music stops at once";
    EXPECT_FALSE(recordedAudio().callsOf(engine::AudioCall::Kind::StopMusic).empty());
    EXPECT_TRUE(visible("pMusicOpenButton"));
    EXPECT_FALSE(visible("pMusicCloseButton"));
    EXPECT_EQ(clicks(), 1);

    press("pMusicOpenButton");
    EXPECT_EQ(sound.getMusicValue(), 1.0f);
    const auto music = engine::AudioCall::Kind::PlayMusic;
    // Either battle track will do, so the two counts are added: a sum of 1 means that one of them
    // started, and just once.
    EXPECT_EQ(timesPlayed("80001.ogg", music) + timesPlayed("80002.ogg", music), 1)
        << "turning music on starts a battle track, even over the home screen";
    // The menu track started in the constructor was cleared from the recording by open, so a count
    // above zero would mean it was started again.
    EXPECT_EQ(timesPlayed("80000.ogg", music), 0);
    EXPECT_TRUE(visible("pMusicCloseButton"));
    EXPECT_FALSE(visible("pMusicOpenButton"));
    EXPECT_EQ(sound.getEffValue(), 1.0f) << "the effects switch is untouched";
}

TEST_F(DialogSettingsTest, TheEffectsSwitchClicksOffButNotOnAndIsKeptForTheRun)
{
    open();
    press("pSoundCloseButton");
    EXPECT_EQ(sound.getEffValue(), 0.0f);
    EXPECT_EQ(clicks(), 1) << "the click plays before effects go off";
    press("pSoundOpenButton");
    EXPECT_EQ(sound.getEffValue(), 1.0f);
    EXPECT_EQ(clicks(), 1) << "turning effects on is silent";
    // Leaves effects off, unlike the state the first dialog opened in, so the second dialog can
    // only pass by reading the kept value.
    press("pSoundCloseButton");
    EXPECT_EQ(sound.getMusicValue(), 1.0f);
    dialog->removeFromParent();

    open();
    EXPECT_TRUE(visible("pSoundOpenButton")) << "a new dialog shows the switch as left";
    EXPECT_FALSE(visible("pSoundCloseButton"));
}

TEST_F(DialogSettingsTest, TheDialogIsModalAndClosesItself)
{
    open();
    // Neither point is on a switch. The taps must be swallowed: no press reaches the screen
    // underneath and the music volume stays.
    for (const engine::Vec2 point : {engine::Vec2{220, 350}, engine::Vec2{20, 460}}) {
        tap(point.x, point.y);
        tick();
    }
    EXPECT_EQ(underneath.presses, 0);
    EXPECT_EQ(sound.getMusicValue(), 1.0f);

    engine::MenuItem* back = findButton(findMember(dialog, "pMenu"), "onReturnEvent");
    ASSERT_NE(back, nullptr);
    const engine::Rect box = back->worldBoundingBox();
    tap(box.midX(), box.midY());
    tick();
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(clicks(), 1);
    // The same kind of tap now gets through, which proves that the dialog's hold on touches ended
    // with its removal.
    tap(400, 240);
    EXPECT_EQ(underneath.presses, 1);
}

}   // namespace

namespace {

// A window the test owns: the settings strip's full-screen switch flips it.
struct FakeWindow {
    bool fullscreen = false;
    // Counts the calls, so a switch that sets the same state twice does not pass for one that sets
    // it once.
    int switched = 0;
    // Both callbacks capture this, so the object must stay where it is while the controls are
    // installed. The destructor puts empty controls in their place before the captured pointer
    // goes stale.
    FakeWindow()
    {
        desktop::setHostWindowControls({[this] { return fullscreen; }, [this](bool on) { fullscreen = on, ++switched; }});
    }
    ~FakeWindow() { desktop::setHostWindowControls({}); }
};

}   // namespace

TEST_F(DialogSettingsTest, WithoutAWindowTheDialogIsThePhonesTwoSwitches)
{
    // No FakeWindow is made here, so no window controls are installed and the tree must hold no
    // slider at all.
    open();
    EXPECT_EQ(findNode(dialog, [](engine::Node* n) { return dynamic_cast<VqVolumeSlider*>(n) != nullptr; }), nullptr);
}

TEST_F(DialogSettingsTest, InAWindowTheSlidersSetTheVolumesAndTheSwitchGoesFullScreen)
{
    FakeWindow window;
    // Full volume before opening puts both sliders at their right ends, so the drag and the tap
    // below have a change to make.
    engine::AudioEngine::shared().setBackgroundMusicVolume(1);
    engine::AudioEngine::shared().setEffectsVolume(1);
    open();
    std::vector<VqVolumeSlider*> sliders;
    // The predicate returns false for every node, so the search never stops early and serves as a
    // walk over the whole tree. Sliders are collected in tree order, music first.
    findNode(dialog, [&](engine::Node* n) {
        if (auto* slider = dynamic_cast<VqVolumeSlider*>(n)) sliders.push_back(slider);
        return false;
    });
    ASSERT_EQ(sliders.size(), 2u) << "music, then effects";
    EXPECT_FLOAT_EQ(sliders[0]->getValue(), 1);

    // A drag along the music slider from its left end to a quarter of it.
    const engine::Vec2 musicStart = sliders[0]->convertToWorldSpace({0, 0});
    // The value follows the finger's place along the track: on a track 120 wide, releasing 30 from
    // the left end gives 0.25. The tolerance of 0.02 leaves room for rounding.
    const float quarter = sliders[0]->getTrackWidth() / 4;
    touchDown(musicStart.x + 2, musicStart.y + 6);
    touchMove(musicStart.x + quarter, musicStart.y + 6);
    touchUp(musicStart.x + quarter, musicStart.y + 6);
    tick();
    EXPECT_NEAR(engine::AudioEngine::shared().getBackgroundMusicVolume(), 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().getEffectsVolume(), 1) << "the other slider stays";
    const engine::Vec2 effectsStart = sliders[1]->convertToWorldSpace({0, 0});
    // Four units left of the track still counts as a touch on the slider, and the value stops at 0
    // instead of going negative.
    tap(effectsStart.x - 4, effectsStart.y);
    tick();
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().getEffectsVolume(), 0) << "left of its track: silent";

    EXPECT_TRUE(visible("pMusicCloseButton")) << "the switches are as they were";
    // Found by handler name and visibility together, because the item showing the present state is
    // the one a player can press. Its pointer stays usable after the tap, when it is expected to
    // be hidden.
    engine::Node* off = findNode(dialog, [](engine::Node* n) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(n);
        return item && item->getSelectorName() == "onFullScreenEvent" && item->isVisible();
    });
    ASSERT_NE(off, nullptr);
    const engine::Rect box = off->worldBoundingBox();
    tap(box.midX(), box.midY());
    tick();
    EXPECT_TRUE(window.fullscreen);
    EXPECT_EQ(window.switched, 1);
    EXPECT_FALSE(off->isVisible()) << "the switch shows the window's state";
}

TEST_F(DialogSettingsTest, TheWindowStripsPiecesStandInsideItAndApartInEitherLanguage)
{
    FakeWindow window;
    for (const VqLanguage language : {VqLanguage::Chinese, VqLanguage::English}) {
        SCOPED_TRACE(language == VqLanguage::English ? "English" : "Chinese");
        // The language is applied before the dialog is opened, so each pass measures a dialog made
        // in that language.
        VqLanguageSetting::apply(language);
        engine::AudioEngine::shared().setBackgroundMusicVolume(1);   // knobs at the right ends, nearest what follows
        engine::AudioEngine::shared().setEffectsVolume(1);
        open();
        // The strip's labels, sliders (knobs included) and the switch, left to right.
        std::vector<engine::Rect> pieces;
        findNode(dialog, [&](engine::Node* n) {
            auto* item = dynamic_cast<engine::MenuItemSprite*>(n);
            // Labels must be direct children of the dialog and stand below y 80, which leaves out
            // texts inside buttons and those higher on the panel. The full-screen item counts only
            // while visible, so the switch adds one piece.
            if (auto* slider = dynamic_cast<VqVolumeSlider*>(n)) {
                const float knob = VqVolumeSlider::kKnobWidth;
                // A knob is centred on its value and sticks out by half its width at either end.
                // With a track of 100 and a knob of 20 the piece runs from -10 to 110. Only
                // horizontal places are compared, hence the height of 1.
                const engine::Vec2 left = slider->convertToWorldSpace({-knob / 2, 0}), right = slider->convertToWorldSpace({slider->getTrackWidth() + knob / 2, 0});
                pieces.push_back({left.x, left.y, right.x - left.x, 1});
            } else if ((item && item->getSelectorName() == "onFullScreenEvent" && n->isVisible()) ||
                       (dynamic_cast<engine::Label*>(n) && n->getParent() == dialog.get() && n->getPosition().y < 80)) {
                pieces.push_back(n->worldBoundingBox());
            }
            return false;
        });
        // Fatal on purpose: front and back below need a list that is not empty, and a piece left
        // out would make the gaps look wider than they are.
        ASSERT_EQ(pieces.size(), 6u) << "three labels, two sliders and the switch";
        // The walk follows the tree and not the screen, so neighbours are known only after sorting
        // by left edge. A piece ending at 300 then needs the next to start at 303 or later.
        std::sort(pieces.begin(), pieces.end(), [](const engine::Rect& a, const engine::Rect& b) { return a.minX() < b.minX(); });
        for (std::size_t i = 1; i < pieces.size(); ++i)
            EXPECT_LE(pieces[i - 1].maxX() + 3, pieces[i].minX()) << "piece " << i - 1 << " runs into piece " << i;
        EXPECT_GE(pieces.front().minX(), 180);
        EXPECT_LE(pieces.back().maxX(), 620);
        dialog->removeFromParent();
    }
}
