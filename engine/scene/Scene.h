#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of a running tree: full screen (the design size), placed by its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene();
};

}   // namespace engine
