/*
 * Runs the upgrade grid on top of the player's profile. A press on an item goes through
 * selectItem() to updateUpLevel(), which redraws the texts; a purchase changes gold and level in
 * the profile, has calcUpLevel() save it and then redraws the same way. The panel itself keeps
 * only the number of the selected item, while levels and gold stay in the profile. Items count
 * from 1, but the arrays of levels, labels and positions count from 0, hence the many "item - 1".
 * onLayoutLoaded() needs the members bound, then fills the panel and may add a guide.
 */
#include "pregame/VqUplevelUi.h"

#include <algorithm>
#include <cstdio>

#include "ui/VqShortTip.h"
#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "menu/VqGuideUi.h"
#include "profile/VqSaveFile.h"
#include "app/VqSoundManager.h"
#include "data/VqSoundIds.h"
#include "data/VqCodeTexts.h"
#include "data/VqTexts.h"
#include "data/VqResourcePaths.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const char* const kSource = "Classes/pregame/VqUplevelUi";
constexpr int kGuideZ = 100;   // above the focus frame and everything else of the panel

// The layout names the nine level labels with one odd spelling ("pthree..."); kept as written.
const char* const kLevelLabelNames[VqUplevelUi::kItems] = {"pOneButtonLevelLabel",   "pTwoButtonLevelLabel",   "pthreeButtonLevelLabel",
                                                           "pFourButtonLevelLabel",  "pFiveButtonLevelLabel",  "pSixButtonLevelLabel",
                                                           "pSevenButtonLevelLabel", "pEightButtonLevelLabel", "pNineButtonLevelLabel"};

// Centres of the grid cells, rows from the top.
const engine::Vec2 kFocusPositions[VqUplevelUi::kItems] = {{313, 342}, {478, 342}, {643, 342}, {313, 255}, {478, 255},
                                                           {643, 255}, {313, 168}, {478, 168}, {643, 168}};

// Values of a skill record's mShowType that valueLine() can print. The numbering has a gap at 2,
// and a record with that or another unlisted number gets no value line.
enum ShowType { kShowPercent = 0, kShowWhole = 1, kShowSeconds = 3 };

// Arguments that the pattern does not use are ignored, so one helper serves lines with one to four
// numbers. The pattern, translated ones included, may hold int conversions only, four at most and
// in the order of the arguments. Text beyond 159 characters is cut off.
std::string printed(const char* pattern, int a, int b = 0, int c = 0, int d = 0)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
    return buffer;
}

// A value line of the code's texts, in the player's language.
std::string printedText(const char* source, int a, int b = 0, int c = 0, int d = 0)
{
    return printed(VqTexts::shared()->codeText(source).c_str(), a, b, c, d);
}

// Cuts a shown number to a whole one. The rates are floats, so 0.05 x 100 lands a hair below 5;
// the small allowance keeps such a value whole instead of showing one point less.
int cutToWhole(double value)
{
    // The cast drops the fraction: with the allowance 4.99999 gives 5, while 4.9 still gives 4.
    return static_cast<int>(value + 1e-4);
}

bool isItem(unsigned item)
{
    return item >= 1 && item <= VqUplevelUi::kItems;
}

// Looked up again at each call and possibly null, so the callers test it before use.
VqPlayerInfo* profile()
{
    return VqDBManager::sharedDBManager()->getPlayerInfo();
}

// The level of an item as the panel shows and raises it. A damaged save may hold any number; the
// panel reads it as the nearest real level, so the price and the values stay within their range.
int levelOf(unsigned item)
{
    VqPlayerInfo* player = profile();
    // Both tests come before the array is read, as an unsigned item of 0 would wrap around in item
    // - 1. Level 1 is the answer when either fails.
    if (!player || !isItem(item)) return 1;
    // A saved 0 reads as 1 and a saved 37 as 10.
    return std::clamp(player->getLocalInfo()->mUpLevels[item - 1], 1, int(VqUplevelUi::kMaxLevel));
}

}   // namespace

VqUplevelUi* VqUplevelUi::getInstance()
{
    return vqReadScreen<VqUplevelUi, VqUplevelUiLoader>("VqUplevelUi", VqResourcePaths::kUplevelLayout);
}

VqUplevelUi* VqUplevelUi::create()
{
    return vqCreate(new VqUplevelUi());
}

bool VqUplevelUi::init()
{
    return Layer::init();
}

float VqUplevelUi::getValueByTypeAndLevel(unsigned item, unsigned level)
{
    return static_cast<float>(VqPlayerInfo::upgradeValue(item, level));
}

int VqUplevelUi::getUpLevelPrice(int level)
{
    // Grows with the square of the level: going from 1 to 2 costs 300 + 800 = 1100 gold, from 5 to
    // 6 7500 + 800 = 8300, and the last step, from 9 to 10, 24300 + 800 = 25100.
    return level * level * 300 + 800;
}

std::optional<std::string> VqUplevelUi::valueLine(int showType, unsigned item, int level)
{
    // At the top level there is no next value to offer, so each type has a second pattern that
    // prints the present value alone.
    const bool last = level >= kMaxLevel;
    const float now = getValueByTypeAndLevel(item, level);
    const float next = getValueByTypeAndLevel(item, level + 1);
    switch (showType) {
    case kShowPercent: {
        const int nowPercent = cutToWhole(now * 100.0), nextPercent = cutToWhole(next * 100.0);
        return last ? printedText(VqCodeTexts::kPercentNow, nowPercent)
                    : printedText(VqCodeTexts::kPercentNowAndNext, nowPercent, nextPercent);
    }
    case kShowWhole:
        return last ? printedText(VqCodeTexts::kWholeNow, cutToWhole(now))
                    : printedText(VqCodeTexts::kWholeNowAndNext, cutToWhole(now), cutToWhole(next));
    case kShowSeconds: {
        // Seconds are printed with one decimal from two ints: 1.5 becomes 15 tenths, then 15 / 10
        // = 1 and 15 % 10 = 5.
        const int nowTenths = cutToWhole(now * 10.0), nextTenths = cutToWhole(next * 10.0);
        return last ? printedText(VqCodeTexts::kSecondsNow, nowTenths / 10, nowTenths % 10)
                    : printedText(VqCodeTexts::kSecondsNowAndNext, nowTenths / 10, nowTenths % 10, nextTenths / 10, nextTenths % 10);
    }
    default: return std::nullopt;
    }
}

engine::Vec2 VqUplevelUi::focusPosition(unsigned item)
{
    // An item outside 1-9 gets the first cell, so the result is a position on the grid in either
    // case.
    return isItem(item) ? kFocusPositions[item - 1] : kFocusPositions[0];
}

engine::Label* VqUplevelUi::getLevelLabel(unsigned item) const
{
    return isItem(item) ? pLevelLabels[item - 1].get() : nullptr;
}

// Can be called again after any change, since it reads the levels afresh and keeps no copy. Each
// label or button is tested first, so a member that the layout did not bind is skipped.
void VqUplevelUi::updateUpLevel()
{
    for (unsigned item = 1; item <= kItems; ++item) {
        const int level = levelOf(item);
        if (engine::Label* label = pLevelLabels[item - 1]) label->setString(level == kMaxLevel ? std::string("MAX") : printed("%d", level));
    }

    const int level = levelOf(m_selectedItem);
    // At level 10 nothing is left to buy: the button is disabled and the price hidden. Its text is
    // still set, but stays out of sight.
    const bool canRaise = level < kMaxLevel;
    if (onGoldUpLevelButton) onGoldUpLevelButton->setEnabled(canRaise);
    if (pMoneyPrice) {
        pMoneyPrice->setVisible(canRaise);
        pMoneyPrice->setString(printed("%d", getUpLevelPrice(level)));
    }

    // The record's number follows from the item's: item 3 is described by skill 13003. Without a
    // record the levels, the button and the price are already up to date, and only the description
    // and value lines are left alone.
    VqLocalSkillInfo* record = VqDBManager::sharedDBManager()->getLocalSkillInfoById(kFirstItemRecord + m_selectedItem);
    if (!record || !record->getLocalInfo()) return;
    const SKILL_LOCAL_INFO* info = record->getLocalInfo();
    if (pLabel1) {
        const VqTexts& texts = *VqTexts::shared();
        const std::string name = texts.tableText("skill", info->mId, "mName", info->mName);
        const std::string effect = texts.tableText("skill", info->mId, "mDesc", info->mDesc);
        char line[256];
        // The pattern must take two strings, the name first and the effect second. A line longer
        // than the buffer is cut to 255 bytes.
        std::snprintf(line, sizeof line, texts.codeText(VqCodeTexts::kItemAndEffect).c_str(), name.c_str(), effect.c_str());
        pLabel1->setString(line);
    }
    if (pLabel2)
        if (std::optional<std::string> line = valueLine(info->mShowType, m_selectedItem, level)) pLabel2->setString(*line);
}

// The argument is ignored, because the whole profile is refreshed and written whichever item was
// raised. The refresh comes first, so the write follows the new level's derived values.
void VqUplevelUi::calcUpLevel(int)
{
    if (VqPlayerInfo* player = profile()) player->updateInfo();
    VqSaveFile::shareSaveFile()->writePlayerInfo(VqSaveFile::kProfileName);
}

void VqUplevelUi::selectItem(unsigned item)
{
    // This test keeps m_selectedItem within 1-9, which onGoldUpLevel() relies on when it writes to
    // mUpLevels[m_selectedItem - 1].
    if (!isItem(item)) return;
    // Set before the refresh, since updateUpLevel() takes the item to describe and price from
    // here.
    m_selectedItem = item;
    if (pFocusSprite) pFocusSprite->setPosition(focusPosition(item));
    updateUpLevel();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
}

// The nine grid handlers differ only in their number. The layout picks a handler by name, so each
// function has to supply its item itself.
void VqUplevelUi::onOneEvent(engine::Ref*)
{
    selectItem(1);
}
void VqUplevelUi::onTwoEvent(engine::Ref*)
{
    selectItem(2);
}
void VqUplevelUi::onThreeEvent(engine::Ref*)
{
    selectItem(3);
}
void VqUplevelUi::onFourEvent(engine::Ref*)
{
    selectItem(4);
}
void VqUplevelUi::onFiveEvent(engine::Ref*)
{
    selectItem(5);
}
void VqUplevelUi::onSixEvent(engine::Ref*)
{
    selectItem(6);
}
void VqUplevelUi::onSevenEvent(engine::Ref*)
{
    selectItem(7);
}
void VqUplevelUi::onEightEvent(engine::Ref*)
{
    selectItem(8);
}
void VqUplevelUi::onNineEvent(engine::Ref*)
{
    selectItem(9);
}

// All checks come before the first change, so a refused purchase leaves gold and level as they
// were. At level 3 with 4000 gold the price is 2700 + 800 = 3500, which leaves 500 gold and level
// 4.
void VqUplevelUi::onGoldUpLevel(engine::Ref*)
{
    VqPlayerInfo* player = profile();
    if (!player) return;
    const int level = levelOf(m_selectedItem);
    if (level >= kMaxLevel) return;   // the button is disabled there; a stray call changes nothing
    const int price = getUpLevelPrice(level);
    if (player->getGoldNum() < price) {
        engine::logDebug("gold is less");
        vqShowShortTip(VqResourcePaths::kNoGoldTip);
        return;
    }
    player->addGold(-price);
    // Builds on the level from levelOf(), not on the raw number: a saved 0 is shown and priced as
    // level 1 and becomes 2.
    player->getLocalInfo()->mUpLevels[m_selectedItem - 1] = level + 1;
    if (level + 1 == kMaxLevel && onGoldUpLevelButton) onGoldUpLevelButton->setEnabled(false);
    calcUpLevel(static_cast<int>(m_selectedItem));
    updateUpLevel();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
}

engine::MenuHandler VqUplevelUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    // The strings are the names the layout asks for, so renaming a method must not change its
    // string unless the layout changes too.
    return vqFindHandler<VqUplevelUi>(handlerName, {
                                                       {"onOneEvent", &VqUplevelUi::onOneEvent},
                                                       {"onTwoEvent", &VqUplevelUi::onTwoEvent},
                                                       {"onThreeEvent", &VqUplevelUi::onThreeEvent},
                                                       {"onFourEvent", &VqUplevelUi::onFourEvent},
                                                       {"onFiveEvent", &VqUplevelUi::onFiveEvent},
                                                       {"onSixEvent", &VqUplevelUi::onSixEvent},
                                                       {"onSevenEvent", &VqUplevelUi::onSevenEvent},
                                                       {"onEightEvent", &VqUplevelUi::onEightEvent},
                                                       {"onNineEvent", &VqUplevelUi::onNineEvent},
                                                       {"onGoldUpLevel", &VqUplevelUi::onGoldUpLevel},
                                                   });
}

bool VqUplevelUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    // Name i and label i both belong to item i + 1; the order of kLevelLabelNames therefore
    // decides which label shows which level.
    for (unsigned i = 0; i < kItems; ++i)
        if (vqBindMember(name, kLevelLabelNames[i], node, pLevelLabels[i], kSource, __LINE__)) return true;
    return vqBindMember(name, "pLabel1", node, pLabel1, kSource, __LINE__) ||
           vqBindMember(name, "pLabel2", node, pLabel2, kSource, __LINE__) ||
           vqBindMember(name, "pMoneyPrice", node, pMoneyPrice, kSource, __LINE__) ||
           vqBindMember(name, "pFocusSprite", node, pFocusSprite, kSource, __LINE__) ||
           vqBindMember(name, "onGoldUpLevelButton", node, onGoldUpLevelButton, kSource, __LINE__);
}

void VqUplevelUi::onLayoutLoaded(engine::Node*)
{
    if (pFocusSprite) pFocusSprite->setPosition(focusPosition(m_selectedItem));
    updateUpLevel();
    VqPlayerInfo* player = profile();
    // A skill step other than zero marks the guide as already shown; it is set to 1 below.
    if (!player || player->getSkillStep()) return;
    // Shown once per profile. The touch that closes a guide advances the tutorial step; this guide
    // stands outside that chain, so the step is lowered first and comes back to where it was.
    if (VqGuideUi* guide = VqGuideUi::getInstance(VqResourcePaths::kUplevelGuideLayout)) addChild(guide, kGuideZ);
    player->setSkillStep(1);
    player->setStep(player->getStep() - 1);
}
