// The keyboard and a game controller through a fight of the built game: the real desktop host runs
// in this process, fed with SDL events as its window loop would be (a virtual controller plugged into
// SDL stands for the pad), and its recording must replay to the same end without any of them.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "AutoPlayer.h"
#include "DesktopHost.h"
#include "GameApplication.h"
#include "battle/actors/VqSkill.h"
#include "battle/screens/VqPauseUi.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/FightScenario.h"
#include "support/HostProcess.h"

namespace {

using namespace fight_scenario;

constexpr unsigned kGate = 19209;   // an ordinary gate whose kills fill the rage bar
constexpr unsigned long kFrames = 150 * 60;
constexpr unsigned kWeaponChange = 80042, kRageMode = 80040, kStrike = 80023;

// Drives an in-process host frame by frame, as a player with a keyboard, a mouse and a pad would.
class ControlsDriver {
public:
    explicit ControlsDriver(desktop::DesktopHost& host) : m_host(host) {}

    void frame()
    {
        if (m_aiming) aimAtNearest();
        m_host.handlePendingEvents();   // the virtual pad's changes arrive as SDL events
        m_host.runFrame();
        ++m_frame;
    }

    // Frames until `done` holds (checked before each); false when `limit` frames pass first.
    bool runUntil(const std::function<bool()>& done, unsigned long limit)
    {
        for (unsigned long i = 0; i < limit; ++i) {
            if (done()) return true;
            if (m_host.isFinished()) return false;
            frame();
        }
        return done();
    }
    void runFrames(unsigned long count)
    {
        runUntil([] { return false; }, count);
    }

    std::optional<VqFightView> fight() const { return desktop::fightViewOf(engine::Director::shared()->getRunningScene()); }
    bool fightTakesInput() const { return desktop::liveFightOf(engine::Director::shared()->getRunningScene()).has_value(); }

    void window(SDL_WindowEventID what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        m_host.handleEvent(event);
    }

    void key(SDL_Keycode code)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        m_host.handleEvent(event);
        event.type = SDL_KEYUP;
        m_host.handleEvent(event);
    }

    void wheel(int steps)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = steps;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        m_host.handleEvent(event);
    }

    // The mouse, in design space (the host's frame is the 800 x 480 canvas, y down).
    void mouseTo(engine::Vec2 at)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = int(at.x), event.motion.y = int(480 - at.y);
        m_host.handleEvent(event);
    }
    void mouseButton(bool down, engine::Vec2 at)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = int(at.x), event.button.y = int(480 - at.y);
        m_host.handleEvent(event);
    }
    void holdFire(bool aiming)
    {
        m_aiming = aiming;
        if (aiming)
            mouseButton(true, {400, 240});
        else
            mouseButton(false, m_pointer);
    }

    static int timesPlayed(unsigned id)
    {
        auto* recording = dynamic_cast<engine::RecordingBackend*>(&engine::AudioEngine::shared().backend());
        if (!recording) return 0;
        const engine::AudioPlayLog& log = recording->plays();
        const std::string name = "/" + std::to_string(id) + ".";
        return int(std::count_if(log.effects.begin(), log.effects.end(),
                                 [&](uint32_t index) { return log.names[index].find(name) != std::string::npos; }));
    }

    unsigned long frameNumber() const { return m_frame; }

private:
    void aimAtNearest()
    {
        const auto view = fight();
        if (!view) return;
        if (const auto aim = desktop::AutoPlayer::aimPoint(*view)) {
            m_pointer = *aim;
            mouseTo(*aim);
        }
    }

    desktop::DesktopHost& m_host;
    bool m_aiming = false;
    engine::Vec2 m_pointer{400, 240};
    unsigned long m_frame = 0;
};

// A walking monster well up the field, where the line burns it: its position (the line burns what
// the finger touches within a monster's hit size of its position).
std::optional<engine::Vec2> monsterToBurn(const VqFightView& view)
{
    for (const VqFightView::Monster& monster : view.monsters)
        if (monster.active && monster.onScreen && !monster.boss && monster.position.y > 150 && monster.position.x < 650)
            return monster.position;   // the line burns a monster touched within its hit size of its position
    return std::nullopt;
}

// A skill burning at that point of the battlefield (within the pixel a window's pointer rounds to).
bool skillAt(engine::Vec2 at)
{
    std::vector<engine::Node*> pending{engine::Director::shared()->getRunningScene()};
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        const engine::Vec2 where = node->getPosition();
        if (dynamic_cast<VqSkill*>(node) && std::fabs(where.x - at.x) <= 1 && std::fabs(where.y - at.y) <= 1) return true;
        for (engine::Node* child : node->getChildren()) pending.push_back(child);
    }
    return false;
}

class DesktopControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch = host_process::scratchDirectory();
        setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
        // Two weapons to switch between, the guides seen, and a save kept aside for the replay.
        for (const char* dir : {"save", "replay/save"}) {
            std::filesystem::create_directories(scratch / dir);
            const std::string save = (scratch / dir / "user.sys").string();
            ASSERT_EQ(host_process::runTool({"save", "new", save}, scratch).exitCode, 0);
            const auto set =
                host_process::runTool({"save", "set", save, "mStep=5", "mBuyWeapons=10002,10003", "mEquipWeapons=10002,10003"}, scratch);
            ASSERT_EQ(set.exitCode, 0) << set.err;
        }
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }

    desktop::Options options() const
    {
        desktop::Options options;
        options.resources = OUTPOST_RESOURCES;
        options.saveDir = (scratch / "save").string();
        options.headless = true;
        options.frames = kFrames;
        options.seed = 3;
        options.gate = kGate;
        options.recordFile = (scratch / "controls.txt").string();
        std::tm date{};
        date.tm_year = 126, date.tm_mon = 2, date.tm_mday = 1, date.tm_hour = 12;
        options.date = date;
        return options;
    }

    std::filesystem::path scratch;
};

TEST_F(DesktopControls, LosingTheFocusInAFightOpensItsPauseScreenElsewhereTheGameOnlyWaits)
{
    desktop::DesktopHost host(options(), desktop::InputScript());
    ASSERT_EQ(host.start(), 0);
    ControlsDriver driver(host);
    ASSERT_TRUE(driver.runUntil([&] { return driver.fightTakesInput(); }, 600)) << "the fight starts";
    driver.runFrames(60);
    driver.holdFire(true);
    driver.runFrames(10);

    driver.window(SDL_WINDOWEVENT_FOCUS_LOST);
    driver.window(SDL_WINDOWEVENT_FOCUS_GAINED);
    driver.runFrames(30);
    EXPECT_TRUE(driver.fight()->overlayShown) << "the window comes back to the pause screen";
    EXPECT_TRUE(engine::Director::shared()->isPaused()) << "the fight waits for the player";
    const int frames = driver.fight()->stats.frames;
    driver.runFrames(60);
    EXPECT_EQ(driver.fight()->stats.frames, frames);

    driver.key(SDLK_ESCAPE);   // carry on
    driver.runFrames(2);
    EXPECT_TRUE(driver.fightTakesInput());

    // Over a dialog, as on the menus' screens, the game only waits: no back key goes out (it would
    // close the dialog, and on the home screen leave the game).
    driver.key(SDLK_p);
    driver.runFrames(2);
    ASSERT_TRUE(driver.fight()->overlayShown);
    const auto pause = [] {
        std::vector<engine::Node*> pending{engine::Director::shared()->getRunningScene()};
        while (!pending.empty()) {
            engine::Node* node = pending.back();
            pending.pop_back();
            if (dynamic_cast<VqPauseUi*>(node)) return node;
            for (engine::Node* child : node->getChildren()) pending.push_back(child);
        }
        return static_cast<engine::Node*>(nullptr);
    };
    ASSERT_NE(pause(), nullptr);
    engine::Scene* fight = engine::Director::shared()->getRunningScene();
    driver.window(SDL_WINDOWEVENT_FOCUS_LOST);
    driver.window(SDL_WINDOWEVENT_FOCUS_GAINED);
    driver.runFrames(2);
    EXPECT_NE(pause(), nullptr) << "a dialog over the fight stays as it was";
    EXPECT_EQ(engine::Director::shared()->getRunningScene(), fight);
}

// A page turned to portrait hides the fight: it pauses as for a lost focus, and stays in the
// background while the page is turned away, whatever the window's focus does meanwhile.
TEST_F(DesktopControls, APageTurnedAwayPausesTheFightUntilItIsTurnedBack)
{
    desktop::DesktopHost host(options(), desktop::InputScript());
    ASSERT_EQ(host.start(), 0);
    ControlsDriver driver(host);
    ASSERT_TRUE(driver.runUntil([&] { return driver.fightTakesInput(); }, 600)) << "the fight starts";
    driver.runFrames(60);

    host.setTurnedAway(true);
    driver.runFrames(2);
    EXPECT_TRUE(driver.fight()->overlayShown) << "the fight pauses";
    EXPECT_TRUE(host.isInBackground());
    driver.window(SDL_WINDOWEVENT_FOCUS_LOST);
    driver.window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(host.isInBackground()) << "the focus back does not show a page that is still turned away";
    driver.window(SDL_WINDOWEVENT_FOCUS_LOST);
    host.setTurnedAway(false);
    EXPECT_TRUE(host.isInBackground()) << "turned back, but the window is still away";
    driver.window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(host.isInBackground());
    driver.runFrames(2);
    EXPECT_TRUE(driver.fight()->overlayShown) << "the player comes back to the pause screen, paused once";
}

TEST_F(DesktopControls, KeysAndAPadPlayAFightWhoseRecordingReplaysWithoutThem)
{
    const int padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(padIndex, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(padIndex);   // the test's own handle, to move the virtual sticks
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    auto padButton = [&](SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0); };
    auto padAxis = [&](SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(pad, axis, value); };

    std::string exitLine;
    {
        desktop::DesktopHost host(options(), desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        ControlsDriver driver(host);
        ASSERT_TRUE(driver.runUntil([&] { return driver.fightTakesInput(); }, 600)) << "the fight starts";
        driver.runFrames(4 * 60);   // past the countdown
        EXPECT_TRUE(host.pads().isConnected()) << "the pad plugged in before the game started is opened";

        // E and Q: the next weapon and back, each with the weapon's change.
        const int changes = ControlsDriver::timesPlayed(kWeaponChange);
        driver.key(SDLK_e);
        driver.runFrames(2);
        EXPECT_EQ(ControlsDriver::timesPlayed(kWeaponChange), changes + 1) << "E switches to the next weapon";
        driver.key(SDLK_q);
        driver.runFrames(2);
        EXPECT_EQ(ControlsDriver::timesPlayed(kWeaponChange), changes + 2) << "Q switches back";
        driver.wheel(-1);
        driver.runFrames(2);
        EXPECT_EQ(ControlsDriver::timesPlayed(kWeaponChange), changes + 3) << "the wheel turned down: the next weapon";
        driver.wheel(1);
        driver.runFrames(2);
        EXPECT_EQ(ControlsDriver::timesPlayed(kWeaponChange), changes + 4) << "and up: the previous one";

        // The mouse fights until the line is ready, then 2 arms it over a monster and a click casts it.
        driver.holdFire(true);
        ASSERT_TRUE(driver.runUntil(
            [&] {
                const auto view = driver.fight();
                return view && view->skills[1].ready && !view->overlayShown && monsterToBurn(*view);
            },
            60 * 60))
            << "the line gets ready with a monster on the field";
        driver.holdFire(false);
        driver.runFrames(1);
        const engine::Vec2 target = *monsterToBurn(*driver.fight());
        driver.mouseTo(target);
        driver.key(SDLK_2);
        driver.runFrames(1);
        EXPECT_TRUE(driver.fight()->drawingLine) << "2 armed the line";
        // (Seen, not heard: a fight under pressure keeps its effects for the sounds that must not be missed.)
        EXPECT_TRUE(skillAt(target)) << "at the pointer: it burns the monster there at once";
        EXPECT_FALSE(driver.fight()->skills[1].ready);
        driver.mouseButton(true, target);
        driver.mouseButton(false, target);
        driver.runFrames(2);

        // The pad: the stick moves the cursor, drawn over the battlefield.
        const engine::Vec2 before = host.pads().cursor();
        padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
        driver.runFrames(20);
        padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        driver.runFrames(1);
        EXPECT_NEAR(host.pads().cursor().x - before.x, 20 * desktop::PadControls::kCursorSpeed / 60, 15) << "20 frames of a full stick";
        padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
        driver.runFrames(10);
        padAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        driver.runFrames(1);
        EXPECT_NEAR(host.pads().cursor().y - before.y, 10 * desktop::PadControls::kCursorSpeed / 60, 15)
            << "the stick pushed away: up the field";
        const engine::Node* marker = host.pads().marker().node();
        EXPECT_EQ(marker->getParent(), engine::Director::shared()->getRunningScene()) << "the cursor is drawn over the fight";
        // The right shoulder switches the weapon.
        const unsigned inHand = driver.fight()->weaponInHand;
        padButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
        driver.runFrames(1);
        padButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
        driver.runFrames(1);
        EXPECT_NE(driver.fight()->weaponInHand, inHand) << "the shoulder switches the weapon";
        padButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
        driver.runFrames(1);
        padButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
        // Start pauses and B carries on.
        padButton(SDL_CONTROLLER_BUTTON_START, true);
        driver.runFrames(2);
        padButton(SDL_CONTROLLER_BUTTON_START, false);
        EXPECT_TRUE(engine::Director::shared()->isPaused()) << "Start pauses";
        padButton(SDL_CONTROLLER_BUTTON_B, true);
        driver.runFrames(2);
        padButton(SDL_CONTROLLER_BUTTON_B, false);
        driver.runFrames(2);
        EXPECT_FALSE(engine::Director::shared()->isPaused()) << "B closes the pause dialog";
        // The right trigger fires at the cursor until the rage bar fills.
        const unsigned long pulled = driver.frameNumber();
        padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
        driver.runFrames(30);
        padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
        driver.runFrames(1);
        std::string error;
        const auto recorded = desktop::InputScript::load(options().recordFile, error);
        ASSERT_TRUE(recorded) << error;
        const engine::Vec2 cursor = host.pads().cursor();
        auto fingerAtCursor = [&](desktop::InputEvent::Type type) {
            return std::any_of(recorded->events().begin(), recorded->events().end(), [&](const desktop::InputEvent& event) {
                return event.frame > pulled && event.type == type && event.x == cursor.x && event.y == cursor.y;
            });
        };
        EXPECT_TRUE(fingerAtCursor(desktop::InputEvent::Type::Down)) << "the trigger puts the finger down at the cursor";
        EXPECT_TRUE(fingerAtCursor(desktop::InputEvent::Type::Up)) << "and lifts it there when let go";

        // 1 arms the strike at the pointer; it lands where the click is, not where it was armed. (It
        // plays only the sounds that must not be missed for a while: weapon changes are not heard.)
        driver.holdFire(true);
        ASSERT_TRUE(driver.runUntil(
            [&] {
                const auto view = driver.fight();
                return view && view->skills[0].ready && !view->overlayShown;
            },
            60 * 60))
            << "the strike gets ready";
        driver.holdFire(false);
        driver.mouseTo({200, 300});
        const int strikes = ControlsDriver::timesPlayed(kStrike);
        driver.key(SDLK_1);
        driver.runFrames(2);
        EXPECT_EQ(ControlsDriver::timesPlayed(kStrike), strikes) << "armed, not yet cast";
        driver.mouseTo({520, 330});
        driver.runFrames(1);
        driver.mouseButton(true, {520, 330});
        driver.mouseButton(false, {520, 330});
        driver.runFrames(2);
        EXPECT_EQ(ControlsDriver::timesPlayed(kStrike), strikes + 1) << "the click casts it";
        EXPECT_TRUE(skillAt({520, 330})) << "where the click was";

        // The mouse again until the bar is full: Space starts rage.
        driver.holdFire(true);
        ASSERT_TRUE(driver.runUntil(
            [&] {
                const auto view = driver.fight();
                return view && view->rageButtonShown && !view->overlayShown;
            },
            100 * 60))
            << "kills fill the rage bar";
        driver.holdFire(false);
        const int rages = ControlsDriver::timesPlayed(kRageMode);
        driver.key(SDLK_SPACE);
        driver.runFrames(3);
        EXPECT_EQ(ControlsDriver::timesPlayed(kRageMode), rages + 1) << "Space presses the rage button";
        ASSERT_TRUE(driver.runUntil([&] { return driver.fightTakesInput(); }, 20 * 60)) << "the rage ends";

        // P pauses, Escape carries on.
        driver.key(SDLK_p);
        driver.runFrames(2);
        EXPECT_TRUE(engine::Director::shared()->isPaused()) << "P pauses";
        driver.key(SDLK_p);
        driver.runFrames(2);
        EXPECT_TRUE(engine::Director::shared()->isPaused()) << "P over the pause dialog does nothing";
        driver.key(SDLK_ESCAPE);
        driver.runFrames(2);
        EXPECT_FALSE(engine::Director::shared()->isPaused()) << "Escape closes the pause dialog";
        driver.key(SDLK_ESCAPE);
        driver.runFrames(2);
        EXPECT_TRUE(engine::Director::shared()->isPaused()) << "Escape pauses too";
        driver.key(SDLK_RETURN);
        driver.runFrames(2);
        EXPECT_FALSE(engine::Director::shared()->isPaused()) << "Enter presses the dialog's main button: carry on";

        driver.holdFire(true);
        driver.runUntil([] { return false; }, kFrames);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(host.finish(), 0);
        exitLine = ::testing::internal::GetCapturedStdout();
    }
    SDL_JoystickClose(pad);

    // The recording holds touches and the back key only; its seed and date lines start the replay.
    const auto replay =
        play(scratch / "replay", kFrames, {"--gate", std::to_string(kGate), "--input", (scratch / "controls.txt").string()}, false);
    ASSERT_EQ(replay.process.exitCode, 0) << replay.process.err;
    EXPECT_EQ(replay.process.out, exitLine) << "the recording of the keys and the pad replays to the same end";
}

}   // namespace
