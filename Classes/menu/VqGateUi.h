#pragma once
#include <string>

#include "app/VqDialogNode.h"
#include "ui/VqBackKey.h"
#include "ui/VqLayoutBinding.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
class Sprite;
}   // namespace engine

// The three gates of one chapter: won gates carry their grade badge, the next gate to play is
// marked by the tap marker bobbing under it, later gates cannot be pressed. A gate button (or confirm, for the
// marked gate) starts that gate. Holds its layout members (one reference each); the badges are
// its children; its container is only pointed at.
class VqGateUi : public engine::Layer,
                 public VqDialogNode,
                 public VqBackKeyHandler,
                 public engine::LayoutHandlerResolver,
                 public engine::LayoutMemberBinder,
                 public engine::LayoutLoadedListener {
public:
    static VqGateUi* getInstance();   // a new gate screen read from "ccb/vq_gate_ui.ccbi"
    static VqGateUi* create();
    bool init() override;
    void onEnter() override;

    void setCopyId(unsigned copyId) { m_copyId = copyId; }
    unsigned getCopyId() const { return m_copyId; }
    engine::MenuItemImage* getButtonByPosition(unsigned position) const;   // 0..2, else null
    int getMarkedPosition() const { return m_markedPosition; }
    void resetAnimate();
    static const char* badgePicture(int score);   // a grade's badge; F for anything not S, A, B or C

    // Buttons
    void onReturnEvent(engine::Ref* sender);
    void onSureEvent(engine::Ref* sender);
    void onMissionEvent(engine::Ref* sender);
    void onOpenGateOne(engine::Ref* sender);
    void onOpenGateTwo(engine::Ref* sender);
    void onOpenGateThree(engine::Ref* sender);

    void onBackKeyEvent() override;   // as the return button: back to the carousel

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

protected:
    VqGateUi() = default;

private:
    void startGate(unsigned offset);
    void refreshGates();
    void showChapterTitle(int nameResId);

    engine::Ptr<engine::MenuItemImage> pGateOneButton;
    engine::Ptr<engine::MenuItemImage> pGateTwoButton;
    engine::Ptr<engine::MenuItemImage> pGateThreeButton;
    engine::Ptr<engine::Sprite> pLightSprite;
    engine::Ptr<engine::Sprite> pMissionSprite;

    unsigned m_copyId = 0;
    int m_markedPosition = 0;
};

VQ_SCREEN_LOADER(VqGateUi);
