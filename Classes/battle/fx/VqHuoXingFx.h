#pragma once
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "ui/VqLayoutBinding.h"

namespace engine {
class Sprite;
class SpriteFrame;
}   // namespace engine
class VqEffectPool;

// The spark of a bullet meeting an obstacle, laid out around the screen centre in
// "ccb/vq_test_ui.ccbi"; callers place it at (x - 400, y - 240 + 25) to show it above (x, y). Owns
// its chips (children); points at the pool it goes back to once it has burnt out, if any. Its name
// is the class its layout names, so it stays.
class VqHuoXingFx : public engine::Layer, public engine::LayoutLoadedListener {
public:
    static VqHuoXingFx* getInstance();
    static VqHuoXingFx* createFromLayout(const std::string& layoutText);   // the layout's text, already read
    static VqHuoXingFx* create();
    // Added; its chips burn and fly apart, and it is removed after 0.2 s (to `pool`, when given).
    // A spark shown again burns anew.
    void showFx(engine::Node* parent, VqEffectPool* pool = nullptr);
    void onLayoutLoaded(engine::Node* node) override;

private:
    VqHuoXingFx() = default;
    void leave();

    // The chips as the layout left them, to burn anew from when the spark is shown again.
    struct Chip {
        engine::Ptr<engine::Sprite> sprite;
        engine::Ptr<engine::SpriteFrame> frame;
        float scale = 1;
    };
    std::vector<Chip> m_chips;
    VqEffectPool* m_pool = nullptr;
};

VQ_SCREEN_LOADER(VqHuoXingFx);
