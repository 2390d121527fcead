#pragma once
#include <string>

#include "ui/VqLayoutBinding.h"
#include "app/VqNodeStack.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The menu scene's root layer: loads the profile at start, installs the home screen and shows the
// navigable screens one at a time, as its node stack. It holds the scene's back key and hands it
// to the dialog or screen on top.
class VqMainUi : public engine::Layer,
                 public VqNodeStack,
                 public engine::LayoutHandlerResolver,
                 public engine::LayoutMemberBinder,
                 public engine::LayoutLoadedListener {
public:
    static engine::Scene* scene();   // a new menu scene read from "ccb/vq_main_ui.ccbi"
    static VqMainUi* create();
    bool init() override;

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

    void keyBackClicked() override;
    void onEnter() override;   // back from a fight or its pre-game: the chapter of the gate chosen last

protected:
    VqMainUi() : VqNodeStack(this) {}
};

VQ_SCREEN_LOADER(VqMainUi);
