#pragma once
#include <string>

#include "app/VqDialogNode.h"
#include "ui/VqLayoutBinding.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
}

// The world map: four area buttons, usable once the player's progress has reached the area, each
// opening that area's chapter carousel; and the way back home. Holds its layout members (one
// reference each); its container is only pointed at.
class VqMapUi : public engine::Layer,
                public VqDialogNode,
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

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

    engine::MenuItemImage* getAreaButton(unsigned sceneId) const;   // null for an id that is no area

protected:
    VqMapUi() = default;

private:
    void openArea(unsigned sceneId, unsigned sound);

    engine::Ptr<engine::MenuItemImage> pReturnButton;
    engine::Ptr<engine::MenuItemImage> pLAButton;
    engine::Ptr<engine::MenuItemImage> pEEButton;
    engine::Ptr<engine::MenuItemImage> pEAButton;
    engine::Ptr<engine::MenuItemImage> pAIButton;
};

VQ_SCREEN_LOADER(VqMapUi);
