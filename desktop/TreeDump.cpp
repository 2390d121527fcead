/*
 * Turns a node and everything below it into nested JSON and writes that to a file. The recursion
 * goes from parent to child and carries visibility down with it, so only the starting node needs a
 * walk up through its ancestors. Class names come from the run-time type, the rest from the node's
 * getters and the description it fills in.
 */
#include "TreeDump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeDescription.h"

namespace desktop {

namespace {
// Three decimals are plenty for design space and keep float noise out of the dump.
double rounded(float value)
{
    // 0.12345 becomes 0.123, while -0.0004 becomes -0.0, which compares equal to 0 and is replaced
    // below.
    const double r = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    return r == 0 ? 0.0 : r;   // no "-0.0"
}

bool isVisibleInTree(const engine::Node& node)
{
    for (const engine::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

nlohmann::ordered_json describeNode(engine::Node& node, bool ancestorsVisible)
{
    engine::NodeDescription description;
    node.describe(description);
    const bool visible = ancestorsVisible && node.isVisible();
    const engine::Rect box = node.worldBoundingBox();

    // The ordered type keeps keys as they are inserted, so the order of these assignments is the
    // order in the dump.
    nlohmann::ordered_json object;
    object["class"] = classNameOf(node);
    if (!node.getMemberName().empty()) object["member"] = node.getMemberName();
    if (description.selector) object["selector"] = *description.selector;
    object["tag"] = node.getTag();
    object["z"] = node.getZOrder();
    object["pos"] = {rounded(node.getPositionX()), rounded(node.getPositionY())};
    object["box"] = {rounded(box.origin.x), rounded(box.origin.y), rounded(box.size.width), rounded(box.size.height)};
    object["visible"] = visible;
    object["opacity"] = node.getOpacity();
    if (description.enabled) object["enabled"] = *description.enabled;
    if (description.texture) object["texture"] = *description.texture;
    if (description.frame) object["frame"] = *description.frame;
    if (description.text) object["text"] = *description.text;
    if (description.textRect) {
        // The drawn text in design space, beside the box: a text that overflows its box shows.
        const engine::Rect& r = *description.textRect;
        // Two opposite corners are converted, and a mirrored node can swap them. Corners at x 300
        // and 200 still give a left edge of 200 and a width of 100.
        const engine::Vec2 a = node.convertToWorldSpace(r.origin);
        const engine::Vec2 b = node.convertToWorldSpace({r.maxX(), r.maxY()});
        object["textBox"] = {rounded(std::min(a.x, b.x)), rounded(std::min(a.y, b.y)), rounded(std::fabs(b.x - a.x)),
                             rounded(std::fabs(b.y - a.y))};
    }
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (engine::Node* child : node.getChildren()) children.push_back(describeNode(*child, visible));
    object["children"] = std::move(children);
    return object;
}
}   // namespace

std::string classNameOf(const engine::Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Strip the namespace of the class itself, not of template arguments.
    const auto templateStart = name.find('<');
    // Searching back from the first '<' turns a::Foo<b::Bar> into Foo<b::Bar>; a search from the
    // end would leave Bar>.
    const auto lastScope = name.rfind("::", templateStart == std::string::npos ? std::string::npos : templateStart);
    if (lastScope != std::string::npos) name = name.substr(lastScope + 2);
    return name;
}

nlohmann::ordered_json describeTree(engine::Node& root)
{
    const engine::Node* parent = root.getParent();
    return describeNode(root, parent ? isVisibleInTree(*parent) : true);
}

bool writeTreeDump(engine::Node& root, const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << describeTree(root).dump(1) << "\n";
    // Catches a file that did not open as well as a write that has already failed.
    if (!out) {
        engine::log("cannot write the tree dump %s", path.c_str());
        return false;
    }
    return true;
}

}   // namespace desktop
