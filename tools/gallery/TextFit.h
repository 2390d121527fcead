#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Whether every text of a screen fits, read from its tree dump (`--dump-tree`). A visible label's
// drawn text (its "textBox") must lie on the 800 x 480 screen, inside its own box, and inside its
// frame: the smallest visible picture or panel drawn before it that holds the text's centre. In an
// English shot no label may show a Chinese character, except on the language switch, which names
// the other language in its own script. One line a fault: the shot, the screen, the member (or
// the nearest member above it) and the text.
namespace gallery {

std::vector<std::string> textFaults(const nlohmann::json& tree, const std::string& shot, const std::string& screen, bool english);

}   // namespace gallery
