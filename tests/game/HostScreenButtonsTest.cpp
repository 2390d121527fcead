// How the desktop's keys and pad find the buttons on any screen: the buttons of the layer in front,
// its main button, and the next button in a direction.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenButtons.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "support/GameFixture.h"
#include "support/HeadlessFixture.h"

namespace {

using desktop::ScreenButton;

class HostScreenButtons : public HeadlessFixture {
protected:
    // A 40 x 40 button at (x, y) with that handler, in `menu`.
    engine::MenuItem* button(engine::Menu* menu, const std::string& handler, float x, float y)
    {
        engine::MenuItem* item = engine::MenuItem::create(&presses, engine::menuHandler(&PressCounter::onPress));
        item->setContentSize({40, 40});
        item->setPosition(x, y);
        item->setSelectorName(handler);
        menu->addChild(item);
        return item;
    }
    // A full-screen layer that takes touches at `priority`, with an empty menu in it.
    engine::Menu* layerWithMenu(engine::Node* parent, int priority)
    {
        engine::Layer* layer = engine::Layer::create();
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        parent->addChild(layer);
        engine::Menu* menu = engine::Menu::create();
        layer->addChild(menu);
        return menu;
    }
    static std::vector<std::string> handlers(const std::vector<ScreenButton>& buttons)
    {
        std::vector<std::string> names;
        for (const ScreenButton& button : buttons) names.push_back(button.handler);
        return names;
    }

    PressCounter presses;
};

TEST_F(HostScreenButtons, OnlyButtonsATapCouldPressCountAndADialogInFrontHidesTheScreensButtons)
{
    engine::Scene* scene = engine::Scene::create();
    engine::Menu* screen = layerWithMenu(scene, -128);
    button(screen, "onStartEvent", 400, 230);
    button(screen, "onSetEvent", 110, 230)->setEnabled(false);
    button(screen, "onHelpEvent", 110, 160)->setVisible(false);
    button(screen, "", 690, 300);   // no handler: a picture in a menu
    button(screen, "onShopEvent", 400, 150);
    engine::Menu* disabledMenu = layerWithMenu(screen->getParent(), -128);
    disabledMenu->setEnabled(false);
    button(disabledMenu, "onAboutEvent", 690, 160);
    runScene(scene);

    std::vector<ScreenButton> front = desktop::frontButtons(scene);
    EXPECT_EQ(handlers(front), (std::vector<std::string>{"onStartEvent", "onShopEvent"}));
    ASSERT_FALSE(front.empty());
    EXPECT_FLOAT_EQ(front[0].centre().x, 400);
    EXPECT_FLOAT_EQ(front[0].centre().y, 230);
    EXPECT_FLOAT_EQ(front[0].box.size.width, 40);

    // A dialog that claims touches first: only its buttons answer.
    engine::Menu* dialog = layerWithMenu(scene, -130);
    button(dialog, "onReturnEvent", 600, 400);
    button(dialog, "onOpenMusicEvent", 460, 280);
    EXPECT_EQ(handlers(desktop::frontButtons(scene)), (std::vector<std::string>{"onReturnEvent", "onOpenMusicEvent"}));
    dialog->getParent()->setVisible(false);
    EXPECT_EQ(handlers(desktop::frontButtons(scene)), (std::vector<std::string>{"onStartEvent", "onShopEvent"})) << "a hidden dialog";

    // At equal priority the layer drawn last is asked first.
    engine::Menu* later = layerWithMenu(scene, -128);
    button(later, "onPrizeEvent", 300, 300);
    EXPECT_EQ(handlers(desktop::frontButtons(scene)), (std::vector<std::string>{"onPrizeEvent"}));
    EXPECT_FALSE(desktop::frontWaitsForATap(scene));

    // A guide that swallows every touch and has no button: nothing under it can be pressed.
    engine::Layer* guide = engine::Layer::create();
    guide->setTouchPriority(-130);
    guide->setSwallowsTouches(true);
    guide->setTouchEnabled(true);
    scene->addChild(guide);
    EXPECT_TRUE(desktop::frontButtons(scene).empty());
    EXPECT_TRUE(desktop::frontWaitsForATap(scene));
    guide->setSwallowsTouches(false);
    EXPECT_EQ(handlers(desktop::frontButtons(scene)), (std::vector<std::string>{"onPrizeEvent"})) << "a layer that lets touches through";
}

TEST_F(HostScreenButtons, TheMainButtonStartsEntersOrGoesOnElseItIsTheOnlyWayOn)
{
    struct Case {
        std::vector<std::string> buttons;
        std::string main;   // "" for none
    };
    const Case cases[] = {
        {{"onSignEvent", "onStartEvent", "onExitEvent"}, "onStartEvent"},
        {{"onReturnEvent", "onMissionEvent", "onSureEvent"}, "onSureEvent"},
        {{"onExit", "onUpdateEvent", "onStartGame"}, "onStartGame"},
        {{"onSetUpEvent", "onGoOnEvent", "onSelectEvent"}, "onGoOnEvent"},
        {{"onEnterEAEvent", "onReturnEvent"}, "onEnterEAEvent"},
        {{"onEnterEAEvent", "onEnterEEEvent", "onReturnEvent"}, ""},
        {{"onReturnEvent"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        engine::Scene* scene = engine::Scene::create();
        engine::Menu* menu = layerWithMenu(scene, -128);
        float x = 100;
        for (const std::string& handler : c.buttons) button(menu, handler, x += 100, 240);
        runScene(scene);
        const auto main = desktop::mainButton(scene);
        EXPECT_EQ(main ? main->handler : "", c.main) << ::testing::PrintToString(c.buttons);
    }
}

TEST_F(HostScreenButtons, TheNextButtonInADirectionIsTheNearestThatWayStraightAheadFirst)
{
    const auto at = [](float x, float y) { return ScreenButton{engine::Rect(x - 20, y - 20, 40, 40), "b"}; };
    // The home screen's layout: start in the middle, a column each side, the shop below.
    const std::vector<ScreenButton> buttons = {at(400, 230), at(110, 300), at(110, 230), at(110, 160),
                                               at(690, 300), at(690, 230), at(690, 160), at(400, 150)};
    struct Case {
        engine::Vec2 from;
        int dx, dy;
        int expected;   // index, -1 for none
    };
    const Case cases[] = {
        {{400, 230}, -1, 0, 2}, {{400, 230}, 1, 0, 5},  {{400, 230}, 0, -1, 7}, {{400, 150}, 0, 1, 0},
        {{110, 230}, 0, 1, 1},  {{110, 300}, 0, 1, -1}, {{110, 160}, 1, 0, 7},  {{690, 230}, 1, 0, -1},
    };
    for (const Case& c : cases) {
        const auto next = desktop::buttonToward(buttons, c.from, c.dx, c.dy);
        EXPECT_EQ(next ? int(*next) : -1, c.expected) << c.from.x << "," << c.from.y << " toward " << c.dx << "," << c.dy;
    }
}

}   // namespace
