#pragma once
#include "engine/scene/Layer.h"
#include "ui/VqLayoutBinding.h"

// The spark of a bullet meeting an obstacle, laid out around the screen centre in
// "ccb/vq_test_ui.ccbi"; callers place it at (x - 400, y - 240 + 25) to show it above (x, y).
class VqHuoXingFx : public engine::Layer, public engine::LayoutLoadedListener {
public:
    static VqHuoXingFx* getInstance();
    static VqHuoXingFx* create();
    void showFx(engine::Node* parent);   // added, removed after 0.2 s
    void onLayoutLoaded(engine::Node* node) override;

private:
    VqHuoXingFx() = default;
    void leave();
};

VQ_SCREEN_LOADER(VqHuoXingFx);
