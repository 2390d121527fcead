#pragma once
#include <string>
#include <vector>

#include "ui/VqLayoutBinding.h"
#include "app/VqNodeContainer.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The menu scene's root layer: loads the profile at start, installs the home screen and shows the
// navigable screens one at a time. Owns the current screen and every stacked screen (one reference
// each). It holds the scene's back key and hands it to the dialog or screen on top.
class VqMainUi : public engine::Layer,
                 public VqNodeContainer,
                 public engine::LayoutHandlerResolver,
                 public engine::LayoutMemberBinder,
                 public engine::LayoutLoadedListener {
public:
    static engine::Scene* scene();   // a new menu scene read from "ccb/vq_main_ui.ccbi"
    static VqMainUi* create();
    bool init() override;

    // Container
    void replaceNode(engine::Node* node) override;
    void runWithNode(engine::Node* node) override;
    void pushNode(engine::Node* node) override;
    void popNode() override;
    void clearNode() override;
    engine::Node* getCurrentNode() const override { return m_currentNode; }
    std::size_t getStackSize() const { return m_nodeStack.size(); }

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

    void keyBackClicked() override;

protected:
    VqMainUi() = default;

private:
    void show(engine::Node* node);

    engine::Ptr<engine::Node> m_currentNode;
    std::vector<engine::Ptr<engine::Node>> m_nodeStack;   // oldest first
};

VQ_SCREEN_LOADER(VqMainUi);
