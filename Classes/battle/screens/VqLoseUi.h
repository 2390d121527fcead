#pragma once
#include <string>

#include "app/VqDialogNode.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "ui/VqLayoutBinding.h"

namespace engine {
class Label;
class Sprite;
}   // namespace engine

// The defeat screen laid over the battle: kills and the F grade; retry the gate or go back to the
// gate screen. Saves the profile when it opens. Owns its bound nodes.
class VqLoseUi : public engine::Layer,
                 public VqDialogNode,
                 public engine::LayoutHandlerResolver,
                 public engine::LayoutMemberBinder,
                 public engine::LayoutLoadedListener {
public:
    static VqLoseUi* getInstance();
    static VqLoseUi* create();
    bool init() override;

    void setGameResult(unsigned kills);

    void onRetryEvent(engine::Ref* sender);
    void onSelectGateEvent(engine::Ref* sender);

    bool touchBegan(engine::Touch* touch) override { return true; }
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

private:
    VqLoseUi() = default;

    engine::Ptr<engine::Label> pkillEnemyLabel;
    engine::Ptr<engine::Node> pScoreNode;
    engine::Ptr<engine::Sprite> pMofaSprite;
};

VQ_SCREEN_LOADER(VqLoseUi);
