#include "readers/GameTour.h"

#include <memory>

#include "AutoPlayer.h"
#include "DesktopHost.h"
#include "GameApplication.h"
#include "app/VqGameManager.h"
#include "battle/VqGameScene.h"
#include "engine/base/Ref.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "readers/FuzzWorld.h"

namespace fuzzing {

namespace {

constexpr float kTick = 1.0f / 60;

void tick(int frames)
{
    engine::Director& director = *engine::Director::shared();
    for (int i = 0; i < frames && !director.hasEnded(); ++i) director.tick(kTick);
}

void tap(float x, float y)
{
    desktop::deliverInput({0, desktop::InputEvent::Type::Down, x, y});
    desktop::deliverInput({0, desktop::InputEvent::Type::Up, x, y});
}

}   // namespace

void tourTheMenus()
{
    std::unique_ptr<engine::Application> application = desktop::createGameApplication();
    if (application->applicationDidFinishLaunching()) {
        // The buttons of the home, map, chapter, gate and pre-game screens, in the order a new
        // player meets them; a tap where a screen has nothing does nothing.
        const float taps[][2] = {{400, 230}, {400, 240}, {400, 240}, {560, 240}, {400, 110}, {690, 60},
                                 {110, 300}, {400, 150}, {110, 230}, {740, 440}, {60, 440},  {400, 60}};
        for (const auto& point : taps) {
            tick(20);
            tap(point[0], point[1]);
            engine::Director::shared()->drawScene();
        }
        tick(30);
        engine::Director::shared()->drawScene();
    }
    forgetAllButTables();
}

void fightGate(unsigned gateId, int frames)
{
    // The battle alone, as the launch with --gate starts it but without the menus beneath: the
    // launch and the menus are the tour's, and a fight's frames are what the input changes.
    engine::Director& director = *engine::Director::shared();
    director.setDesignResolutionSize({800, 480});
    VqGameManager::sharedGameManager()->setGateId(gateId);
    director.runWithScene(VqGameScene::getInstance());
    desktop::AutoPlayer bot;
    for (int frame = 1; frame <= frames && !director.hasEnded(); ++frame) {
        const std::optional<VqFightView> fight = desktop::fightViewOf(director.getRunningScene());
        for (const desktop::InputEvent& event : bot.decide(static_cast<unsigned long>(frame), fight ? &*fight : nullptr))
            desktop::deliverInput(event);
        director.tick(kTick);
        if (frame % 60 == 0) director.drawScene();
    }
    forgetAllButTables();
}

}   // namespace fuzzing
