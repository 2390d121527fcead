#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The text of a layout file as a tree, before any node is made: one node a line, its class name
// first, then key=value properties; a line indented deeper than the one above is its child.
// The format is described in content/layouts/README.md.
struct LayoutEntry {
    std::string className;
    std::vector<std::pair<std::string, std::string>> properties;   // in file order
    std::vector<LayoutEntry> children;
    int line = 0;

    const std::string* find(const std::string& key) const;
};

struct LayoutDocument {
    // A screen has a few dozen nodes a few levels deep; a file past these is refused, so that no
    // walk of the tree runs out of stack and no file asks for more nodes than a screen can hold.
    static constexpr std::size_t kMaxNodes = 10000;
    static constexpr std::size_t kMaxDepth = 64;
    static constexpr std::size_t kMaxProperties = 64;   // on one line

    LayoutEntry root;

    // Nothing, with one log line "layout PATH:LINE: fault", when the text is not a layout.
    static std::optional<LayoutDocument> parse(const std::string& text, const std::string& path);
};

}   // namespace engine
