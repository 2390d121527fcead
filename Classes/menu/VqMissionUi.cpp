/*
 * Shows two daily missions with their progress and pays diamonds for the finished ones.
 * onLayoutLoaded compares the stored date with today, works out a State for each mission, and puts
 * a counter or a done mark in its node, so the nodes must be bound before it runs. onPrizeEvent
 * relies on those states: it pays each mission in kDone, marks it taken in the profile and saves.
 */
#include "menu/VqMissionUi.h"

#include <ctime>

#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "profile/VqSaveFile.h"
#include "app/VqSoundManager.h"
#include "data/VqSoundIds.h"
#include "data/VqResourcePaths.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr const char* kSource = "Classes/menu/VqMissionUi";
constexpr float kProgressFontSize = 20;
constexpr engine::Color3B kReachedColour{255, 211, 77};

VqPlayerInfo* player()
{
    return VqDBManager::sharedDBManager()->getPlayerInfo();
}
}   // namespace

VqMissionUi* VqMissionUi::create()
{
    return vqCreate(new VqMissionUi());
}

VqMissionUi* VqMissionUi::getInstance()
{
    return vqReadScreen<VqMissionUi, VqMissionUiLoader>("VqMissionUi", VqResourcePaths::kMissionLayout);
}

bool VqMissionUi::init()
{
    if (!engine::Layer::init()) return false;
    vqClaimEveryTouch(this);
    return true;
}

void VqMissionUi::showDialog(engine::Node* parent)
{
    vqShowDialog(this, parent);
}

engine::MenuHandler VqMissionUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    return vqFindHandler<VqMissionUi>(handlerName, {
                                                       {"onPrizeEvent", &VqMissionUi::onPrizeEvent},
                                                       {"onReturnEvent", &VqMissionUi::onReturnEvent},
                                                   });
}

bool VqMissionUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    return vqBindMember(name, "pMenu", node, pMenu, kSource, __LINE__) ||
           vqBindMember(name, "pPrizeButton", node, pPrizeButton, kSource, __LINE__) ||
           vqBindMember(name, "pMissionOneNode", node, pMissionOneNode, kSource, __LINE__) ||
           vqBindMember(name, "pMissionTwoNode", node, pMissionTwoNode, kSource, __LINE__);
}

VqMissionUi::State VqMissionUi::stateOf(int count, int target, int prizeTaken)
{
    // Tested first, because a mission whose prize is taken can still have its full count and would
    // otherwise read as kDone and be paid again.
    if (prizeTaken == 1) return kPrizeTaken;
    // The profile caps each counter at its target; a save edited past it still counts as complete.
    return count >= target ? kDone : kCounting;
}

void VqMissionUi::showProgress(engine::Node* holder, int count, int target)
{
    if (!holder) return;
    // A count of 3 with a target of 10 reads "3/10" in the label's default colour; 10 reads
    // "10/10" in gold.
    const std::string text = std::to_string(count) + "/" + std::to_string(target);
    engine::Label* label = engine::Label::create(text, "arial", kProgressFontSize);
    if (!label) return;
    // A count that has reached its target reads in gold: the prize is waiting.
    if (count >= target) label->setColor(kReachedColour);
    holder->addChild(label);
}

void VqMissionUi::showDoneMark(engine::Node* holder)
{
    if (!holder) return;
    if (engine::Sprite* mark = engine::Sprite::create(VqResourcePaths::kMissionDoneMark)) holder->addChild(mark);
}

void VqMissionUi::onLayoutLoaded(engine::Node*)
{
    VqPlayerInfo* info = player();
    PLAYER_LOCAL_INFO& local = *info->getLocalInfo();
    const std::tm now = engine::LocalClock::shared().now();
    // tm_mon counts from 0 and tm_year from 1900, and both go in unadjusted: the first day of
    // January 2000 is passed as 1, 0, 100.
    if (!VqPlayerInfo::isSameDay(local.mLastTime, now.tm_mday, now.tm_mon, now.tm_year)) {
        // A new day: the counters start again (the stored date stays for the day check).
        info->clearMission();
        // Nothing can be finished yet, so the states are set directly, the prize button is hidden
        // and the return skips the stored counts below.
        m_missionOneState = m_missionTwoState = kCounting;
        showProgress(pMissionOneNode, 0, kWalkerTarget);
        showProgress(pMissionTwoNode, 0, kDogTarget);
        if (pPrizeButton) pPrizeButton->setVisible(false);
        return;
    }
    m_missionOneState = stateOf(local.mKillOneNum, kWalkerTarget, local.mMissionOnePrize);
    m_missionTwoState = stateOf(local.mKillTwoNum, kDogTarget, local.mMissionTwoPrize);
    if (m_missionOneState == kPrizeTaken)
        showDoneMark(pMissionOneNode);
    else
        showProgress(pMissionOneNode, local.mKillOneNum, kWalkerTarget);
    if (m_missionTwoState == kPrizeTaken)
        showDoneMark(pMissionTwoNode);
    else
        showProgress(pMissionTwoNode, local.mKillTwoNum, kDogTarget);

    if (!pPrizeButton) return;
    // With both prizes taken the button stays visible but disabled, and with a mission in kDone it
    // stays as the layout set it. Otherwise there is nothing to claim and it disappears, for
    // example with one prize taken and the other mission still counting.
    if (m_missionOneState == kPrizeTaken && m_missionTwoState == kPrizeTaken)
        pPrizeButton->setEnabled(false);
    else if (m_missionOneState != kDone && m_missionTwoState != kDone)
        pPrizeButton->setVisible(false);
}

void VqMissionUi::onPrizeEvent(engine::Ref*)
{
    if (m_missionOneState == kCounting && m_missionTwoState == kCounting) return;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    VqPlayerInfo* info = player();
    PLAYER_LOCAL_INFO& local = *info->getLocalInfo();
    struct Mission {
        // References, so that the loop changes the dialog's own states and the profile's flags
        // rather than copies.
        State& state;
        engine::Node* holder;
        int32_t& prizeTaken;
    } missions[] = {{m_missionOneState, pMissionOneNode, local.mMissionOnePrize},
                    {m_missionTwoState, pMissionTwoNode, local.mMissionTwoPrize}};
    for (Mission& mission : missions) {
        // One press with both missions finished adds 2 x kDiamondsPerMission. Each paid state
        // moves on to kPrizeTaken, so another press pays nothing for it.
        if (mission.state != kDone) continue;
        // Clears the counter that showProgress added, or the mark would share the node with it.
        if (mission.holder) mission.holder->removeAllChildren();
        showDoneMark(mission.holder);
        mission.prizeTaken = 1;
        mission.state = kPrizeTaken;
        info->addDiamond(kDiamondsPerMission);
    }
    if (pPrizeButton) pPrizeButton->setEnabled(false);
    // Written once after the loop, so the taken flags and the diamonds go into the same save.
    VqSaveFile::shareSaveFile()->writePlayerInfo(VqSaveFile::kProfileName);
}

void VqMissionUi::onBackKeyEvent()
{
    onReturnEvent(this);
}

void VqMissionUi::onReturnEvent(engine::Ref*)
{
    // Removal may drop the last other reference to the dialog; this one holds it until the handler
    // returns.
    engine::Ptr<VqMissionUi> keepAlive(this);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    removeFromParentAndCleanup(true);
}
