/*
 * Checks that a weapon wrapper picks its picture files by the resource number of the record it was
 * given. The fixture directory holds pictures of different sizes, so the size of a returned sprite
 * tells which file was loaded. A number without pictures and a wrapper without a record must both
 * give null.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqLocalWeaponInfo.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"

namespace {

// Pictures of distinct sizes under tests/fixtures/data/res/weapon/7/ tell which file a call loaded.
class RecordsWeaponPictures : public HeadlessFixture {
protected:
    RecordsWeaponPictures() : HeadlessFixture(OUTPOST_FIXTURES "/data") {}
};

TEST_F(RecordsWeaponPictures, EachPictureComesFromTheRecordsResourceNumber)
{
    struct Case {
        const char* name;
        std::function<engine::Sprite*(const VqLocalWeaponInfo&)> picture;
        engine::Size size;
    };
    // The widths 4, 3 and 2 already differ, so a getter that loads a neighbour's picture fails on
    // the width alone.
    const std::vector<Case> cases = {
        {"weapon", [](const VqLocalWeaponInfo& w) { return w.getWeaponSprite(); }, {4, 2}},
        {"icon", [](const VqLocalWeaponInfo& w) { return w.getWeaponIconSprite(); }, {3, 3}},
        {"small icon", [](const VqLocalWeaponInfo& w) { return w.getWeaponSIconSprite(); }, {2, 5}},
    };
    WEAPON_LOCAL_INFO record{};
    record.mId = 10002;   // the pictures follow mResId, not the id
    record.mResId = 7;
    VqLocalWeaponInfo* weapon = VqLocalWeaponInfo::create();
    weapon->setLocalInfo(&record);
    for (const Case& c : cases) {
        engine::Sprite* sprite = c.picture(*weapon);
        ASSERT_NE(sprite, nullptr) << c.name;
        EXPECT_EQ(sprite->getContentSize().width, c.size.width) << c.name;
        EXPECT_EQ(sprite->getContentSize().height, c.size.height) << c.name;
    }

    // The record is changed in place without a second setLocalInfo, so the expectations below need
    // the wrapper to read the resource number through its pointer at the time of the call.
    record.mResId = 8;   // no pictures drawn for it
    for (const Case& c : cases) EXPECT_EQ(c.picture(*weapon), nullptr) << c.name;
    EXPECT_TRUE(logged("res/weapon/8/")) << "a missing picture is logged with its path";
}

TEST_F(RecordsWeaponPictures, AWrapperWithoutARecordGivesNoPicture)
{
    VqLocalWeaponInfo* weapon = VqLocalWeaponInfo::create();
    EXPECT_EQ(weapon->getLocalInfo(), nullptr);
    EXPECT_EQ(weapon->getWeaponSprite(), nullptr);
    EXPECT_EQ(weapon->getWeaponIconSprite(), nullptr);
}

}   // namespace
