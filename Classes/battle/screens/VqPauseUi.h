#pragma once
#include <string>

#include "app/VqDialogNode.h"
#include "engine/base/Ptr.h"
#include "ui/VqMenuDialog.h"
#include "ui/VqLayoutBinding.h"

// The pause dialog over the frozen fight: settings, continue, or leave to the gate screen without
// a result. The battle has paused the director and saved before it opens. Owns its menu.
class VqPauseUi : public VqMenuDialog,
                  public VqDialogNode,
                  public engine::LayoutHandlerResolver,
                  public engine::LayoutMemberBinder,
                  public engine::LayoutLoadedListener {
public:
    static VqPauseUi* getInstance();
    static VqPauseUi* create();
    bool init() override;
    void showDialog(engine::Node* parent);   // over the fight and its HUD; nothing without a parent

    void onSetUpEvent(engine::Ref* sender);
    void onGoOnEvent(engine::Ref* sender);
    void onSelectEvent(engine::Ref* sender);
    void keyBackClicked() override;   // the back key continues the fight
    // While open the dialog holds the back key of the layer it covers, so that one press only
    // continues the fight and never reaches the layer too.
    void onEnter() override;
    void onExit() override;

    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override {}

protected:
    engine::Menu* dialogMenu() const override { return pMenu; }
    void closeWithoutMenu() override;   // continues the fight

private:
    VqPauseUi() = default;

    engine::Ptr<engine::Menu> pMenu;
    engine::Layer* m_backKeyOwner = nullptr;   // the parent whose back key is held; it owns the dialog
};

VQ_SCREEN_LOADER(VqPauseUi);
