#pragma once
#include <string>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// A blood stain on the screen when the player is hurt: fades from opaque to opacity 10 over 245
// frames (one step a frame) and removes itself when its lifetime ends. Owns its picture.
class VqSprayBlood : public engine::Node {
public:
    static VqSprayBlood* createSprayBlood(float lifetime);
    void setTexture(const std::string& file);
    void setTexture(const std::string& frameName, const std::string& sheet);
    void update(float dt) override;

private:
    VqSprayBlood() = default;
    bool init(float lifetime);
    void setPicture(engine::Sprite* sprite);
    void onLifetimeEnd(float dt);

    engine::Ptr<engine::Sprite> m_bloodSprite;
    int m_fadeStep = 0;
};
