/*
 * Checks the weapon screen by driving a real one: its rows, the holders of equipped weapons, the
 * large picture with its bars, the scroll hints and the guide. A test changes the profile record,
 * calls open() to show a new screen, then taps nodes found through cellOf() and compares the rows,
 * holders, sounds and the record with what user.sys holds. Changing the record alone does not
 * alter a screen already shown; reenter() or the update notification makes it read the profile
 * again. Rows are addressed by weapon id, which rowOf() turns into an index in the local weapon
 * array.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pregame/AXAllEquipCell.h"
#include "pregame/AllEquipItem.h"
#include "data/VqDBManager.h"
#include "menu/VqGuideUi.h"
#include "pregame/VqWeaponUi.h"
#include "profile/VqSaveFile.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "support/GameFixture.h"

namespace {

engine::Vec2 centreOf(engine::Node* node)
{
    // Gives the world position of the anchor point, which is the middle of the node as long as the
    // anchor is set to its middle.
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}

std::string textureOf(engine::Node* node)
{
    // The cast yields null for a null node and for a node that is no sprite. Both give an empty
    // name, as does a sprite without a texture, so a comparison fails instead of crashing.
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
}

std::string smallIcon(unsigned id)
{
    // For 10002 this is "res/weapon/10002/sicon_10002.png".
    return "res/weapon/" + std::to_string(id) + "/sicon_" + std::to_string(id) + ".png";
}

// What a row shows, read from its cell.
struct RowLook {
    // The tables in the tests fill these fields by position, so their order must stay: equip,
    // equipEnabled, unload, equippedMarker, lockText.
    bool equip = false;   // the equip button shows
    bool equipEnabled = false;
    bool unload = false;   // the unequip button shows
    bool equippedMarker = false;
    std::string lockText;   // empty: no lock text in the row
};

class WeaponScreenTest : public GameFixture {
protected:
    WeaponScreenTest()
    {
        profile = VqDBManager::sharedDBManager()->getPlayerInfo();
        // A step of -1 would bring up the guide, which pauses the game and takes the first touch.
        profile->setStep(0);   // past the weapon guide unless a test wants it
    }

    PLAYER_LOCAL_INFO& record() { return *profile->getLocalInfo(); }
    // The profile as "user.sys" holds it now.
    PLAYER_LOCAL_INFO saved() const
    {
        // Read straight from disk, so it shows what was really written and not what the profile
        // holds in memory. A missing file hands an empty byte list to the decoder.
        std::ifstream file(writableDirectory() + "user.sys", std::ios::binary);
        PLAYER_LOCAL_INFO info;
        EXPECT_TRUE(VqSaveFile::decode({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()}, info));
        return info;
    }

    // Shows a new weapon screen, as the pre-game screen's weapon tab does.
    VqWeaponUi* open()
    {
        // Screen and scene are replaced on each call, so cells and other nodes taken from an
        // earlier screen must not be used after it. The profile has to be prepared before the
        // call.
        screen = VqWeaponUi::getInstance();
        scene = engine::Scene::create();
        scene->addChild(screen);
        runScene(scene);
        return screen;
    }

    // Takes the screen out of the display and puts it back (as coming back from a fight does).
    void reenter()
    {
        // The scene is what otherwise keeps the screen alive. This extra reference holds it
        // between removal and re-adding, when it has no parent.
        engine::Ptr<VqWeaponUi> keep(screen);
        scene->removeChild(screen, false);
        scene->addChild(screen);
        tick();
    }

    unsigned rowOf(unsigned weaponId) const
    {
        // The row number is the weapon's index in this array, so it also equals the tag that the
        // screen reports for its selected row. An unknown id marks the test as failed and gives
        // row 0, letting the test run on.
        const auto& weapons = VqDBManager::sharedDBManager()->getLocalWeaponArray();
        for (unsigned row = 0; row < weapons.size(); ++row)
            if (static_cast<unsigned>(weapons[row]->getLocalInfo()->mId) == weaponId) return row;
        ADD_FAILURE() << "no weapon " << weaponId;
        return 0;
    }

    // The cell of a weapon's row, the list scrolled to show it.
    AXAllEquipCell* cellOf(unsigned weaponId)
    {
        engine::TableView* list = screen->getList();
        const unsigned row = rowOf(weaponId);
        // A row outside the visible part has no cell, so the list is moved to the row's offset and
        // asked again. The offset is negated because the container moves against the scroll
        // direction, and clamped so that a row near the end does not pull the list past it. The
        // call may therefore scroll the list; take offsets after it.
        if (!list->cellAtIndex(row)) list->setContentOffset(list->clampedOffset({0, -list->offsetForIndex(row).y}));
        return dynamic_cast<AXAllEquipCell*>(list->cellAtIndex(row));
    }

    RowLook lookOf(unsigned weaponId)
    {
        RowLook look;
        AXAllEquipCell* cell = cellOf(weaponId);
        if (!cell) {
            ADD_FAILURE() << "row of " << weaponId << " not shown";
            return look;
        }
        // Visibility and enabled state are read separately, since a locked weapon still shows its
        // equip button, only disabled.
        look.equip = cell->getEquipButton()->isVisible();
        look.equipEnabled = cell->getEquipButton()->isEnabled();
        look.unload = cell->getUnloadButton()->isVisible();
        look.equippedMarker = cell->getHaveEquipButton()->isVisible();
        // A label that is a direct child of the cell is taken as the lock text, and the last one
        // found wins. With none, the text stays empty.
        for (engine::Node* child : cell->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) look.lockText = label->getString();
        return look;
    }

    // A real tap on the centre of a node (a button of a row, a row itself).
    void press(engine::Node* node)
    {
        // Stops a null cast or a missing button here, before its position is asked for; the ASSERT
        // leaves only this function.
        ASSERT_NE(node, nullptr);
        const engine::Vec2 at = centreOf(node);
        tap(at.x, at.y);
    }

    std::vector<std::string> holderIcons()
    {
        std::vector<std::string> icons;
        // One entry per holder in slot order, with "" for an empty one. A holder that is missing
        // adds a failure and no entry, so the list comes out shorter and the comparison fails as
        // well.
        for (unsigned slot = 0; slot < VqWeaponUi::kHolders; ++slot) {
            engine::Node* holder = screen->getHolder(slot);
            if (!holder) {
                ADD_FAILURE() << "holder " << slot << " missing";
                continue;
            }
            icons.push_back(holder->getChildrenCount() ? textureOf(holder->getChildren().front()) : "");
        }
        return icons;
    }

    VqPlayerInfo* profile = nullptr;
    VqWeaponUi* screen = nullptr;
    engine::Scene* scene = nullptr;
};

// First gates of the areas, in the order a player reaches them.
constexpr unsigned kSecondAreaGate = 19219;   // 沦陷都市
// As the next gate this puts the player at the area named in the lock text of 10013, so that tests
// can equip weapons of the earlier areas too.
constexpr unsigned kLastAreaGate = 19255;     // 最终要塞

TEST_F(WeaponScreenTest, NewProfileRowsShowOwnershipEquipmentAndLocks)
{
    open();
    EXPECT_EQ(screen->getList()->numberOfCells(), VqDBManager::sharedDBManager()->getLocalWeaponArray().size());

    // The four flags stand for equip shown, equip enabled, unequip shown and marker shown. A
    // locked row is {true, false, false, false} with a text that names the area to reach.
    const struct {
        unsigned weapon;
        RowLook look;
    } rows[] = {
        {10002, {false, true, false, true, ""}},                    // the starting weapon: only the marker
        {10003, {false, true, true, false, ""}},                    // owned and equipped
        {10004, {true, true, false, false, ""}},                    // first area: owned, can be equipped
        {10005, {true, false, false, false, "沦陷都市解锁可用"}},   // later areas: locked
        {10009, {true, false, false, false, "钢铁工厂解锁可用"}},
        {10013, {true, false, false, false, "最终要塞解锁可用"}},
        {10016, {true, true, false, false, ""}},   // premium: owned before its area opens
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.weapon);
        const RowLook look = lookOf(row.weapon);
        EXPECT_EQ(look.equip, row.look.equip);
        // The enabled flag is compared only where the equip button shows; for the first two rows
        // its value in the table has no effect.
        if (row.look.equip) {
            EXPECT_EQ(look.equipEnabled, row.look.equipEnabled);
        }
        EXPECT_EQ(look.unload, row.look.unload);
        EXPECT_EQ(look.equippedMarker, row.look.equippedMarker);
        EXPECT_EQ(look.lockText, row.look.lockText);
    }
    // The weapons of the first area now belong to the player for good.
    EXPECT_TRUE(profile->isUseWeaponById(10004));
    // Ownership is given when the screen is shown and only for areas already reached, so a locked
    // weapon must not have been added along the way.
    EXPECT_FALSE(profile->isUseWeaponById(10005));
}

TEST_F(WeaponScreenTest, RowFramesFollowTheWeaponQuality)
{
    open();
    // One weapon for each of five frame pictures. The ids lie far apart in the list, so cellOf()
    // may have to scroll between them.
    const struct {
        unsigned weapon;
        const char* frame;
    } rows[] = {
        {10002, "res/ui/ui_3/baikuang.png"}, {10003, "res/ui/ui_3/lvkuang.png"},    {10006, "res/ui/ui_3/lankuang.png"},
        {10010, "res/ui/ui_3/zikuang.png"},  {10014, "res/ui/ui_3/huangkuang.png"},
    };
    for (const auto& row : rows) {
        AXAllEquipCell* cell = cellOf(row.weapon);
        ASSERT_NE(cell, nullptr) << row.weapon;
        EXPECT_EQ(textureOf(cell->getFrame()), row.frame) << row.weapon;
    }
}

TEST_F(WeaponScreenTest, ReachingAnAreaOwnsItsWeaponsWhenTheScreenIsShownAgain)
{
    open();
    // Confirms the starting state: without this, the checks after re-entry could pass even if the
    // weapon had been available from the start.
    ASSERT_FALSE(lookOf(10005).equipEnabled);

    // Only the record changes here; the rows and the ownership follow when the screen enters the
    // scene again.
    record().mNextGateId = kSecondAreaGate;
    reenter();
    for (unsigned weapon : {10005u, 10006u, 10007u, 10008u}) {
        SCOPED_TRACE(weapon);
        EXPECT_TRUE(profile->isUseWeaponById(weapon));
        const RowLook look = lookOf(weapon);
        EXPECT_TRUE(look.equip && look.equipEnabled);
        EXPECT_EQ(look.lockText, "");
    }
    // The next area stays closed.
    EXPECT_EQ(lookOf(10009).lockText, "钢铁工厂解锁可用");
    EXPECT_FALSE(profile->isUseWeaponById(10009));
}

TEST_F(WeaponScreenTest, StartingWeaponNeverOffersUnequip)
{
    // The last list leaves the starting weapon out on purpose: its row must still show the marker
    // and neither button.
    const std::vector<std::vector<uint32_t>> equippedLists = {
        {10002},
        {10002, 10003},
        {10002, 10004, 10005, 10006, 10007},
        {10003},
    };
    for (const auto& equipped : equippedLists) {
        record().mNextGateId = kLastAreaGate;
        record().mEquipWeapons = equipped;
        open();
        const RowLook look = lookOf(10002);
        EXPECT_TRUE(look.equippedMarker) << equipped.size();
        EXPECT_FALSE(look.equip) << equipped.size();
        EXPECT_FALSE(look.unload) << equipped.size();
    }
    // Its marker only selects the row.
    record().mEquipWeapons = {10002, 10003};
    open();
    clearLog();
    press(cellOf(10002)->getHaveEquipButton());
    // The press must leave the equipment as it was and only move the selection, which the tag and
    // the click sound confirm.
    EXPECT_EQ(record().mEquipWeapons, (std::vector<uint32_t>{10002, 10003}));
    EXPECT_EQ(screen->getWeaponTag(), rowOf(10002));
    EXPECT_EQ(playedSounds().back(), "80003.ogg");
}

TEST_F(WeaponScreenTest, EquippingASixthWeaponReplacesTheLowestAfterTheStartingOne)
{
    // A full set of five in mixed order. The lowest id after 10002 is 10003, which stands last, so
    // removing by position would drop the wrong weapon. The result is also sorted: 10002, 10004,
    // 10005, 10006, 10008.
    record().mNextGateId = kLastAreaGate;
    record().mEquipWeapons = {10002, 10006, 10004, 10005, 10003};
    open();
    press(cellOf(10008)->getEquipButton());

    EXPECT_EQ(record().mEquipWeapons, (std::vector<uint32_t>{10002, 10004, 10005, 10006, 10008}));
    EXPECT_EQ(saved().mEquipWeapons, record().mEquipWeapons) << "an equip is saved at once";
    // The holders must follow the sorted list, slot by slot, and not keep the old places with one
    // icon exchanged.
    EXPECT_EQ(holderIcons(),
              (std::vector<std::string>{smallIcon(10002), smallIcon(10004), smallIcon(10005), smallIcon(10006), smallIcon(10008)}));
    EXPECT_EQ(screen->getWeaponTag(), rowOf(10008));
    EXPECT_TRUE(lookOf(10008).unload);
    EXPECT_TRUE(lookOf(10003).equip);
    EXPECT_EQ(playedSounds().back(), "80036.ogg");
}

TEST_F(WeaponScreenTest, UnequippingTheLastOtherWeaponLeavesOnlyTheStartingOne)
{
    open();
    // A new profile starts with two weapons equipped; after the one press only the weapon that
    // cannot be unequipped is left.
    ASSERT_EQ(holderIcons(), (std::vector<std::string>{smallIcon(10002), smallIcon(10003), "", "", ""}));
    press(cellOf(10003)->getUnloadButton());

    EXPECT_EQ(record().mEquipWeapons, (std::vector<uint32_t>{10002}));
    EXPECT_EQ(saved().mEquipWeapons, (std::vector<uint32_t>{10002})) << "an unequip is saved at once";
    EXPECT_EQ(holderIcons(), (std::vector<std::string>{smallIcon(10002), "", "", "", ""}));
    const RowLook look = lookOf(10003);
    EXPECT_TRUE(look.equip && look.equipEnabled);
    EXPECT_FALSE(look.unload);
    EXPECT_EQ(playedSounds().back(), "80035.ogg");
}

TEST_F(WeaponScreenTest, TouchingARowSelectsItAndShowsItsPictureAndBars)
{
    record().mNextGateId = kLastAreaGate;
    open();
    // Expected scales by hand: 10003 has attack 14, so power is 0.1 + 14 * 0.04 = 0.66, and an
    // interval of 0.4 s gives 1 - 0.8 = 0.2. Weapon 10016 costs 8 gold per use, so consume is 0.1
    // + 8 * 0.02 = 0.26.
    const struct {
        unsigned weapon;
        float power, shotRate, consume;
    } rows[] = {
        {10002, 0.5f, 0.5f, 0.0f},     // attack 10, every 0.25 s, free
        {10003, 0.66f, 0.2f, 0.0f},    // attack 14, every 0.4 s
        {10012, 0.58f, 0.4f, 0.14f},   // attack 12, gold cost 2
        {10016, 0.38f, 0.4f, 0.26f},   // attack 7, gold cost 8
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.weapon);
        AXAllEquipCell* cell = cellOf(row.weapon);
        ASSERT_NE(cell, nullptr);
        // Taken after cellOf(), which may have scrolled, so that only a movement caused by the tap
        // is noticed.
        const engine::Vec2 offset = screen->getList()->getContentOffset();
        // The left part of the row, away from its button.
        const engine::Vec2 at = cell->convertToWorldSpace({30, 20});
        tap(at.x, at.y);

        EXPECT_EQ(screen->getWeaponTag(), rowOf(row.weapon));
        EXPECT_EQ(screen->getList()->getContentOffset(), offset) << "the list stays where it was scrolled";
        // Counts the selected cells among those in the list's container. Exactly one shows that
        // the previous selection was cleared and not just a new one added.
        unsigned selectedRows = 0;
        for (engine::Node* child : screen->getList()->getContainer()->getChildren())
            if (auto* shown = dynamic_cast<AXAllEquipCell*>(child)) selectedRows += shown->isBeSelected() ? 1 : 0;
        EXPECT_EQ(selectedRows, 1u);
        EXPECT_TRUE(cellOf(row.weapon)->isBeSelected());
        EXPECT_EQ(textureOf(screen->getWeaponPicture()),
                  "res/weapon/" + std::to_string(row.weapon) + "/icon_" + std::to_string(row.weapon) + ".png");
        EXPECT_FLOAT_EQ(screen->getPowerBar()->getScaleX(), row.power);
        EXPECT_FLOAT_EQ(screen->getShotRateBar()->getScaleX(), row.shotRate);
        EXPECT_FLOAT_EQ(screen->getConsumeBar()->getScaleX(), row.consume);
    }
    // One large picture at a time, where the placeholder stood.
    unsigned pictures = 0;
    // The slash in "/icon_" matters: small icons are named "/sicon_..." and do not match, so only
    // large pictures are counted. Children that are no sprites give an empty name and add nothing.
    for (engine::Node* child : screen->getChildren()) pictures += textureOf(child).find("/icon_") != std::string::npos ? 1 : 0;
    EXPECT_EQ(pictures, 1u);
}

TEST_F(WeaponScreenTest, ARowTouchedWhileTheListSpringsBackLeavesItInsideItsEnds)
{
    record().mNextGateId = kLastAreaGate;
    open();
    engine::TableView* list = screen->getList();
    const engine::Vec2 start = list->convertToWorldSpace({110, 30});
    // Drag the last rows far past the list's end and let go: the list springs back.
    touchDown(start.x, start.y);
    // Twenty steps of 100 make a drag of 2000, with a frame after each so that the list follows
    // the finger.
    for (int step = 1; step <= 20; ++step) {
        touchMove(start.x, start.y + step * 100.0f);
        tick();
    }
    // The finger rests for twelve frames before it lifts, so the release comes from a standing
    // finger and not from a moving one.
    for (int rest = 0; rest < 12; ++rest) tick();
    touchUp(start.x, start.y + 2000);
    tick(8);   // halfway back
    // clampedOffset() returns the nearest offset inside the ends, so a difference means that the
    // list is still outside them. If it were already back, the tap below would not test anything.
    ASSERT_NE(list->getContentOffset(), list->clampedOffset(list->getContentOffset())) << "still past the end";
    const engine::Vec2 row = list->convertToWorldSpace({30, 170});
    tap(row.x, row.y);
    // Enough frames for the list to settle. A touch that stopped the movement and left the list
    // past its end would fail the next check.
    tick(60);
    EXPECT_EQ(list->getContentOffset(), list->clampedOffset(list->getContentOffset()));
}

TEST_F(WeaponScreenTest, BarScalesFollowTheRecordWithoutClamping)
{
    // Power is 0.1 + 0.04 * attack, shot rate is 1 - 2 * interval, and consume is 0.1 + 0.02 *
    // cost, or 0 when the cost is 0. The last row leaves the range from 0 to 1 on purpose: 30
    // gives 1.3, 0.75 s gives -0.5, and 50 gives 1.1.
    const struct {
        int attack;
        float interval;
        int goldCost;
        float power, shotRate, consume;
    } cases[] = {
        {15, 0.25f, 0, 0.7f, 0.5f, 0.0f},
        {0, 0.0f, 1, 0.1f, 1.0f, 0.12f},
        {30, 0.75f, 50, 1.3f, -0.5f, 1.1f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(VqWeaponUi::powerScale(c.attack), c.power) << c.attack;
        EXPECT_FLOAT_EQ(VqWeaponUi::shotRateScale(c.interval), c.shotRate) << c.interval;
        EXPECT_FLOAT_EQ(VqWeaponUi::consumeScale(c.goldCost), c.consume) << c.goldCost;
    }
}

TEST_F(WeaponScreenTest, UpdateNotificationRebuildsTheRowsFromTheProfile)
{
    open();
    // Equips through the profile and past the screen's own button, so nothing has told the screen
    // yet and its row must still offer to equip.
    profile->equipWeapon(10004);
    EXPECT_TRUE(lookOf(10004).equip) << "the screen changes only when told";
    engine::NotificationCenter::shared().postNotification(VqWeaponUi::kUpdateNotification);
    EXPECT_TRUE(lookOf(10004).unload);
    // Slot 2 is the third holder: 10002 and 10003 fill the first two on a new profile.
    EXPECT_EQ(holderIcons()[2], smallIcon(10004));
}

TEST_F(WeaponScreenTest, ScrollHintsStepAwayFromTheirStartAndBack)
{
    open();
    engine::Sprite* up = nullptr;
    engine::Sprite* down = nullptr;
    for (engine::Node* child : screen->getChildren()) {
        // The two sprites are found by the member names they carry from the layout. One that is
        // missing stays null and stops the test at the ASSERT.
        if (child->getMemberName() == "pSprite1") up = dynamic_cast<engine::Sprite*>(child);
        if (child->getMemberName() == "pSprite2") down = dynamic_cast<engine::Sprite*>(child);
    }
    ASSERT_TRUE(up && down);
    const engine::Vec2 upStart = up->getPosition(), downStart = down->getPosition();
    // Held half a second at each of three places: look in the middle of each hold.
    const float steps[] = {0, 30, 60, 0, 30};
    // Fifteen frames reach the middle of the first hold, and each further 30 frames the middle of
    // the next. The fourth look expects 0 again, as the cycle restarts after three places; the two
    // sprites move in opposite directions.
    tick(15);
    for (float step : steps) {
        EXPECT_NEAR(up->getPositionY(), upStart.y + step, 0.01f);
        EXPECT_NEAR(down->getPositionY(), downStart.y - step, 0.01f);
        EXPECT_EQ(up->getPositionX(), upStart.x);
        tick(30);
    }
}

TEST_F(WeaponScreenTest, NewProfileSeesTheWeaponGuideOnce)
{
    // Undoes the step set by the fixture's constructor, and must come before open(), since the
    // guide is expected as soon as the screen is shown.
    profile->setStep(-1);
    open();
    VqGuideUi* guide = nullptr;
    for (engine::Node* child : screen->getChildren())
        if (auto* found = dynamic_cast<VqGuideUi*>(child)) guide = found;
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(engine::Director::shared()->isPaused());

    // The touch that closes the guide presses nothing beneath it.
    press(cellOf(10004)->getEquipButton());
    tick();
    EXPECT_EQ(profile->getStep(), 0);
    EXPECT_EQ(saved().mStep, 0) << "the step the guide leaves is saved";
    EXPECT_FALSE(engine::Director::shared()->isPaused());
    EXPECT_FALSE(profile->isEquipWeaponById(10004));
    for (engine::Node* child : screen->getChildren()) EXPECT_EQ(dynamic_cast<VqGuideUi*>(child), nullptr);

    // A second, new screen on the same profile: the step is now 0, so no guide may be among its
    // children.
    open();
    for (engine::Node* child : screen->getChildren()) EXPECT_EQ(dynamic_cast<VqGuideUi*>(child), nullptr);
}

}   // namespace
