#pragma once
#include "ui/VqBackKey.h"
#include "engine/scene/Layer.h"

// The question the back key asks on the home screen of a desktop or browser game before it quits:
// "quit the game?" with quit and cancel. Built in code over the dimmed home screen; the back key
// answers as cancel. Its parent owns it.
class VqQuitAskUi : public engine::Layer, public VqBackKeyHandler {
public:
    static constexpr int kTouchPriority = -129;   // over the home screen's buttons

    static VqQuitAskUi* create();
    bool init() override;
    void showDialog(engine::Node* parent);

    void onSureEvent(engine::Ref* sender);     // quits through the host
    void onReturnEvent(engine::Ref* sender);   // closes the question
    void onBackKeyEvent() override;            // as cancel

    bool touchBegan(engine::Touch*) override { return true; }

protected:
    VqQuitAskUi() = default;
};
