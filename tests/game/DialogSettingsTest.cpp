#include <string>

#include <gtest/gtest.h>

#include "menu/VqSetUpUi.h"
#include "app/VqSoundManager.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "support/GameFixture.h"

namespace {

class DialogSettingsTest : public GameFixture {
protected:
    DialogSettingsTest()
    {
        home = runScreenUnderDialogs();
        sound.init();
        sound.playMusicById(80000);
    }

    void open()
    {
        dialog = VqSetUpUi::getInstance();
        ASSERT_NE(dialog.get(), nullptr);
        dialog->showDialog(home);
        tick();
        recordedAudio().clear();
    }

    bool visible(const char* member)
    {
        engine::Node* node = findMember(dialog, member);
        EXPECT_NE(node, nullptr) << member;
        return node && node->isVisible();
    }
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
    engine::Ptr<VqSetUpUi> dialog;
};

TEST_F(DialogSettingsTest, EachSwitchShowsTheButtonOfItsState)
{
    struct Case {
        float music, effects;
    };
    for (const Case& c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}, Case{0.5f, 0.25f}}) {
        SCOPED_TRACE("music " + std::to_string(c.music) + ", effects " + std::to_string(c.effects));
        sound.setMusicValue(c.music);
        sound.setEffValue(c.effects);
        open();
        EXPECT_EQ(visible("pMusicCloseButton"), c.music > 0);
        EXPECT_EQ(visible("pMusicOpenButton"), c.music == 0);
        EXPECT_EQ(visible("pSoundCloseButton"), c.effects > 0);
        EXPECT_EQ(visible("pSoundOpenButton"), c.effects == 0);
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
    EXPECT_EQ(timesPlayed("80001.ogg", music) + timesPlayed("80002.ogg", music), 1)
        << "turning music on starts a battle track, even over the home screen";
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
    tap(400, 240);
    EXPECT_EQ(underneath.presses, 1);
}

} // namespace
