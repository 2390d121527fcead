#pragma once
#include "ui/VqMenuDialog.h"
#include <string>

#include "app/VqDialogNode.h"
#include "ui/VqBackKey.h"
#include "ui/VqLayoutBinding.h"
#include "ui/VqVolumeSlider.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

// The settings dialog: music and sound-effect switches, each a pair of buttons of which one shows.
// It changes the sound manager's switches for the rest of the run (the desktop host remembers
// them), and switches between Chinese and English: the dialog reopens in the new language at once,
// over the home screen read again in it; the other screens speak it from the next one built. Where
// the game shows in a window (the desktop, the browser) a strip under it adds the music and effects
// volume sliders and the full-screen switch, which the host keeps. Holds its layout members and the
// strip's pieces (also children of its tree); points at nothing else.
class VqSetUpUi : public VqMenuDialog,
                  public VqDialogNode,
                  public VqBackKeyHandler,
                  public engine::LayoutHandlerResolver,
                  public engine::LayoutMemberBinder,
                  public engine::LayoutLoadedListener {
public:
    static constexpr int kTouchPriority = -130;

    static VqSetUpUi* create();
    static VqSetUpUi* getInstance();   // a new dialog read from "ccb/vq_setup_ui.ccbi"
    bool init() override;
    void showDialog(engine::Node* parent);   // nothing without a parent

    // Buttons
    void onOpenMusicEvent(engine::Ref* sender);    // music off
    void onCloseMusicEvent(engine::Ref* sender);   // music on: a battle track starts
    void onOpenSoundEvent(engine::Ref* sender);    // effects off
    void onCloseSoundEvent(engine::Ref* sender);   // effects on
    void onLanguageEvent(engine::Ref* sender);     // the other language: the dialog comes back in it
    void onReturnEvent(engine::Ref* sender);
    void onFullScreenEvent(engine::Ref* sender);   // the window full screen, or back

    bool touchBegan(engine::Touch* touch) override;   // a slider first, else the menu
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    void onBackKeyEvent() override;   // as the return button: closes

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

protected:
    VqSetUpUi() = default;
    engine::Menu* dialogMenu() const override { return pMenu.get(); }
    void closeWithoutMenu() override { onReturnEvent(this); }

private:
    void showSwitches();
    void addWindowStrip();
    void showFullScreen();

    engine::Ptr<engine::Menu> pMenu;
    engine::Ptr<engine::MenuItemSprite> pMusicCloseButton;
    engine::Ptr<engine::MenuItemSprite> pMusicOpenButton;
    engine::Ptr<engine::MenuItemSprite> pSoundCloseButton;
    engine::Ptr<engine::MenuItemSprite> pSoundOpenButton;
    engine::Ptr<VqVolumeSlider> m_musicSlider, m_effectsSlider;
    engine::Ptr<engine::MenuItemSprite> m_fullScreenOn, m_fullScreenOff;
    VqVolumeSlider* m_dragged = nullptr;   // the slider the finger holds
};

VQ_SCREEN_LOADER(VqSetUpUi);
