#pragma once
#include <string>

#include "app/VqDialogNode.h"
#include "ui/VqBackKey.h"
#include "ui/VqLayoutBinding.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
}

// The world map: four area buttons, usable once the player's progress has reached the area, each
// opening that area's chapter carousel (a locked one answers with the locked tip); and the way
// back home. Holds its layout members (one reference each); its container is only pointed at.
class VqMapUi : public engine::Layer,
                public VqDialogNode,
                public VqBackKeyHandler,
                public engine::LayoutHandlerResolver,
                public engine::LayoutMemberBinder,
                public engine::LayoutLoadedListener {
public:
    static VqMapUi* getInstance();   // a new world map read from "ccb/vq_map_ui.ccbi"
    static VqMapUi* create();
    bool init() override;
    void onEnter() override;

    void setWorldMapInfo();   // the area buttons from the profile's reached area

    // Buttons
    void onReturnEvent(engine::Ref* sender);
    void onEnterLAEvent(engine::Ref* sender);
    void onEnterEEEvent(engine::Ref* sender);
    void onEnterEAEvent(engine::Ref* sender);
    void onEnterAIEvent(engine::Ref* sender);

    void onBackKeyEvent() override;   // as the return button: back home

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

    engine::MenuItemImage* getAreaButton(unsigned sceneId) const;   // null for an id that is no area

    // Touch: the buttons answer first; a tap on a locked area's (disabled) button shows the tip.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

protected:
    VqMapUi() = default;

private:
    void openArea(unsigned sceneId, unsigned sound);
    engine::MenuItemImage* lockedAreaAt(engine::Vec2 location) const;

    engine::Ptr<engine::MenuItemImage> pReturnButton;
    engine::Ptr<engine::MenuItemImage> pLAButton;
    engine::Ptr<engine::MenuItemImage> pEEButton;
    engine::Ptr<engine::MenuItemImage> pEAButton;
    engine::Ptr<engine::MenuItemImage> pAIButton;
    engine::MenuItemImage* m_touchedLockedArea = nullptr;   // one of the buttons above, while a touch lasts
};

VQ_SCREEN_LOADER(VqMapUi);
