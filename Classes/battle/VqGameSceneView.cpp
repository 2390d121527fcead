// The fight as the built-in players and the exit line read it: a picture of plain values taken
// once a frame, holding no pointer into the battle.
#include "battle/VqGameScene.h"

#include "app/VqGameManager.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqWeapon.h"
#include "battle/rules/VqBossBarrage.h"
#include "data/VqDBManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItemSprite.h"

// Each call starts from a fresh VqFightView, and whatever is missing this frame (player, weapon,
// record, button) leaves its fields at their defaults. The shown flags therefore have to be read
// before the positions that go with them.
VqFightView VqGameScene::view() const
{
    VqFightView view;
    VqGameManager* fight = VqGameManager::sharedGameManager();
    view.gateId = fight->getGateId();
    view.phase = m_outcome.phase();
    view.result = m_outcome.result();
    // The grade is copied for a win alone; an undecided or lost fight reports 0.
    view.grade = view.result == VqFightView::Result::Win ? static_cast<int>(m_outcome.grade()) : 0;
    view.kills = fight->m_killNum;
    if (m_player) {
        view.hp = m_player->getCurrentHP();
        view.hpTotal = m_player->getTotalHP();
        // The fixed aiming origin stands in for the position of the player's node, so shots are
        // reckoned from where aiming starts.
        view.playerPosition = VqPlayer::kAimOrigin;
        if (VqWeapon* weapon = m_player->getWeapon())
            if (VqLocalWeaponInfo* record = weapon->getLocalInfo()) {
                // Weapon, record and bullet are looked up in a chain. A weapon whose bullet id has
                // no record still reports its own id, while bulletSpeed keeps its default.
                view.weaponInHand = static_cast<unsigned>(record->getLocalInfo()->mId);
                if (VqLocalBulletInfo* bullet = VqDBManager::sharedDBManager()->getLocalBulletInfoById(record->getLocalInfo()->mBulletId))
                    view.bulletSpeed = static_cast<float>(bullet->getLocalInfo()->mSpeed);
            }
    }
    view.goldReward = m_outcome.gold();
    view.rageFills = m_rage.fills();
    view.stats = m_stats;
    // A visible button is not enough: while the rage is running the button is reported as not
    // shown.
    if (pBaoButton && pBaoButton->isVisible() && !m_rage.isRunning()) {
        view.rageButtonShown = true;
        engine::Node* parent = pBaoButton->getParent();
        // A node's position is in its parent's space, so it is the parent that converts it to
        // world space.
        view.rageButton = parent ? parent->convertToWorldSpace(pBaoButton->getPosition()) : pBaoButton->getPosition();
    }
    describeSkills(view);
    describeWeaponArrows(view);
    // The comparison leans on the order of VqFightPhase: Result and any phase declared after it
    // count as covered by an overlay.
    view.overlayShown = engine::Director::shared()->isPaused() || m_outcome.phase() >= VqFightPhase::Result || hasOverlay();
    for (const engine::Ptr<VqMonster>& monster : m_monsters.items()) {
        VqFightView::Monster seen;
        seen.position = monster->getPosition();
        seen.velocity = monster->getVelocity();
        seen.height = static_cast<float>(monster->getHeight());
        seen.active = monster->isActive();
        seen.boss = monster->isBoss();
        seen.hp = monster->getHp();
        seen.hpTotal = monster->getMaxHp();
        if (VqLocalMonsterInfo* record = monster->getLocalInfo()) seen.throws = record->getLocalInfo()->mSkillId > 0;
        // A boss has its own hit box, and onScreen is worked out for bosses alone; for other
        // monsters it stays at its default and says nothing.
        if (seen.boss) {
            seen.hitBox = monster->getBossHitBox();
            seen.onScreen = vqBossOnScreen(seen.position);
        } else {
            seen.hitBox = monster->getHitBox();
        }
        view.monsters.push_back(seen);
    }
    addFieldToView(view);
    return view;
}

void VqGameScene::describeWeaponArrows(VqFightView& view) const
{
    // The arrows are plain buttons of the HUD's layout, known by their handlers.
    const engine::MenuItem* previous = findHudButton("previousWeaponEvent");
    const engine::MenuItem* next = findHudButton("nextWeaponEvent");
    // The arrows are reported as a pair: if either one is missing, hidden or disabled, neither is
    // shown.
    if (!previous || !next) return;
    auto centreOf = [](const engine::MenuItem& item) {
        const engine::Rect box = item.rect();
        engine::Node* menu = item.getParent();
        // The item's rect is in the space of its menu, so the centre goes through the menu's
        // conversion and not the item's own.
        const engine::Vec2 centre{box.midX(), box.midY()};
        return menu ? menu->convertToWorldSpace(centre) : centre;
    };
    view.weaponArrowsShown = true;
    view.previousWeaponArrow = centreOf(*previous);
    view.nextWeaponArrow = centreOf(*next);
}

const engine::MenuItem* VqGameScene::findHudButton(const std::string& handler) const
{
    // A depth-first walk with its own stack. A hidden node cuts off its whole subtree, while a
    // disabled item is passed over but its children are still searched. The last child pushed is
    // looked at first, so of two siblings with the same handler the later one is found. A null
    // pUINode is dropped by the test inside the loop.
    std::vector<engine::Node*> pending{pUINode.get()};
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        if (!node || !node->isVisible()) continue;
        auto* item = dynamic_cast<engine::MenuItem*>(node);
        if (item && item->isEnabled() && item->getSelectorName() == handler) return item;
        for (engine::Node* child : node->getChildren()) pending.push_back(child);
    }
    return nullptr;
}

bool VqGameScene::hasOverlay() const
{
    // Guides, result screens and the pause dialog are layers that take the touches, laid over the
    // HUD or the battle layer.
    auto holdsOverlay = [](engine::Node* parent) {
        if (!parent) return false;
        // Direct children only: a touch layer nested deeper does not count as an overlay.
        for (engine::Node* child : parent->getChildren()) {
            engine::Layer* layer = child->asLayer();
            if (layer && layer->isVisible() && layer->isTouchEnabled()) return true;
        }
        return false;
    };
    return holdsOverlay(pUINode) || holdsOverlay(const_cast<VqGameScene*>(this));
}
