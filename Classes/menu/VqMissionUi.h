#pragma once
#include "ui/VqMenuDialog.h"
#include <string>

#include "ui/VqBackKey.h"
#include "ui/VqLayoutBinding.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

// The daily missions dialog: kill 1000 walkers (mission one) and 100 dogs (mission two), each
// paying 2 diamonds once a day. The counters and prize flags live in the profile. Holds its layout
// members (also children of its tree); points at nothing else.
class VqMissionUi : public VqMenuDialog,
                    public VqBackKeyHandler,
                    public engine::LayoutHandlerResolver,
                    public engine::LayoutMemberBinder,
                    public engine::LayoutLoadedListener {
public:
    // A mission's state when the dialog opened.
    enum State { kCounting = 0, kDone = 1, kPrizeTaken = 2 };
    static constexpr int kWalkerTarget = 1000;
    static constexpr int kDogTarget = 100;
    static constexpr int kDiamondsPerMission = 2;

    static VqMissionUi* create();
    static VqMissionUi* getInstance();   // a new dialog read from "ccb/vq_mission_ui.ccbi"
    bool init() override;
    void showDialog(engine::Node* parent);   // nothing without a parent

    static State stateOf(int count, int target, int prizeTaken);
    State getMissionOneState() const { return m_missionOneState; }
    State getMissionTwoState() const { return m_missionTwoState; }

    // Buttons
    void onPrizeEvent(engine::Ref* sender);
    void onReturnEvent(engine::Ref* sender);

    void onBackKeyEvent() override;   // as the return button: closes

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

protected:
    VqMissionUi() = default;
    engine::Menu* dialogMenu() const override { return pMenu.get(); }
    void closeWithoutMenu() override { onReturnEvent(this); }

private:
    static void showProgress(engine::Node* holder, int count, int target);
    static void showDoneMark(engine::Node* holder);

    engine::Ptr<engine::Menu> pMenu;
    engine::Ptr<engine::MenuItemSprite> pPrizeButton;
    engine::Ptr<engine::Node> pMissionOneNode;
    engine::Ptr<engine::Node> pMissionTwoNode;
    State m_missionOneState = kCounting;
    State m_missionTwoState = kCounting;
};

VQ_SCREEN_LOADER(VqMissionUi);
