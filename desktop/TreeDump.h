#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

namespace desktop {

// The class name of a node as the game knows it: its dynamic type, without namespace.
std::string classNameOf(const engine::Node& node);

// One object per node, children in drawing order: class, member, selector, tag, z, pos, box
// (world bounding box in design space), visible (itself and every ancestor), opacity, and where
// they apply enabled, texture, frame, text; then children.
nlohmann::ordered_json describeTree(engine::Node& root);

// Writes describeTree(root) to `path`; logs one line and answers false when it cannot.
bool writeTreeDump(engine::Node& root, const std::string& path);

}   // namespace desktop
