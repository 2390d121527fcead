// The gallery's check that every text fits, over small trees as the game dumps them.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gallery/TextFit.h"

using nlohmann::json;

namespace {

// The box is the label's own rectangle and the ink is where its glyphs are drawn; they are
// separate so that a case can let text outgrow its label. Both are x, y, width, height. The member
// key is left out altogether when there is none.
json label(const std::string& text, std::vector<double> box, std::vector<double> ink, const char* member = nullptr)
{
    json node = {{"class", "Label"}, {"visible", true}, {"opacity", 255},           {"box", box},
                 {"textBox", ink},   {"text", text},    {"children", json::array()}};
    if (member) node["member"] = member;
    return node;
}

json node(const char* kind, std::vector<double> box, json children, const char* selector = nullptr)
{
    json n = {{"class", kind}, {"visible", true}, {"opacity", 255}, {"box", box}, {"children", children}};
    if (selector) n["selector"] = selector;
    return n;
}

// An 800 by 480 scene around one home screen, which sets the edges the off-screen case runs over.
json screen(json children)
{
    return node("Scene", {0, 0, 800, 480}, {node("VqHomeUi", {0, 0, 800, 480}, children)});
}

TEST(TextFit, ATextThatLeavesItsBoxItsFrameOrTheScreenIsNamedWithItsMemberAndText)
{
    struct Case {
        const char* what;
        json tree;
        std::string says;   // empty: fits
    };
    const json panel = node("Sprite", {200, 200, 400, 100}, json::array());
    // The hint spans x 150 to 650 over a panel that spans 200 to 600, so it sticks out on both
    // sides. The wrapped text starts at y 80 above a box that starts at 100. The "12" also crosses
    // the panel's edge, at 600, but must pass. So must a panel that belongs to no part of the
    // screen drawn after it, and a label at y -51 that its list has scrolled away.
    const std::vector<Case> cases = {
        {"inside its panel", screen({panel, label("Settings", {300, 240, 200, 20}, {300, 240, 200, 20})}), ""},
        {"wider than its panel",
         screen({panel, label("Tap anywhere on the battlefield", {150, 240, 500, 20}, {150, 240, 500, 20}, "pHint")}),
         "home (VqHomeUi) pHint: \"Tap anywhere on the battlefield\" overflows the frame it is drawn on, [200, 200, 400, 100]"},
        {"off the screen", screen({label("Pick your weapons", {-20, 190, 260, 18}, {-20, 190, 260, 18})}),
         "\"Pick your weapons\" runs off the screen: drawn at [-20, 190, 260, 18]"},
        {"wrapped taller than its box", screen({label("Two lines", {100, 100, 200, 20}, {100, 80, 200, 40})}),
         "\"Two lines\" overflows its box [100, 100, 200, 20]"},
        {"a number across a button's edge", screen({panel, label("12", {590, 290, 20, 20}, {590, 290, 20, 20})}), ""},
        {"a panel drawn under the screen before it",
         json::array({panel, screen({label("Wide words here", {150, 240, 500, 20}, {150, 240, 500, 20})})}), ""},
        {"scrolled out of its list",
         screen({node("TableView", {200, 100, 300, 200}, {label("Opens in Fallen City", {320, -51, 120, 18}, {320, -51, 120, 18})})}), ""},
    };
    for (const Case& c : cases) {
        // The case with two siblings is given as an array and needs a scene of its own as the
        // single root.
        const json tree = c.tree.is_array() ? node("Scene", {0, 0, 800, 480}, c.tree) : c.tree;
        const std::vector<std::string> faults = gallery::textFaults(tree, "home", "VqHomeUi", false);
        if (c.says.empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
        } else {
            // Exactly one fault, so a text that breaks one rule must not be reported under a
            // second as well.
            ASSERT_EQ(faults.size(), 1u) << c.what;
            EXPECT_NE(faults[0].find(c.says), std::string::npos) << c.what << ": " << faults[0];
        }
    }
}

// The same tree is judged twice and only the last argument differs, which turns the check for
// Chinese on.
TEST(TextFit, AnEnglishShotShowsNoChineseButOnTheLanguageSwitch)
{
    // The exemption hangs on the selector of the menu item, not on the label, which is its child
    // and carries no mark itself.
    const json tree = screen(
        {label("设置", {300, 300, 60, 30}, {300, 300, 60, 30}, "pTitle"),
         node("Menu", {0, 0, 800, 480},
              {node("MenuItemImage", {500, 340, 120, 40}, {label("中文", {540, 350, 40, 20}, {540, 350, 40, 20})}, "onLanguageEvent")})});
    EXPECT_TRUE(gallery::textFaults(tree, "settings", "VqSetUpUi", false).empty()) << "Chinese is the Chinese game's";
    const std::vector<std::string> faults = gallery::textFaults(tree, "settings", "VqSetUpUi", true);
    // One fault for two Chinese labels shows that the switch's own text was let through.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("pTitle: \"设置\" is Chinese in the English game"), std::string::npos) << faults[0];
}

}   // namespace
