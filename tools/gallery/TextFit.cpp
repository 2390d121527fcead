#include "gallery/TextFit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace gallery {

namespace {

constexpr double kScreenWidth = 800, kScreenHeight = 480;
constexpr double kSlack = 1.5;   // the rasteriser's rounding: half a pixel each side and a little more
constexpr const char* kLanguageSwitch = "onLanguageEvent";

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    static Box of(const nlohmann::json& value)
    {
        if (!value.is_array() || value.size() != 4) return {};
        return {value[0].get<double>(), value[1].get<double>(), value[2].get<double>(), value[3].get<double>()};
    }
    bool empty() const { return w <= 0 || h <= 0; }
    bool holds(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
    bool covers(const Box& inner) const
    {
        return inner.x >= x - kSlack && inner.y >= y - kSlack && inner.x + inner.w <= x + w + kSlack && inner.y + inner.h <= y + h + kSlack;
    }
    bool isScreen() const { return w >= kScreenWidth && h >= kScreenHeight; }
    std::string text() const
    {
        std::ostringstream out;
        out << "[" << std::lround(x) << ", " << std::lround(y) << ", " << std::lround(w) << ", " << std::lround(h) << "]";
        return out.str();
    }
};

// Chinese ideographs and the full-width punctuation that goes with them.
bool hasChinese(const std::string& text)
{
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
        if (a == 0xe3 && b >= 0x80) return true;                  // U+3000 - U+3FFF: punctuation, kana
        if (a >= 0xe4 && a <= 0xe9) return true;                  // U+4000 - U+9FFF: ideographs
        if (a == 0xef && (b == 0xbc || b == 0xbd)) return true;   // U+FF00 - U+FF7F: full-width forms
    }
    return false;
}

// A number may sit across a picture's edge, as a badge on a button does; words must not.
bool hasWords(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 0x80 || std::isalpha(u);
    });
}

// A walk of the tree in drawing order: the frames drawn so far, the member names above.
class Walk {
public:
    Walk(const std::string& shot, const std::string& screen, bool english) : m_shot(shot), m_screen(screen), m_english(english) {}

    void visit(const nlohmann::json& node, std::vector<std::string>& members, bool onSwitch, const Box* clip = nullptr)
    {
        if (!node.is_object()) return;
        const bool visible = node.value("visible", false) && node.value("opacity", 255) > 0;
        const std::string kind = node.value("class", "");
        const bool pushed = node.contains("member");
        if (pushed) members.push_back(node["member"].get<std::string>());
        onSwitch = onSwitch || node.value("selector", "") == kLanguageSwitch;
        if (visible && node.contains("textBox") && !node.value("text", "").empty())
            check(node, members, onSwitch, clip);
        else if (visible && kind != "Menu" && kind != "Scene" && kind != "Node")
            frames.push_back(Box::of(node["box"]));
        // A screen or dialog of the game is drawn over what came before it: its texts sit on its
        // own pictures, not on those of the screen beneath.
        const bool ownScope = kind.rfind("Vq", 0) == 0;
        std::vector<Box> outer;
        if (ownScope) outer.swap(frames);
        // A scrolling list shows only what lies inside its box.
        const Box view = Box::of(node["box"]);
        if (kind == "TableView" || kind == "ScrollView") clip = &view;
        for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) visit(child, members, onSwitch, clip);
        if (ownScope) frames.swap(outer);
        if (pushed) members.pop_back();
    }

    std::vector<std::string> faults;

private:
    void check(const nlohmann::json& node, const std::vector<std::string>& members, bool onSwitch, const Box* clip)
    {
        const Box ink = Box::of(node["textBox"]), own = Box::of(node["box"]);
        const std::string text = node["text"].get<std::string>();
        if (ink.empty() || (clip && !clip->covers(ink))) return;   // scrolled out of its list, or on its way
        const Box screen{0, 0, kScreenWidth, kScreenHeight};
        if (!screen.covers(ink))
            fault(members, text, "runs off the screen: drawn at " + ink.text());
        else if (!own.covers(ink))
            fault(members, text, "overflows its box " + own.text() + ": drawn at " + ink.text());
        else if (const Box* frame = hasWords(text) ? frameOf(ink) : nullptr; frame && !frame->covers(ink))
            fault(members, text, "overflows the frame it is drawn on, " + frame->text() + ": drawn at " + ink.text());
        if (m_english && !onSwitch && hasChinese(text)) fault(members, text, "is Chinese in the English game");
    }

    // The smallest frame drawn before the text that holds the text's centre; none when only the
    // screen holds it.
    const Box* frameOf(const Box& ink) const
    {
        const Box* best = nullptr;
        for (const Box& frame : frames) {
            if (frame.empty() || frame.isScreen() || !frame.holds(ink.x + ink.w / 2, ink.y + ink.h / 2)) continue;
            if (!best || frame.w * frame.h < best->w * best->h) best = &frame;
        }
        return best;
    }

    void fault(const std::vector<std::string>& members, const std::string& text, const std::string& what)
    {
        std::string where = m_shot + " (" + m_screen + ")";
        if (!members.empty()) where += " " + members.back();
        faults.push_back(where + ": \"" + text + "\" " + what);
    }

    std::string m_shot, m_screen;
    bool m_english;
    std::vector<Box> frames;
};

}   // namespace

std::vector<std::string> textFaults(const nlohmann::json& tree, const std::string& shot, const std::string& screen, bool english)
{
    Walk walk(shot, screen, english);
    std::vector<std::string> members;
    walk.visit(tree, members, false);
    return walk.faults;
}

}   // namespace gallery
