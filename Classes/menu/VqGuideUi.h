#pragma once
#include <string>

#include "ui/VqBackKey.h"
#include "ui/VqLayoutBinding.h"
#include "engine/scene/Layer.h"

// One tutorial picture over everything: it freezes the game (the director pauses) until the player
// touches anywhere; that touch advances the profile's guide step, saves the profile and closes it.
// Binds no members and no handlers; its parent owns it.
class VqGuideUi : public engine::Layer,
                  public VqBackKeyHandler,
                  public engine::LayoutHandlerResolver,
                  public engine::LayoutMemberBinder,
                  public engine::LayoutLoadedListener {
public:
    static VqGuideUi* getInstance(const std::string& path);   // e.g. "ccb/vq_guide6_ui.ccbi"
    static VqGuideUi* create();
    bool init() override;

    bool touchBegan(engine::Touch* touch) override;

    void onBackKeyEvent() override;   // as a touch: the guide goes

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

protected:
    VqGuideUi() = default;

private:
    void close();
};

VQ_SCREEN_LOADER(VqGuideUi);
