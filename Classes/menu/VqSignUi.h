#pragma once
#include "ui/VqMenuDialog.h"
#include <string>

#include "ui/VqBackKey.h"
#include "profile/VqSignCycle.h"
#include "ui/VqLayoutBinding.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

// What a day of the seven-day sign-in cycle pays.
struct VqSignReward {
    int gold = 0;
    int bombs = 0;
};

// The seven-day sign-in dialog: one button per day of the cycle and a prize button. Opening it
// brings the profile's cycle to today (VqSignCycle); a prize taken is saved at once. Holds its
// layout members (also children of its tree); points at nothing else.
class VqSignUi : public VqMenuDialog,
                 public VqBackKeyHandler,
                 public engine::LayoutHandlerResolver,
                 public engine::LayoutMemberBinder,
                 public engine::LayoutLoadedListener {
public:
    static constexpr int kTouchPriority = -130;
    static constexpr int kDays = VqSignCycle::kDays;
    static constexpr int kStampTag = 7001;   // the taken stamp on a day button

    static VqSignUi* create();
    static VqSignUi* getInstance();   // a new dialog read from "ccb/vq_sign_ui.ccbi"
    bool init() override;
    void showDialog(engine::Node* parent);   // nothing without a parent

    static VqSignReward rewardForDay(int index);   // index 0..6; nothing for any other
    void calcSign(int index);                      // pays the reward of a day index
    void updateSignUi(int isSigned, int index);    // enables the days up to index, stamps the taken ones

    // Buttons
    void onFirstEvent(engine::Ref* sender);
    void onSecondEvent(engine::Ref* sender);
    void onThirdEvent(engine::Ref* sender);
    void onForthEvent(engine::Ref* sender);
    void onFifthEvent(engine::Ref* sender);
    void onSixthEvent(engine::Ref* sender);
    void onSeventhEvent(engine::Ref* sender);
    void onPrizeEvent(engine::Ref* sender);
    void onReturnEvent(engine::Ref* sender);

    engine::MenuItemSprite* dayButton(int index) const;   // 0..6, null when the layout lacks it
    engine::MenuItemSprite* prizeButton() const { return pPrizeButton; }

    void onBackKeyEvent() override;   // as the return button: closes

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

protected:
    VqSignUi() = default;
    engine::Menu* dialogMenu() const override { return pMenu.get(); }
    void closeWithoutMenu() override { onReturnEvent(this); }

private:
    void takeDay(int day);   // day 1..7
    void saveWithToday();    // today's prize taken, the profile saved

    engine::Ptr<engine::Menu> pMenu;
    engine::Ptr<engine::MenuItemSprite> pFirstButton;
    engine::Ptr<engine::MenuItemSprite> pSecondButton;
    engine::Ptr<engine::MenuItemSprite> pThirdButton;
    engine::Ptr<engine::MenuItemSprite> pForthButton;
    engine::Ptr<engine::MenuItemSprite> pFifthButton;
    engine::Ptr<engine::MenuItemSprite> pSixthButton;
    engine::Ptr<engine::MenuItemSprite> pSeventhButton;
    engine::Ptr<engine::MenuItemSprite> pPrizeButton;
};

VQ_SCREEN_LOADER(VqSignUi);
