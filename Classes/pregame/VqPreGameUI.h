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
}   // namespace engine

// The last stop before a fight, in a scene of its own: the player's gold, the weapon or upgrade
// screen in a holder switched by two tabs, a start button and a back button (also the back key). Claims every touch
// at -128 (its buttons and child screens, registered later, answer first). Owns its layout
// members (one reference each); the child screen belongs to the holder node.
class VqPreGameUI : public engine::Layer,
                    public VqDialogNode,
                    public VqBackKeyHandler,
                    public engine::LayoutHandlerResolver,
                    public engine::LayoutMemberBinder,
                    public engine::LayoutLoadedListener {
public:
    static VqPreGameUI* getInstance();   // a new screen read from "ccb/vq_pregame_ui.ccbi"
    static VqPreGameUI* create();
    bool init() override;
    void update(float dt) override;   // the gold label follows the profile

    void setGateId(unsigned gateId);   // 0: the fight state's gate; the brief in the left column names it
    unsigned getGateId() const { return m_gateId; }

    bool touchBegan(engine::Touch* touch) override;
    void keyBackClicked() override;   // the scene's back key: to the guide or the screen on top

    // Buttons ("onExit" is the back button; the node's own exit notification stays as it is)
    using engine::Layer::onExit;
    void onStartGame(engine::Ref* sender);
    void onExit(engine::Ref* sender);
    void onWeaponEvent(engine::Ref* sender);
    void onUpdateEvent(engine::Ref* sender);

    void onBackKeyEvent() override;   // as the back button: back to the menu scene

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

    // Parts, for tests and the screenshots
    engine::Node* getChildUiNode() const { return pChildUiNode; }
    engine::Node* getChildUi() const;   // the weapon or upgrade screen shown now
    engine::Label* getGoldNumLabel() const { return pGoldNumLabel; }
    engine::MenuItemImage* getStartButton() const { return pStartButton; }
    engine::MenuItemImage* getWeaponButton() const { return pWeaponButton; }
    engine::MenuItemImage* getUpdateButton() const { return pUpdateButton; }

protected:
    VqPreGameUI() = default;

private:
    void showChild(engine::Node* screen);
    void showTabs(bool weaponShown);

    engine::Ptr<engine::Node> pChildUiNode;
    engine::Ptr<engine::Label> pGoldNumLabel;
    engine::Ptr<engine::MenuItemImage> pStartButton;
    engine::Ptr<engine::MenuItemImage> pWeaponButton;
    engine::Ptr<engine::MenuItemImage> pUpdateButton;

    unsigned m_gateId = 0;
    engine::Ptr<engine::Node> m_gateBrief;
    void showGateBrief();
    bool m_leaving = false;   // start or back was pressed: the scene is about to change
};

VQ_SCREEN_LOADER(VqPreGameUI);
