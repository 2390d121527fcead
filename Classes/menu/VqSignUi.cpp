/*
 * Pays the daily sign-in rewards and shows which days are taken. Loading the layout first moves
 * the profile's cycle to today, then draws the buttons from it. The prize button and the day
 * buttons are two ways to the same claim: both test and set mIsSigned in the shared profile, pay
 * through calcSign, redraw and end in saveWithToday. Whichever comes first therefore closes the
 * other for the day.
 */
#include "menu/VqSignUi.h"

#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "profile/VqSaveFile.h"
#include "profile/VqSignCycle.h"
#include "app/VqSoundManager.h"
#include "data/VqSoundIds.h"
#include "data/VqResourcePaths.h"
#include "engine/base/Log.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr const char* kSource = "Classes/menu/VqSignUi";

// Hands out the live profile by reference, so writes through it are what saveWithToday later
// stores. The player info must already exist, as neither pointer is checked.
PLAYER_LOCAL_INFO& profile()
{
    return *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo();
}
}   // namespace

VqSignUi* VqSignUi::create()
{
    return vqCreate(new VqSignUi());
}

VqSignUi* VqSignUi::getInstance()
{
    return vqReadScreen<VqSignUi, VqSignUiLoader>("VqSignUi", VqResourcePaths::kSignLayout);
}

bool VqSignUi::init()
{
    if (!engine::Layer::init()) return false;
    vqClaimEveryTouch(this, kTouchPriority);
    return true;
}

void VqSignUi::showDialog(engine::Node* parent)
{
    vqShowDialog(this, parent);
}

engine::MenuHandler VqSignUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    return vqFindHandler<VqSignUi>(handlerName, {
                                                    {"onFirstEvent", &VqSignUi::onFirstEvent},
                                                    {"onSecondEvent", &VqSignUi::onSecondEvent},
                                                    {"onThirdEvent", &VqSignUi::onThirdEvent},
                                                    {"onForthEvent", &VqSignUi::onForthEvent},
                                                    {"onFifthEvent", &VqSignUi::onFifthEvent},
                                                    {"onSixthEvent", &VqSignUi::onSixthEvent},
                                                    {"onSeventhEvent", &VqSignUi::onSeventhEvent},
                                                    {"onPrizeEvent", &VqSignUi::onPrizeEvent},
                                                    {"onReturnEvent", &VqSignUi::onReturnEvent},
                                                });
}

bool VqSignUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    return vqBindMember(name, "pMenu", node, pMenu, kSource, __LINE__) ||
           vqBindMember(name, "pFirstButton", node, pFirstButton, kSource, __LINE__) ||
           vqBindMember(name, "pSecondButton", node, pSecondButton, kSource, __LINE__) ||
           vqBindMember(name, "pThirdButton", node, pThirdButton, kSource, __LINE__) ||
           vqBindMember(name, "pForthButton", node, pForthButton, kSource, __LINE__) ||
           vqBindMember(name, "pFifthButton", node, pFifthButton, kSource, __LINE__) ||
           vqBindMember(name, "pSixthButton", node, pSixthButton, kSource, __LINE__) ||
           vqBindMember(name, "pSeventhButton", node, pSeventhButton, kSource, __LINE__) ||
           vqBindMember(name, "pPrizeButton", node, pPrizeButton, kSource, __LINE__);
}

engine::MenuItemSprite* VqSignUi::dayButton(int index) const
{
    // Addresses of the members and not copies, in cycle order. The list has seven entries, so a
    // change of kDays needs a change here and in the reward table.
    const engine::Ptr<engine::MenuItemSprite>* const buttons[kDays] = {&pFirstButton, &pSecondButton, &pThirdButton,  &pForthButton,
                                                                       &pFifthButton, &pSixthButton,  &pSeventhButton};
    return index >= 0 && index < kDays ? buttons[index]->get() : nullptr;
}

void VqSignUi::onLayoutLoaded(engine::Node*)
{
    PLAYER_LOCAL_INFO& info = profile();
    // Must come before the drawing: mIsSigned and mSignDayIdx may still describe an earlier day
    // until the cycle is brought forward.
    VqSignCycle::bringToToday(info, engine::LocalClock::shared().now());
    updateSignUi(info.mIsSigned, info.mSignDayIdx);
}

VqSignReward VqSignUi::rewardForDay(int index)
{
    // Gold first, then bombs: index 4, the fifth day, pays 1000 gold, and index 6 pays 3 bombs.
    static const VqSignReward rewards[kDays] = {{500, 0}, {600, 0}, {700, 0}, {800, 0}, {1000, 0}, {0, 1}, {0, 3}};
    return index >= 0 && index < kDays ? rewards[index] : VqSignReward{};
}

// Only pays: it neither reads nor sets mIsSigned, so callers must do both. An index outside the
// cycle gives an empty reward, and both lines below are skipped.
void VqSignUi::calcSign(int index)
{
    const VqSignReward reward = rewardForDay(index);
    VqPlayerInfo* player = VqDBManager::sharedDBManager()->getPlayerInfo();
    if (reward.gold) player->addGold(reward.gold);
    if (reward.bombs) player->addNBomb(reward.bombs);
}

void VqSignUi::updateSignUi(int isSigned, int index)
{
    // The button is only ever disabled here; a fresh dialog is what brings it back on another day.
    if (isSigned == 1 && pPrizeButton) pPrizeButton->setEnabled(false);
    // An index outside the cycle leaves the day buttons as they are.
    if (index < 0 || index >= kDays) return;
    for (int day = 0; day < kDays; ++day) {
        engine::MenuItemSprite* button = dayButton(day);
        if (!button) continue;
        button->setEnabled(day <= index);
        // With index 2 and nothing signed today, days 0 to 2 are enabled and 0 and 1 stamped; once
        // isSigned is 1, day 2 gets its stamp too. Taken days stay enabled, so it is the test in
        // takeDay that refuses them.
        const bool taken = day < index || (day == index && isSigned == 1);
        // Redrawing never piles a second stamp on a day.
        if (!taken || button->getChildByTag(kStampTag)) continue;
        if (engine::Sprite* stamp = engine::Sprite::create(VqResourcePaths::kSignedStamp)) {
            stamp->setAnchorPoint({0, 0});
            stamp->setPosition(0, 0);
            button->addChild(stamp, 1, kStampTag);
        }
    }
}

void VqSignUi::onPrizeEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    PLAYER_LOCAL_INFO& info = profile();
    if (info.mIsSigned == 1) return;   // today's prize is paid once, whatever reaches the button
    // Set before paying and drawing, so a second call finds the day already taken.
    info.mIsSigned = 1;
    calcSign(info.mSignDayIdx);
    engine::logDebug("mSignDayIdx:%d", info.mSignDayIdx);
    updateSignUi(1, info.mSignDayIdx);
    saveWithToday();
}

// Counts days from 1 while the rewards count from 0: day 3 pays index 2, 700 gold. On day 7 with
// mSignDayIdx at 6, index 6 is paid twice, 3 + 3 = 6 bombs; the prize button pays it once.
void VqSignUi::takeDay(int day)
{
    PLAYER_LOCAL_INFO& info = profile();
    // Tested before the click, so a day button is silent once today's prize is taken, unlike the
    // prize button, which clicks first.
    if (info.mIsSigned == 1) return;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    calcSign(day - 1);
    info.mIsSigned = 1;
    updateSignUi(1, info.mSignDayIdx);
    // The last day of the cycle pays the current day's reward on top.
    if (day == kDays) calcSign(info.mSignDayIdx);
    saveWithToday();
}

// Called last in both claims, so that the one write holds the reward, the signed flag and today's
// mark together. Marking after the write would leave the mark out of the saved profile.
void VqSignUi::saveWithToday()
{
    VqSignCycle::markTaken(profile(), engine::LocalClock::shared().now());
    VqSaveFile::shareSaveFile()->writePlayerInfo(VqSaveFile::kProfileName);
}

// The seven day handlers differ only in the day they pass on; the layout finds them by name
// through resolveMenuHandler.
void VqSignUi::onFirstEvent(engine::Ref*)
{
    engine::logDebug("onfirstevent");
    takeDay(1);
}

void VqSignUi::onSecondEvent(engine::Ref*)
{
    engine::logDebug("onSecondEvent");
    takeDay(2);
}

void VqSignUi::onThirdEvent(engine::Ref*)
{
    engine::logDebug("onThirdEvent");
    takeDay(3);
}

void VqSignUi::onForthEvent(engine::Ref*)
{
    engine::logDebug("onForthEvent");
    takeDay(4);
}

void VqSignUi::onFifthEvent(engine::Ref*)
{
    engine::logDebug("onFifthEvent");
    takeDay(5);
}

void VqSignUi::onSixthEvent(engine::Ref*)
{
    takeDay(6);
}

void VqSignUi::onSeventhEvent(engine::Ref*)
{
    takeDay(7);
}

void VqSignUi::onBackKeyEvent()
{
    onReturnEvent(this);
}

void VqSignUi::onReturnEvent(engine::Ref*)
{
    // Holds the dialog through its own removal, which may drop the parent's last reference.
    engine::Ptr<VqSignUi> keepAlive(this);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    removeFromParentAndCleanup(true);
}
