#include "battle/VqGameScene.h"

#include <cstdlib>

#include "app/VqGameManager.h"
#include "app/VqSoundManager.h"
#include "battle/VqBattleLayers.h"
#include "battle/VqMap.h"
#include "battle/actors/VqGirl.h"
#include "battle/actors/VqProp.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kPropsBannerTag = 2049;
constexpr int kAlliesBannerTag = 2048;
// Under the time line, one to each side, clear of the lanes' middle where the monsters are shot.
constexpr engine::Vec2 kPropsBannerAt{230, 412};
constexpr engine::Vec2 kAlliesBannerAt{560, 412};
constexpr float kBannerScale = 0.55f;
constexpr float kBannerHoldSeconds = 1.6f;
constexpr float kStandingFoot = 35;   // a standing prop or ally is sorted by this point under its centre

int number(const VqMap::Object& object, const char* key)
{
    return std::atoi(object.get(key).c_str());
}

int standingZ(const engine::Node& node)
{
    return static_cast<int>(1000 - (node.getPositionY() - kStandingFoot));
}

}   // namespace

// ---------------------------------------------------------------------------------------------
// The wave events: the map's props come with the third wave, its allies halfway through the gate.

void VqGameScene::startFieldEvents(unsigned waveNo)
{
    VqLocalGateInfo* gate = VqGameManager::sharedGameManager()->getGateInfo();
    if (!gate) return;   // no gate, no fight
    const VqFieldEvents::Due due = m_fieldEvents.onWave(waveNo, gate->getLocalInfo()->mWaveNum);
    if (due.props) placeProps();
    if (due.allies) placeGirls();
}

void VqGameScene::placeProps()
{
    if (!m_map || !pGameNode) return;
    const std::vector<const VqMap::Object*>& objects = m_map->getPropArray();
    if (!objects.empty()) onShowYouZha();
    for (const VqMap::Object* object : objects) {
        VqLocalProInfo* record = VqDBManager::sharedDBManager()->getLocalPropByPropId(static_cast<unsigned>(number(*object, "propId")));
        VqProp* prop = record ? VqProp::createProp() : nullptr;
        if (!prop) continue;
        prop->setGameScene(this);
        prop->setLocalInfo(record);
        pGameNode->addChild(prop);
        prop->setPosition(static_cast<float>(number(*object, "x")), static_cast<float>(number(*object, "y")));
        m_props.add(prop);
        prop->doEffect();
    }
}

void VqGameScene::placeGirls()
{
    if (!m_map || !pGameNode) return;
    const std::vector<const VqMap::Object*>& objects = m_map->getGirlArray();
    if (objects.empty()) return;   // no ally on this map: nothing to announce
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kAlliesArrive);
    onShowTianJiang();
    for (const VqMap::Object* object : objects) {
        VqGirl* girl = VqGirl::createGirl(this);
        if (!girl) continue;
        pGameNode->addChild(girl);
        m_girls.add(girl);
        girl->setPosition(static_cast<float>(number(*object, "x")), static_cast<float>(number(*object, "y")));
        girl->setFacing(number(*object, "girlId"));
        girl->activate();
    }
}

// ---------------------------------------------------------------------------------------------
// Banners

void VqGameScene::onShowYouZha()
{
    showBanner(kPropsBannerTag, VqResourcePaths::kSupplyBanner, kPropsBannerAt);
}

void VqGameScene::onShowTianJiang()
{
    showBanner(kAlliesBannerTag, VqResourcePaths::kAlliesBanner, kAlliesBannerAt);
}

void VqGameScene::showBanner(int tag, const char* picture, engine::Vec2 at)
{
    if (!pUINode) return;
    if (pUINode->getChildByTag(tag)) pUINode->removeChildByTag(tag);
    engine::Sprite* banner = engine::Sprite::create(picture);
    if (!banner) return;
    banner->setPosition(at);
    banner->setRotation(-6);
    pUINode->addChild(banner, 0, tag);
    playBanner(*banner);
}

void VqGameScene::playBanner(engine::Node& banner)
{
    // Slams in tilted and large, holds a moment, fades and goes.
    banner.stopAllActions();
    banner.setOpacity(0);
    banner.setScale(3 * kBannerScale);
    banner.runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(0.25f), engine::ScaleTo::create(0.25f, kBannerScale)),
        engine::DelayTime::create(kBannerHoldSeconds), engine::FadeOut::create(0.3f),
        engine::CallFuncN::create([](engine::Node* node) { node->removeFromParent(); })));
}

void VqGameScene::holdBannersForGuide()
{
    // A guide freezes the fight: a banner caught in its slam would hang faint behind it. It starts
    // again, unseen until the guide is closed, then plays whole.
    if (!pUINode) return;
    for (const int tag : {kPropsBannerTag, kAlliesBannerTag})
        if (engine::Node* banner = pUINode->getChildByTag(tag)) playBanner(*banner);
}

// ---------------------------------------------------------------------------------------------
// The depth sort and the bot's view

void VqGameScene::setFieldZorder()
{
    for (const engine::Ptr<VqProp>& prop : m_props.items()) {
        const int z = prop->getState() == VqProp::kDropping ? VqBattleZ::kDropping : standingZ(*prop);
        if (prop->getZOrder() != z) prop->setZOrder(z);
    }
    for (const engine::Ptr<VqGirl>& girl : m_girls.items()) {
        const int z = girl->isShooting() ? standingZ(*girl) : VqBattleZ::kDropping;
        if (girl->getZOrder() != z) girl->setZOrder(z);
    }
}

void VqGameScene::addFieldToView(VqFightView& view) const
{
    for (const engine::Ptr<VqProp>& prop : m_props.items()) {
        VqFightView::Prop seen;
        seen.position = prop->getPosition();
        seen.blastRadius = prop->getLocalInfo() ? static_cast<float>(prop->getLocalInfo()->getLocalInfo()->mRange) : 0;
        seen.standing = prop->isStanding();
        view.props.push_back(seen);
    }
    view.allies = static_cast<unsigned>(m_girls.size());
}
