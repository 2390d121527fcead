#pragma once
#include <string>

#include "app/VqDialogNode.h"
#include "ui/VqBackKey.h"
#include "ui/VqLayoutBinding.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class MenuItemImage;
class ParticleSystem;
class Sprite;
}   // namespace engine

// The first screen: start, sign-in, settings, help, shop, about, more games and exit, the player's
// gold, diamonds and bombs, a fire along the bottom and the sign-in reminder. Start plays a short
// gunfire show, then opens the world map; during the show no other button answers. Holds its
// layout members, the fire and the gunfire sprite (one reference each); its container is only
// pointed at.
class VqHomeUi : public engine::Layer,
                 public VqDialogNode,
                 public VqBackKeyHandler,
                 public engine::LayoutHandlerResolver,
                 public engine::LayoutMemberBinder,
                 public engine::LayoutLoadedListener {
public:
    static VqHomeUi* getInstance();   // a new home screen read from "ccb/vq_home_ui.ccbi"
    static VqHomeUi* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;   // the purse follows the profile (sign-in and missions pay into it)

    void resetAnimate();
    void setButtonsEnable(bool enabled);
    void playGunSoundEff(float dt);
    void onDelayEvent();
    bool isBusy() const { return m_busy; }

    // Buttons
    void onStartEvent(engine::Ref* sender);
    void onExitEvent(engine::Ref* sender);
    void onHelpEvent(engine::Ref* sender);
    void onAboutEvent(engine::Ref* sender);
    void onSignEvent(engine::Ref* sender);
    void onSetEvent(engine::Ref* sender);
    void onMoreGameEvent(engine::Ref* sender);
    void onShopEvent(engine::Ref* sender);

    void onBackKeyEvent() override;   // leaves the game as the exit button, or asks first where the host wants it (not during the show)

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

    engine::ParticleSystem* getFire() const { return m_fire; }
    engine::Sprite* getGunSprite() const { return m_gunSprite; }

protected:
    VqHomeUi() = default;

private:
    engine::Ptr<engine::MenuItemImage> pStartButton;
    engine::Ptr<engine::MenuItemImage> pAboutButton;
    engine::Ptr<engine::MenuItemImage> pHelpButton;
    engine::Ptr<engine::MenuItemImage> pSetButton;
    engine::Ptr<engine::MenuItemImage> pSignButton;
    engine::Ptr<engine::MenuItemImage> pExitButton;
    engine::Ptr<engine::MenuItemImage> pMoreButton;
    engine::Ptr<engine::MenuItemImage> pShopButton;
    engine::Ptr<engine::Sprite> pSignSprite;
    engine::Ptr<engine::Label> pGoldLabel;
    engine::Ptr<engine::Label> pDiamondLabel;
    engine::Ptr<engine::Label> pBombLabel;

    engine::Ptr<engine::ParticleSystem> m_fire;
    engine::Ptr<engine::Sprite> m_gunSprite;
    bool m_busy = false;
};

VQ_SCREEN_LOADER(VqHomeUi);
