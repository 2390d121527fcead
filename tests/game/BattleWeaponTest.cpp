/*
 * Checks how a weapon node keeps its record, its picture and its muzzle flash in step. Each test
 * creates a weapon, which starts with record 10002, and then changes it by id or tints it. A
 * change that succeeds replaces the record and the picture together, while one that fails leaves
 * both as they were. The picture and the flash are children of the weapon, but the speech label is
 * handed out without a parent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/actors/VqWeapon.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/GameFixture.h"

namespace {

class BattleWeaponTest : public GameFixture {
protected:
    static bool isChild(engine::Node* parent, engine::Node* node)
    {
        const std::vector<engine::Node*>& children = parent->getChildren();
        return std::find(children.begin(), children.end(), node) != children.end();
    }

    // Compares only the end of the texture's name with the expected path, so whatever directory
    // stands before it does not matter.
    static bool showsPicture(engine::Sprite* sprite, int resId)
    {
        // Either branch yields a temporary string, which the const reference keeps alive until the
        // function returns. A sprite without a texture gives an empty name.
        const std::string& name = sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
        const std::string expected = VqResourcePaths::weaponPicture(resId);
        // The length is tested first because the sizes are unsigned: with a shorter name the
        // subtraction would wrap round to a huge position.
        return name.size() >= expected.size() && name.compare(name.size() - expected.size(), expected.size(), expected) == 0;
    }
};

TEST_F(BattleWeaponTest, ANewWeaponHoldsTheRifleWithItsFlashHiddenAboveIt)
{
    // The profile points at another weapon before the weapon is created, so a constructor that
    // followed the profile would show up in the id below.
    VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo()->mCurWeaponIdx = 1;
    engine::Ptr<VqWeapon> weapon = VqWeapon::createWeapon();
    const WEAPON_LOCAL_INFO* rifle = weapon->getLocalInfo()->getLocalInfo();
    EXPECT_EQ(rifle->mId, 10002) << "whatever the profile holds";
    EXPECT_FLOAT_EQ(weapon->getFireInterval(), rifle->mFireInterval);

    engine::Sprite* picture = weapon->getWeaponSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(isChild(weapon, picture));
    EXPECT_TRUE(showsPicture(picture, rifle->mResId));

    engine::Sprite* flash = weapon->getFireSprite();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(isChild(weapon, flash));
    EXPECT_FALSE(flash->isVisible());
    EXPECT_EQ(flash->getZOrder(), 1) << "drawn over the weapon";
    EXPECT_FLOAT_EQ(flash->getPositionY(), picture->getContentSize().height / 2 + 16);

    engine::Label* speech = weapon->getDialogueLabel();
    ASSERT_NE(speech, nullptr);
    EXPECT_EQ(speech->getString(), "pa pa...");
    EXPECT_EQ(speech->getParent(), nullptr) << "the scene places the speech bubble";
}

TEST_F(BattleWeaponTest, ChangingTheWeaponSwapsItsRecordAndPicture)
{
    engine::Ptr<VqWeapon> weapon = VqWeapon::createWeapon();
    const float interval = weapon->getFireInterval();
    // This reference keeps the old picture alive once the weapon drops it. Its parent can then
    // still be read, and the new picture cannot take over its address and look like the same one.
    engine::Ptr<engine::Sprite> oldPicture = weapon->getWeaponSprite();

    ASSERT_TRUE(weapon->changeWeaponById(10003));
    EXPECT_EQ(weapon->getLocalInfo()->getLocalInfo()->mId, 10003);
    engine::Sprite* picture = weapon->getWeaponSprite();
    EXPECT_NE(picture, oldPicture.get());
    EXPECT_FALSE(isChild(weapon, oldPicture)) << "the old picture is no longer a child";
    EXPECT_EQ(oldPicture->getParent(), nullptr);
    EXPECT_TRUE(isChild(weapon, picture));
    EXPECT_EQ(picture->getZOrder(), 0) << "below the flash";
    EXPECT_TRUE(showsPicture(picture, weapon->getLocalInfo()->getLocalInfo()->mResId));
    EXPECT_FLOAT_EQ(weapon->getFireInterval(), interval) << "the player's routine sets the new interval";
}

TEST_F(BattleWeaponTest, AnUnknownWeaponIdKeepsTheWeaponInHand)
{
    engine::Ptr<VqWeapon> weapon = VqWeapon::createWeapon();
    // Moves away from the starting weapon first, so that falling back to 10002 on an unknown id
    // would not pass for keeping the weapon in hand.
    ASSERT_TRUE(weapon->changeWeaponById(10004));
    engine::Sprite* picture = weapon->getWeaponSprite();
    EXPECT_FALSE(weapon->changeWeaponById(10099));
    EXPECT_EQ(weapon->getLocalInfo()->getLocalInfo()->mId, 10004);
    // The same pointer shows that the picture was not rebuilt: the id is looked up before anything
    // is taken down.
    EXPECT_EQ(weapon->getWeaponSprite(), picture);
    EXPECT_TRUE(isChild(weapon, picture));
    EXPECT_FALSE(weapon->changeWeaponById(0)) << "an empty slot of the fight's list";
    EXPECT_EQ(weapon->getLocalInfo()->getLocalInfo()->mId, 10004);
}

TEST_F(BattleWeaponTest, ATintColoursThePictureAndWhiteRestoresIt)
{
    engine::Ptr<VqWeapon> weapon = VqWeapon::createWeapon();
    weapon->tintPicture({255, 60, 60});
    EXPECT_TRUE(weapon->getWeaponSprite()->getColor() == engine::Color3B(255, 60, 60));
    EXPECT_TRUE(weapon->getFireSprite()->getColor() == engine::Color3B::white()) << "the flash keeps its colour";
    // White is the neutral tint, as a sprite's colour is multiplied into its texture.
    weapon->tintPicture(engine::Color3B::white());
    EXPECT_TRUE(weapon->getWeaponSprite()->getColor() == engine::Color3B::white());
}

}   // namespace
