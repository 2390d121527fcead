/*
 * Plays touches against menus in a headless scene and checks which buttons fire, how they look
 * meanwhile and which layer gets a touch the menu leaves alone. Most tests hang a menu under the
 * running scene, send touches in screen coordinates through the fixture, then read the presses
 * from `log`, where the items' handlers put them. ClaimingLayer stands behind or around a menu and
 * counts the touches that reach it, which shows whether the menu claimed them. The remaining tests
 * look at layout, pictures and descriptions without any touch.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NodeDescription.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {

// Records which buttons were pressed, in order.
class PressLog : public Ref {
public:
    // Keeps the bare pointer without retaining it, so entries are good for comparing with a living
    // item but must not be dereferenced after the item is gone.
    void onPress(Ref* sender) { presses.push_back(sender); }
    std::vector<Ref*> presses;
};

// A screen that claims every touch that reaches it, as the game's screens do.
class ClaimingLayer : public Layer {
public:
    // The layer comes back autoreleased: add it to a parent before the pool drains if it is to
    // stay.
    static ClaimingLayer* create(int priority)
    {
        auto* layer = new ClaimingLayer();
        layer->init();
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        return autoreleased(layer);
    }
    // Returning true claims the touch wherever it lands, with no test against the layer's bounds.
    // `began` therefore counts exactly the touches that nothing ahead of this layer claimed.
    bool touchBegan(Touch*) override
    {
        ++began;
        return true;
    }
    int began = 0;
};

// Loads no file: the texture rectangle alone gives the sprite its size, which is what layout and
// hit tests work from.
Sprite* picture(float width, float height)
{
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, width, height));
    return sprite;
}

const std::string kFixtures = std::string(OUTPOST_FIXTURES) + "/engine/ui/";

class MenuTest : public HeadlessFixture {
protected:
    MenuTest()
    {
        scene = Scene::create();
        runScene(scene);
    }

    // A 100 x 40 button centred at `center` in a menu at (0, 0) of `parent`.
    MenuItemSprite* addButton(Node* parent, Vec2 center, Menu** menuOut = nullptr)
    {
        auto* item = MenuItemSprite::create(picture(100, 40), picture(100, 40), nullptr, &log, &PressLog::onPress);
        item->setPosition(center);
        // With the menu at its parent's origin, the item's position is also its place in `parent`,
        // so `center` needs no conversion.
        Menu* menu = Menu::create({item});
        menu->setPosition(0, 0);
        parent->addChild(menu);
        if (menuOut) *menuOut = menu;
        return item;
    }

    PressLog log;
    Scene* scene = nullptr;
};

// One row of the gesture table: the steps are played in order, then the presses of each button are
// compared with the two counts.
struct Gesture {
    const char* name;
    std::vector<std::pair<char, Vec2>> steps;   // 'd'own, 'm'ove, 'u'p
    int pressesOfA;
    int pressesOfB;
};

TEST_F(MenuTest, ActivatesOnlyWhenReleasedOverTheItemPressed)
{
    // Button A covers x 150 to 250 and y 180 to 220, and B covers x 350 to 450 at the same height.
    // `edgeOfA` is thus 5 inside A's right and top edges, and `outside` lies 80 above A's top.
    const Vec2 a{200, 200}, b{400, 200}, outside{200, 300}, edgeOfA{245, 215};
    // What counts is the item under the finger at release, provided the touch began on an item. A
    // release outside presses nothing even if no move came before it, sliding from A to B presses
    // B alone, and a touch that began on empty space never presses, wherever it ends.
    const std::vector<Gesture> gestures = {
        {"tap", {{'d', a}, {'u', a}}, 1, 0},
        {"tap near the edge", {{'d', edgeOfA}, {'u', edgeOfA}}, 1, 0},
        {"release outside without moving", {{'d', a}, {'u', outside}}, 0, 0},
        {"drag out and release outside", {{'d', a}, {'m', outside}, {'u', outside}}, 0, 0},
        {"drag out and back in", {{'d', a}, {'m', outside}, {'m', a + Vec2(10, 5)}, {'u', a + Vec2(10, 5)}}, 1, 0},
        {"slide onto the other button", {{'d', a}, {'m', b}, {'u', b}}, 0, 1},
        {"begin outside, release on a button", {{'d', outside}, {'m', a}, {'u', a}}, 0, 0},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        // Each gesture gets its own screen, removed at the end of the round, so buttons of an
        // earlier round cannot answer.
        Layer* screen = Layer::create();
        scene->addChild(screen);
        Menu* menu = nullptr;
        MenuItemSprite* itemA = addButton(screen, a, &menu);
        MenuItemSprite* itemB = MenuItemSprite::create(picture(100, 40), nullptr, nullptr, &log, &PressLog::onPress);
        itemB->setPosition(b);
        menu->addItem(itemB);
        // The log still holds pointers from the last round, and a new item could be given an old
        // one's address, so the counts must start from an empty list.
        log.presses.clear();
        for (const auto& [kind, point] : gesture.steps) {
            if (kind == 'd') touchDown(point.x, point.y);
            if (kind == 'm') touchMove(point.x, point.y);
            if (kind == 'u') touchUp(point.x, point.y);
        }
        EXPECT_EQ(std::count(log.presses.begin(), log.presses.end(), itemA), gesture.pressesOfA);
        EXPECT_EQ(std::count(log.presses.begin(), log.presses.end(), itemB), gesture.pressesOfB);
        // However the gesture ended, neither button may stay highlighted.
        EXPECT_FALSE(itemA->isSelected());
        EXPECT_FALSE(itemB->isSelected());
        screen->removeFromParent();
    }
}

TEST_F(MenuTest, PressedPictureFollowsTheFinger)
{
    Sprite* normal = picture(100, 40);
    Sprite* pressed = picture(100, 40);
    auto* item = MenuItemSprite::create(normal, pressed, nullptr, &log, &PressLog::onPress);
    item->setPosition(300, 300);
    scene->addChild(Menu::create({item}));

    touchDown(300, 300);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());

    // 200 below the item's centre, far outside its y range of 280 to 320. The item loses its
    // highlight but the touch stays with the menu, so moving back below selects it again.
    touchMove(300, 100);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());

    touchMove(310, 305);
    EXPECT_TRUE(pressed->isVisible());
    // The finger is over the item here, so lifting it would press. A cancel must clear the
    // highlight in the same way but leave the handler uncalled.
    Director::shared()->getTouchDispatcher().touchCancelled(0, {310, 305});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
    EXPECT_TRUE(log.presses.empty());
}

TEST_F(MenuTest, DisabledItemsAndMenusIgnoreTouchesAndLetThemThrough)
{
    struct Case {
        const char* name;
        bool itemEnabled;
        bool menuEnabled;
        bool itemVisible;
        bool parentVisible;
    };
    // Each row turns off exactly one of the four switches, so a failure points at the switch that
    // was not respected. Hiding the screen shows that an ancestor's visibility counts as well as
    // the item's own.
    const std::vector<Case> cases = {
        {"disabled item", false, true, true, true},
        {"disabled menu", true, false, true, true},
        {"hidden item", true, true, false, true},
        {"hidden screen", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Added before the menu and claiming everything, this layer receives the first tap only if
        // the menu declines it.
        ClaimingLayer* below = ClaimingLayer::create(0);
        scene->addChild(below);
        Layer* screen = Layer::create();
        scene->addChild(screen);
        Menu* menu = nullptr;
        MenuItemSprite* item = addButton(screen, {400, 240}, &menu);
        item->setEnabled(c.itemEnabled);
        menu->setEnabled(c.menuEnabled);
        item->setVisible(c.itemVisible);
        screen->setVisible(c.parentVisible);
        log.presses.clear();

        tap(400, 240);
        EXPECT_TRUE(log.presses.empty());
        EXPECT_EQ(below->began, 1) << "the menu must not claim the touch";

        // Switched back on, the same tap presses it.
        item->setEnabled(true);
        menu->setEnabled(true);
        item->setVisible(true);
        screen->setVisible(true);
        tap(400, 240);
        EXPECT_EQ(log.presses.size(), 1u);
        // Still 1 from the first tap: the menu claimed the second one, so it never reached the
        // layer below.
        EXPECT_EQ(below->began, 1);
        // Both layers leave before the next row; otherwise an old screen's button at the same spot
        // could take the tap and spoil the counts.
        below->removeFromParent();
        screen->removeFromParent();
    }
}

TEST_F(MenuTest, DisabledPictureOrDimmedNormalPicture)
{
    Sprite* normal = picture(100, 40);
    Sprite* disabled = picture(100, 40);
    auto* withPicture = MenuItemSprite::create(normal, picture(100, 40), disabled);
    withPicture->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // With a picture of its own for the disabled state, the item swaps pictures and leaves the
    // normal one's colour alone.
    EXPECT_EQ(normal->getColor(), Color3B::white());
    withPicture->setEnabled(true);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(disabled->isVisible());

    Sprite* only = picture(100, 40);
    auto* withoutPicture = MenuItemSprite::create(only, nullptr);
    withoutPicture->setEnabled(false);
    EXPECT_TRUE(only->isVisible());
    // Without a disabled picture the normal one is darkened instead. Only equal channels below 255
    // are required, a grey without tint, so the exact shade may change without breaking the test.
    const Color3B dimmed = only->getColor();
    EXPECT_LT(dimmed.r, 255);
    EXPECT_EQ(dimmed.r, dimmed.g);
    EXPECT_EQ(dimmed.g, dimmed.b);
    withoutPicture->setEnabled(true);
    EXPECT_EQ(only->getColor(), Color3B::white());
}

// With all priorities equal, the order of answering comes from the tree: a menu goes before the
// layer it sits in, and a dialog added later goes before the screen beneath it. If either rule
// failed, a screen would swallow its own buttons' touches or a dialog would let taps through.
TEST_F(MenuTest, DialogOverAScreenAtTheSamePriorityIsModal)
{
    // The screen and its buttons are registered first; the dialog and its close button later.
    ClaimingLayer* screen = ClaimingLayer::create(Menu::kDefaultTouchPriority);
    scene->addChild(screen);
    MenuItemSprite* screenButton = addButton(screen, {400, 240});

    tap(400, 240);
    ASSERT_EQ(log.presses, std::vector<Ref*>{screenButton}) << "a screen's own buttons answer before the screen";
    EXPECT_EQ(screen->began, 0);

    ClaimingLayer* dialog = ClaimingLayer::create(Menu::kDefaultTouchPriority);
    dialog->setPosition(100, 50);
    scene->addChild(dialog);
    MenuItemSprite* closeButton = addButton(dialog, {500, 300});   // (600, 350) on screen
    log.presses.clear();

    tap(400, 240);
    EXPECT_TRUE(log.presses.empty()) << "the dialog swallows touches meant for the screen's button";
    EXPECT_EQ(dialog->began, 1);
    EXPECT_EQ(screen->began, 0);

    tap(600, 350);
    EXPECT_EQ(log.presses, std::vector<Ref*>{closeButton});
    // Still 1 from the tap before: the close button answered ahead of the dialog that contains it.
    EXPECT_EQ(dialog->began, 1);

    // Once removed, the dialog must stop claiming touches, and the screen's button works again
    // without being registered anew.
    dialog->removeFromParent();
    log.presses.clear();
    tap(400, 240);
    EXPECT_EQ(log.presses, std::vector<Ref*>{screenButton});
}

// A close button whose handler removes its own dialog, as every overlay does.
class ClosingDialog : public Layer {
public:
    static ClosingDialog* create()
    {
        auto* dialog = new ClosingDialog();
        dialog->init();
        return autoreleased(dialog);
    }
    // Runs while the item's touch is still being handled, so the menu and item must survive until
    // that call has returned.
    void onClose(Ref*) { removeFromParent(); }
};

TEST_F(MenuTest, HandlerMayRemoveItsOwnMenu)
{
    ClosingDialog* dialog = ClosingDialog::create();
    auto* close = MenuItemSprite::create(picture(50, 50), nullptr, nullptr, dialog, &ClosingDialog::onClose);
    close->setPosition(100, 100);
    dialog->addChild(Menu::create({close}));
    scene->addChild(dialog);

    tap(100, 100);
    // `dialog` can still be read because the pool holds it until the tick below; after that the
    // pointer must not be used.
    EXPECT_EQ(dialog->getParent(), nullptr);
    tick();   // the pool drains: the dialog and its menu go away
    // The same spot again, now empty: a menu still registered for touches after its removal would
    // be reached here.
    tap(100, 100);
}

TEST_F(MenuTest, MenuInsideAMovedDialogHitsWhereItIsDrawn)
{
    // A dialog at (400, 240) with its menu at (239, 150) shows its button at (639, 390).
    Layer* dialog = Layer::create();
    dialog->setPosition(400, 240);
    auto* close = MenuItemSprite::create(picture(40, 40), nullptr, nullptr, &log, &PressLog::onPress);
    Menu* menu = Menu::create({close});
    menu->setPosition(239, 150);
    dialog->addChild(menu);
    scene->addChild(dialog);

    // The item sits at its menu's origin, so the offsets add up to a centre of (400 + 239, 240 +
    // 150) = (639, 390). Taking off half of 40 gives the corner (619, 370).
    EXPECT_EQ(close->worldBoundingBox(), Rect(619, 370, 40, 40));
    tap(300, 200);
    EXPECT_TRUE(log.presses.empty());
    tap(639, 390);
    EXPECT_EQ(log.presses.size(), 1u);
}

TEST_F(MenuTest, AlignsItemsAroundItsOrigin)
{
    auto* top = MenuItemSprite::create(picture(60, 20), nullptr);
    auto* middle = MenuItemSprite::create(picture(100, 40), nullptr);
    auto* bottom = MenuItemSprite::create(picture(60, 20), nullptr);
    // An anchor in the corner instead of the centre: the layout has to place boxes, not positions,
    // or this item would be off by half its size.
    bottom->setAnchorPoint({0, 0});
    Menu* menu = Menu::create({top, middle, bottom});

    // The column is centred on the origin and filled downwards from 45: top takes 45 to 25, middle
    // 20 to -20, bottom -25 to -45. Each item is also centred on x = 0.
    menu->alignItemsVerticallyWithPadding(5);   // 20 + 5 + 40 + 5 + 20 = 90 high
    EXPECT_EQ(top->boundingBox(), Rect(-30, 25, 60, 20));
    EXPECT_EQ(middle->boundingBox(), Rect(-50, -20, 100, 40));
    EXPECT_EQ(bottom->boundingBox(), Rect(-30, -45, 60, 20));

    // The row runs from -120 to 120 in the order the items were given, so the first lies at the
    // left, and each is centred on y = 0.
    menu->alignItemsHorizontallyWithPadding(10);   // 60 + 10 + 100 + 10 + 60 = 240 wide
    EXPECT_EQ(top->boundingBox(), Rect(-120, -10, 60, 20));
    EXPECT_EQ(middle->boundingBox(), Rect(-50, -20, 100, 40));
    EXPECT_EQ(bottom->boundingBox(), Rect(60, -10, 60, 20));
}

TEST_F(MenuTest, ImageItemsFromFiles)
{
    auto* item = MenuItemImage::create(kFixtures + "button.png", kFixtures + "button_pressed.png", kFixtures + "button_disabled.png", &log,
                                       &PressLog::onPress);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(120, 50));
    ASSERT_NE(item->getSelectedImage(), nullptr);
    ASSERT_NE(item->getDisabledImage(), nullptr);

    // Only the normal picture is missing, yet the size is zero: the pressed picture does not stand
    // in for it. The item has no area to hit, and the log names the absent file.
    auto* broken = MenuItemImage::create(kFixtures + "no_such_button.png", kFixtures + "button_pressed.png");
    ASSERT_NE(broken, nullptr) << "a missing picture leaves a button without it";
    EXPECT_EQ(broken->getContentSize(), Size(0, 0));
    EXPECT_TRUE(logged("no_such_button.png"));
    broken->setPosition(400, 240);
    scene->addChild(Menu::create({broken}));
    tap(400, 240);   // nothing to press, nothing breaks
}

TEST_F(MenuTest, DescribesHandlerNameAndEnabledFlag)
{
    auto* item = MenuItemSprite::create(picture(10, 10), nullptr, nullptr, &log, &PressLog::onPress);
    item->setSelectorName("onReturnEvent");
    item->setEnabled(false);
    NodeDescription description;
    item->describe(description);
    EXPECT_EQ(description.selector, std::optional<std::string>("onReturnEvent"));
    EXPECT_EQ(description.enabled, std::optional<bool>(false));

    // A node that is no menu item leaves the flag empty, which keeps "cannot be disabled" apart
    // from "disabled".
    NodeDescription plain;
    Node::create()->describe(plain);
    EXPECT_FALSE(plain.enabled.has_value());
}

TEST_F(MenuTest, ButtonsInAListAreCutOffAtItsEdges)
{
    // A 200 x 100 list at (100, 100); its button spans y 160 to 200 on screen, up to the list's top.
    ScrollView* list = ScrollView::create({200, 100});
    // The button's centre is at y 100 + 80 = 180 on screen, and half its height of 40 reaches 20
    // either way. Its x range is 150 to 250, so taps at x 200 differ only in height.
    list->setPosition(100, 100);
    list->getContainer()->setContentSize({200, 300});
    MenuItemSprite* button = addButton(list->getContainer(), {100, 80});
    scene->addChild(list);

    tap(200, 190);
    EXPECT_EQ(log.presses, std::vector<Ref*>{button});

    list->setContentOffset({0, 20});   // the button's top now pokes out: y 180 to 220 on screen
    log.presses.clear();
    // y 210 is inside the button's box but above the list's top edge at 200, while 190 is inside
    // both.
    tap(200, 210);
    EXPECT_TRUE(log.presses.empty()) << "the part outside the list is not drawn and not pressable";
    tap(200, 190);
    EXPECT_EQ(log.presses, std::vector<Ref*>{button});

    // With clipping off, the tap refused above now counts, which makes two presses since the log
    // was cleared.
    list->setClippingToBounds(false);
    tap(200, 210);
    EXPECT_EQ(log.presses.size(), 2u);
}

TEST_F(MenuTest, TextButtons)
{
    // The label needs a font that has these Chinese characters, so this file must exist where the
    // test runs. The two asserts below stop the test before an item is built on a missing or empty
    // label.
    Label::setDefaultFontFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    Label* text = Label::create("开始", "Arial", 24);
    ASSERT_NE(text, nullptr);
    const Size textSize = text->getContentSize();
    ASSERT_GT(textSize.width, 0);
    auto* item = MenuItemLabel::create(text, &log, &PressLog::onPress);
    EXPECT_EQ(item->getContentSize(), textSize);
    item->setPosition(400, 240);
    scene->addChild(Menu::create({item}));

    touchDown(400, 240);
    EXPECT_GT(item->getScale(), 1) << "a pressed text grows";
    touchUp(400, 240);
    EXPECT_EQ(item->getScale(), 1);
    EXPECT_EQ(log.presses, std::vector<Ref*>{item});

    item->setEnabled(false);
    // A text button has no disabled picture, so the label's own colour shows the state and must
    // return to white afterwards.
    EXPECT_NE(text->getColor(), Color3B::white());
    tap(400, 240);
    EXPECT_EQ(log.presses.size(), 1u);
    item->setEnabled(true);
    EXPECT_EQ(text->getColor(), Color3B::white());

    NodeDescription description;
    item->describe(description);
    EXPECT_EQ(description.text, std::optional<std::string>("开始"));
}

}   // namespace
