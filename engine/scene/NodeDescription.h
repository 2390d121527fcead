#pragma once
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

// The per-kind facts a tree dump shows about a node (set by Node::describe overrides).
struct NodeDescription {
    std::optional<std::string> selector;   // a menu item's handler name
    std::optional<bool> enabled;           // menu items
    std::optional<std::string> texture;    // a sprite's texture name
    std::optional<std::string> frame;      // a sprite's frame name
    std::optional<std::string> text;       // labels
    std::optional<Rect> textRect;          // labels: where the drawn text lies, in the node's own space
};

}   // namespace engine
