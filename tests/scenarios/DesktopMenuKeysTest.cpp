// Menus without the mouse, in the built game: the desktop host runs in this process and is fed
// SDL events as its window loop would be. Enter and the arrows, or a virtual game controller's pad
// and buttons, take a new player from the home screen to a fight.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "DesktopHost.h"
#include "GameApplication.h"
#include "ScreenButtons.h"
#include "TreeDump.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "menu/VqCopyUi.h"
#include "pregame/VqPreGameUI.h"
#include "pregame/VqWeaponUi.h"
#include "support/HostProcess.h"

namespace {

// Plays the game through a DesktopHost living in the test process and checks which screen each
// input leads to. startHost comes first, since the other helpers use the host or the scene it has
// running. Keys and mouse events go straight into handleEvent, while the virtual controller's
// state is picked up by the frames that follow. Either way a test then runs frames and reads the
// outcome from the Director's running scene.
class DesktopMenuKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch = host_process::scratchDirectory();
        // Set before a host exists, with 1 to overwrite an inherited value, so the run uses a
        // configuration directory under scratch and not the user's own.
        setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    }
    // Runs even when a fatal assertion has ended the test body early, so one test's host is gone
    // before the next test starts its own.
    void TearDown() override { host.reset(); }

    // The game from launch (or straight into the fight of `gate`), on the profile in scratch/save.
    void startHost(unsigned gate = 0)
    {
        desktop::Options options;
        if (gate) options.gate = gate;
        options.resources = OUTPOST_RESOURCES;
        options.saveDir = (scratch / "save").string();
        options.headless = true;
        options.seed = 1;
        std::tm date{};
        // Seed and clock are fixed so that runs repeat. tm_mon counts from 0, so 2 is March, and
        // tm_year counts from 1900.
        date.tm_year = 126, date.tm_mon = 2, date.tm_mday = 1, date.tm_hour = 12;
        options.date = date;
        host.emplace(options, desktop::InputScript());
        ASSERT_EQ(host->start(), 0);
    }

    // Sends the press alone, with no release. The screen it leads to comes up in later frames, so
    // callers follow with runUntilShown or runFrames.
    void key(SDL_Keycode code)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        host->handleEvent(event);
    }

    // Frames until the running scene's class (or the screen of its container) is `name`.
    bool runUntilShown(const std::string& name, int limit = 5 * 60)
    {
        // The name is tested before each frame, so a screen already up costs none. The default
        // limit is 300 frames, and the test after the loop catches a screen that the last frame
        // brought.
        for (int i = 0; i < limit; ++i) {
            if (shown() == name) return true;
            host->handlePendingEvents();
            host->runFrame();
        }
        return shown() == name;
    }
    void runFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            host->handlePendingEvents();
            host->runFrame();
        }
    }

    // Gives an empty string while there is no scene or it has no children; that matches no class
    // name, so runUntilShown goes on waiting.
    static std::string shown()
    {
        engine::Scene* scene = engine::Director::shared()->getRunningScene();
        if (!scene || scene->getChildren().empty()) return "";
        engine::Node* root = scene->getChildren().front();
        engine::Node* screen = desktop::currentScreenOf(*root);
        return desktop::classNameOf(screen ? *screen : *root);
    }
    // Needs a running scene with a child, so call it after runUntilShown. A screen other than the
    // carousel gives -1.
    static int carouselPage()
    {
        engine::Node* root = engine::Director::shared()->getRunningScene()->getChildren().front();
        auto* carousel = dynamic_cast<VqCopyUi*>(desktop::currentScreenOf(*root));
        return carousel ? carousel->getPage() : -1;
    }
    // Returns a copy, so a button found on one screen can still be compared after another has come
    // to the front. No match gives nullopt, which the tests also use to show that a button is not
    // in front.
    static std::optional<desktop::ScreenButton> frontButton(const std::string& handler)
    {
        for (const desktop::ScreenButton& button : desktop::frontButtons(engine::Director::shared()->getRunningScene()))
            if (button.handler == handler) return button;
        return std::nullopt;
    }

    std::filesystem::path scratch;
    std::optional<desktop::DesktopHost> host;
};

TEST_F(DesktopMenuKeys, EnterPressesEachScreensMainButtonAndTheArrowsTurnTheCarousel)
{
    startHost();
    ASSERT_TRUE(runUntilShown("VqHomeUi"));
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntilShown("VqMapUi")) << "start";
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntilShown("VqCopyUi")) << "the one area open";
    runFrames(30);
    EXPECT_EQ(carouselPage(), 0);
    key(SDLK_RIGHT);
    runFrames(30);
    EXPECT_EQ(carouselPage(), 1) << "right: the next chapter";
    key(SDLK_RIGHT);
    runFrames(30);
    EXPECT_EQ(carouselPage(), 2);
    // Two presses with no frame between them must both count, taking page 2 to page 0.
    key(SDLK_LEFT);
    key(SDLK_LEFT);
    runFrames(30);
    EXPECT_EQ(carouselPage(), 0) << "left: back a chapter each";
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntilShown("VqGateUi")) << "enter the chapter";
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntilShown("VqPreGameUI")) << "the gate's fight, to the pre-game screen";
    // An Enter spent on the guide leaves the pre-game screen up, so up to three presses are made,
    // each after 60 frames. No further round starts once the fight is shown.
    for (int tries = 0; tries < 3 && shown() != "VqGameScene"; ++tries) {
        runFrames(60);
        key(SDLK_RETURN);   // the new player's weapon guide may take the first
    }
    EXPECT_TRUE(runUntilShown("VqGameScene")) << "start the fight";
}

// The mouse over the design point `at` (the host's frame is the 800 x 480 canvas, y down).
void mouseEvent(desktop::DesktopHost& host, Uint32 type, engine::Vec2 at, int wheel = 0)
{
    SDL_Event event{};
    event.type = type;
    // The wheel event carries no position, so `at` is unused for it; a test that needs the wheel
    // over something sends a motion there first.
    if (type == SDL_MOUSEWHEEL) {
        event.wheel.y = wheel;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    } else if (type == SDL_MOUSEMOTION) {
        event.motion.x = int(at.x), event.motion.y = int(480 - at.y);
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        // Design y runs up and SDL's runs down: a point at y 130 is sent as 480 - 130 = 350.
        event.button.x = int(at.x), event.button.y = int(480 - at.y);
    }
    host.handleEvent(event);
}

TEST_F(DesktopMenuKeys, TheWheelTurnsTheCarouselAndScrollsTheWeaponListWhoseArrowsPageIt)
{
    startHost();
    ASSERT_TRUE(runUntilShown("VqHomeUi"));
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntilShown("VqMapUi"));
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntilShown("VqCopyUi"));
    runFrames(30);
    mouseEvent(*host, SDL_MOUSEWHEEL, {}, -1);
    runFrames(30);
    EXPECT_EQ(carouselPage(), 1) << "wheel down: the next chapter";
    mouseEvent(*host, SDL_MOUSEWHEEL, {}, 1);
    runFrames(30);
    EXPECT_EQ(carouselPage(), 0) << "wheel up: back";
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntilShown("VqGateUi"));
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntilShown("VqPreGameUI"));
    runFrames(60);
    key(SDLK_RETURN);   // the new player's weapon guide
    runFrames(30);
    engine::Scene* scene = engine::Director::shared()->getRunningScene();
    // Each step yields null when the expected object is not there, so the assertion below reports
    // it before a pointer is followed.
    auto* preGame = scene && !scene->getChildren().empty() ? dynamic_cast<VqPreGameUI*>(scene->getChildren().front()) : nullptr;
    auto* weapons = preGame ? dynamic_cast<VqWeaponUi*>(preGame->getChildUi()) : nullptr;
    ASSERT_TRUE(weapons && weapons->getList());
    engine::TableView* list = weapons->getList();
    const float top = list->getContentOffset().y;

    mouseEvent(*host, SDL_MOUSEMOTION, {340, 240});
    mouseEvent(*host, SDL_MOUSEWHEEL, {}, -1);
    runFrames(60);
    const float scrolled = list->getContentOffset().y;
    EXPECT_GT(scrolled, top + 30) << "wheel down over the list: the rows below come up";
    EXPECT_EQ(weapons->getList(), list) << "and no row's button was pressed on the way";
    mouseEvent(*host, SDL_MOUSEWHEEL, {}, 1);
    runFrames(60);
    EXPECT_LT(list->getContentOffset().y, scrolled - 30) << "wheel up: back towards the top";

    const float before = list->getContentOffset().y;
    mouseEvent(*host, SDL_MOUSEBUTTONDOWN, {478, 130});
    runFrames(2);
    mouseEvent(*host, SDL_MOUSEBUTTONUP, {478, 130});
    runFrames(60);
    EXPECT_GT(list->getContentOffset().y, before + 100) << "the lower arrow: a page down";
    mouseEvent(*host, SDL_MOUSEBUTTONDOWN, {478, 300});
    runFrames(2);
    mouseEvent(*host, SDL_MOUSEBUTTONUP, {478, 300});
    runFrames(60);
    EXPECT_NEAR(list->getContentOffset().y, before, 1) << "the upper arrow: a page back up";
}

TEST_F(DesktopMenuKeys, APadHighlightsTheFrontButtonsAndPressesThem)
{
    startHost();
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // The axis and button counts come from SDL's controller enums, so an SDL_GameControllerButton
    // value serves directly as the virtual button's index. The 0 is the number of hats; the D-pad
    // is sent as buttons.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr);
    // A frame runs with the button down before it is released; making both changes before one
    // frame would leave just the released state to be seen.
    auto press = [&](SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad, button, 1);
        runFrames(1);
        SDL_JoystickSetVirtualButton(pad, button, 0);
        runFrames(1);
    };

    ASSERT_TRUE(runUntilShown("VqHomeUi"));
    runFrames(2);
    ASSERT_TRUE(host->pads().isConnected()) << "plugged in while the game runs";
    const auto start = frontButton("onStartEvent"), set = frontButton("onSetEvent");
    ASSERT_TRUE(start && set);
    ASSERT_TRUE(host->pads().highlight());
    EXPECT_EQ(*host->pads().highlight(), start->centre()) << "a screen's highlight starts on its main button";
    EXPECT_EQ(host->pads().marker().node()->getParent(), engine::Director::shared()->getRunningScene()) << "and is drawn";

    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(*host->pads().highlight(), set->centre()) << "left of start: the settings";
    press(SDL_CONTROLLER_BUTTON_A);
    runFrames(10);
    ASSERT_TRUE(frontButton("onReturnEvent")) << "A opened the settings dialog, whose buttons are now in front";
    EXPECT_FALSE(frontButton("onStartEvent"));
    press(SDL_CONTROLLER_BUTTON_B);
    runFrames(10);
    ASSERT_TRUE(frontButton("onStartEvent")) << "B closed it";
    // The highlight is back on start, not on the settings button that opened the dialog.
    EXPECT_EQ(*host->pads().highlight(), start->centre());

    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(runUntilShown("VqMapUi"));
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(runUntilShown("VqCopyUi"));
    press(SDL_CONTROLLER_BUTTON_START);   // Start presses the main button too
    ASSERT_TRUE(runUntilShown("VqGateUi"));
    // Unplugs the device while `pad` is still open; the handle itself is closed at the end.
    SDL_JoystickDetachVirtual(index);
    runFrames(2);
    EXPECT_FALSE(host->pads().isConnected()) << "unplugged";
    EXPECT_EQ(host->pads().marker().node()->getParent(), nullptr) << "its highlight goes with it";
    SDL_JoystickClose(pad);
}

// The tutorial's first guide over the first fight has no button: a tap anywhere closes it, and so
// do Enter and the pad's A.
class DesktopGuideKeys : public DesktopMenuKeys, public ::testing::WithParamInterface<bool> {};

TEST_P(DesktopGuideKeys, EnterOrAClosesAGuideThatWaitsForATapAnywhere)
{
    const bool withPad = GetParam();
    const std::string save = (scratch / "save" / "user.sys").string();
    // The profile has to exist, with mStep at 0, before startHost runs the game on the same save
    // directory.
    ASSERT_EQ(host_process::runTool({"save", "new", save}, scratch).exitCode, 0);
    ASSERT_EQ(host_process::runTool({"save", "set", save, "mStep=0"}, scratch).exitCode, 0);
    startHost(19201);
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // The pad is attached in the Enter case too, so the two cases differ just in the input sent.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr);

    auto guideShown = [] {
        engine::Scene* scene = engine::Director::shared()->getRunningScene();
        const auto view = desktop::fightViewOf(scene);
        // A scene without a fight view counts as no guide. With one, the overlay must be up and
        // the front must be waiting for a tap.
        return view && view->overlayShown && desktop::frontWaitsForATap(scene);
    };
    for (int frame = 0; frame < 30 * 60 && !guideShown(); ++frame) runFrames(1);
    ASSERT_TRUE(guideShown()) << "the first fight shows a new player its first guide";
    if (withPad) {
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
        runFrames(1);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    } else {
        key(SDLK_RETURN);
    }
    // These frames also deliver the release of A, which the branch above sets without running a
    // frame.
    runFrames(2);
    EXPECT_FALSE(guideShown()) << "closed";
    SDL_JoystickClose(pad);
}

// false is the Enter case and true the pad's. The names returned here become the ends of the test
// names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(KeyOrPad, DesktopGuideKeys, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "PadA" : "Enter"; });

}   // namespace
