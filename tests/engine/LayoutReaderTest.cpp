/*
 * Feeds layout text to the reader and the parser and checks the resulting nodes, the calls made to
 * their owner and the log lines. read() registers a loader for ProbeScreen, so the root it creates
 * acts as owner and journals the members offered to it and the final loaded call. Two kinds of
 * fault are kept apart: malformed text rejects the whole document, whereas a bad class or property
 * is logged with its line and the rest is still built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/LayoutDocument.h"
#include "engine/content/LayoutReader.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {

// A screen as the game writes them: binds two members with a kind check, resolves one handler and
// records the order of what the reader told it.
class ProbeScreen : public Layer, public LayoutMemberBinder, public LayoutHandlerResolver, public LayoutLoadedListener {
public:
    static ProbeScreen* create() { return autoreleased(new ProbeScreen()); }

    // The return value says whether the owner knows the name, not whether the node fitted. A node
    // of the wrong kind for pTitle still returns true and leaves the member null, while false
    // makes the reader log an unknown member.
    bool bindLayoutMember(Ref*, const std::string& name, Node* node) override
    {
        journal.push_back("member " + name);
        if (name == "pTitle") {
            title = dynamic_cast<Label*>(node);
            if (!title) journal.push_back("wrong kind " + name);
            return true;
        }
        if (name == "pStart") {
            start = dynamic_cast<MenuItem*>(node);
            return true;
        }
        return false;
    }
    MenuHandler resolveMenuHandler(Ref*, const std::string& name) override
    {
        // A null handler makes the reader log the name; the menu item is built all the same and
        // simply does nothing when activated.
        return name == "onStartEvent" ? menuHandler(&ProbeScreen::onStartEvent) : nullptr;
    }
    void onLayoutLoaded(Node*) override
    {
        // Records the members as they are at the time of the call, which shows whether binding was
        // finished before it.
        journal.push_back(std::string("loaded, title ") + (title ? "bound" : "null") + ", start " + (start ? "bound" : "null"));
    }
    void onStartEvent(Ref*) { journal.push_back("start pressed"); }

    std::vector<std::string> journal;
    // Counted references, so the bound nodes stay valid for the screen even if they are taken out
    // of the tree.
    Ptr<Label> title;
    Ptr<MenuItem> start;
};

class ProbeScreenLoader : public LayerLoader {
public:
    Node* createNode(const LayoutEntry&, LayoutReader&) override { return ProbeScreen::create(); }
};

const char* kScreen = R"(# the probe screen
ProbeScreen size=800,480
  Sprite pos=400,240 z=-1 tag=7 opacity=128 color=#ff8000
  Label member=pTitle text="开始 游戏" font=Arial fontSize=24 pos=400,420 anchor=0.5,0
  Menu
    MenuItemImage member=pStart handler=onStartEvent normal=missing.png pos=400,100
  Node member=pUnknown
)";

class LayoutReaderTest : public HeadlessFixture {
protected:
    Node* read(const std::string& text)
    {
        NodeLoaderLibrary* library = NodeLoaderLibrary::createWithDefaults();
        library->registerLoader("ProbeScreen", autoreleased(new ProbeScreenLoader()));
        // The second argument is a name for the log lines, which the tests expect as
        // "ccb/probe.ccbi:<line>". The layout itself comes from the text.
        return LayoutReader::create(library)->readFromText(text, "ccb/probe.ccbi");
    }
};

TEST_F(LayoutReaderTest, BuildsTheTreeWithItsProperties)
{
    // The cast gives null both for a failed read and for a root of another class, so one ASSERT
    // covers the two.
    auto* screen = dynamic_cast<ProbeScreen*>(read(kScreen));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getChildrenCount(), 4u);
    Node* sprite = screen->getChildByTag(7);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getZOrder(), -1);
    EXPECT_EQ(sprite->getOpacity(), 128);
    // The middle byte of #ff8000 is 0x80, which catches swapped colour channels.
    EXPECT_EQ(sprite->getColor().g, 0x80);
    EXPECT_EQ(screen->getChildren().front(), sprite) << "negative z sorts first";
    ASSERT_TRUE(screen->title);
    EXPECT_EQ(screen->title->getPosition().y, 420);
    EXPECT_EQ(screen->title->getAnchorPoint().y, 0);
    EXPECT_EQ(screen->title->getMemberName(), "pTitle");
}

TEST_F(LayoutReaderTest, OwnerGetsMembersAndHandlersThenOneLoadedCall)
{
    auto* screen = dynamic_cast<ProbeScreen*>(read(kScreen));
    ASSERT_NE(screen, nullptr);
    // Members arrive in file order and the loaded call comes last, once. The unknown member is
    // offered like the others.
    const std::vector<std::string> expected = {"member pTitle", "member pStart", "member pUnknown", "loaded, title bound, start bound"};
    EXPECT_EQ(screen->journal, expected);
    EXPECT_TRUE(logged("ccb/probe.ccbi:7: the owner has no member \"pUnknown\""));
    ASSERT_TRUE(screen->start);
    EXPECT_EQ(screen->start->getSelectorName(), "onStartEvent");
    screen->start->activate();
    // activate() runs the handler before it returns, so its entry is already the last in the
    // journal.
    EXPECT_EQ(screen->journal.back(), "start pressed");
}

TEST_F(LayoutReaderTest, WrongKindAndUnknownHandlerLeaveNullAndALine)
{
    auto* screen = dynamic_cast<ProbeScreen*>(read("ProbeScreen\n"
                                                   "  Sprite member=pTitle\n"
                                                   "  Menu\n"
                                                   "    MenuItemImage member=pStart handler=onNothing normal=x.png\n"));
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->title);
    // Entry 0 is "member pTitle"; the Sprite then fails the cast to Label, which adds this entry
    // straight after it.
    EXPECT_EQ(screen->journal[1], "wrong kind pTitle");
    EXPECT_TRUE(logged("ccb/probe.ccbi:4: the owner has no handler \"onNothing\""));
    ASSERT_TRUE(screen->start);
    screen->start->activate();   // no handler bound: nothing happens
    EXPECT_NE(screen->journal.back(), "start pressed");
}

TEST_F(LayoutReaderTest, ContentFaultsAreLoggedAndTheRestIsBuilt)
{
    struct Case {
        const char* text;
        const char* line;
        std::size_t children;
    };
    // In the first case only the Node remains, since Gizmo takes its child Sprite with it. In the
    // others the node is built and just the bad property is refused. 4294967296 is 2^32 and would
    // wrap to a valid opacity of 0 in 32 bits, 2147483648 is one more than a 32-bit int holds, and
    // 1e39 is beyond the range of a float.
    const Case cases[] = {
        {"ProbeScreen\n  Gizmo\n    Sprite\n  Node\n", "ccb/probe.ccbi:2: unknown class \"Gizmo\"; its subtree is skipped", 1},
        {"ProbeScreen\n  Node colour=#ffffff\n", "ccb/probe.ccbi:2: a Node has no property \"colour\"", 1},
        {"ProbeScreen\n  Node pos=12\n", "ccb/probe.ccbi:2: \"pos\" needs x,y within 100000, got \"12\"", 1},
        {"ProbeScreen\n  Node opacity=300\n", "ccb/probe.ccbi:2: \"opacity\" needs 0 to 255, got \"300\"", 1},
        // Numbers past their type or their sensible range: none wraps, none converts out of range.
        {"ProbeScreen\n  Node opacity=4294967296\n", "ccb/probe.ccbi:2: \"opacity\" needs 0 to 255, got \"4294967296\"", 1},
        {"ProbeScreen\n  Node z=2147483648\n", "ccb/probe.ccbi:2: \"z\" needs a whole number, got \"2147483648\"", 1},
        {"ProbeScreen\n  Node pos=1e39,0\n", "ccb/probe.ccbi:2: \"pos\" needs x,y within 100000, got \"1e39,0\"", 1},
        {"ProbeScreen\n  Node scale=nan\n", "ccb/probe.ccbi:2: \"scale\" needs a number or x,y within 1000, got \"nan\"", 1},
        {"ProbeScreen\n  Label text=T fontSize=8000\n", "ccb/probe.ccbi:2: \"fontSize\" needs a number from 1 to 256, got \"8000\"", 1},
        {"ProbeScreen\n  Label text=T dimensions=1e30,20\n", "ccb/probe.ccbi:2: \"dimensions\" needs w,h from 0 to 4096", 1},
        {"ProbeScreen\n  Sprite file=res/none.png\n", "ccb/probe.ccbi:2: picture \"res/none.png\" is missing", 1},
    };
    for (const Case& c : cases) {
        clearLog();
        Node* root = read(c.text);
        ASSERT_NE(root, nullptr) << c.text;
        EXPECT_EQ(root->getChildrenCount(), c.children) << c.text;
        EXPECT_TRUE(logged(c.line)) << c.text << (logLines().empty() ? "" : "\nlast line: " + logLines().back());
    }
    // With an unknown class at the root there is nothing left to build, so the result is null.
    EXPECT_EQ(read("Gizmo\n"), nullptr);
    EXPECT_TRUE(logged("ccb/probe.ccbi:1: unknown class \"Gizmo\""));
}

TEST_F(LayoutReaderTest, ParticleSystemsComeFromTheirPresetAndBindAsMembers)
{
    auto* screen = dynamic_cast<ProbeScreen*>(read("ProbeScreen\n"
                                                   "  ParticleSystem member=pSparkles preset=sparkle pos=690,216 visible=false\n"
                                                   "  ParticleSystem preset=fire\n"
                                                   "  ParticleSystem preset=smoke\n"));
    ASSERT_NE(screen, nullptr);
    // An unknown preset drops the whole node, unlike a bad property, which leaves its node in
    // place.
    ASSERT_EQ(screen->getChildrenCount(), 2u) << "an unknown preset makes nothing";
    auto* sparkles = dynamic_cast<ParticleSparkle*>(screen->getChildren()[0]);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_EQ(sparkles->getPosition(), Vec2(690, 216));
    EXPECT_FALSE(sparkles->isVisible());
    // The name stays on the node even though ProbeScreen returns false for it and binds nothing.
    EXPECT_EQ(sparkles->getMemberName(), "pSparkles");
    EXPECT_NE(std::find(screen->journal.begin(), screen->journal.end(), "member pSparkles"), screen->journal.end());
    EXPECT_NE(dynamic_cast<ParticleFire*>(screen->getChildren()[1]), nullptr);
    EXPECT_TRUE(logged("ccb/probe.ccbi:4: a ParticleSystem needs preset=fire or preset=sparkle"));
}

TEST_F(LayoutReaderTest, MalformedTextIsRejectedWithItsLine)
{
    // Files that would build a tree too deep to walk, or too large for a screen.
    std::string deep, many = "Node\n", wide = "Node";
    for (int level = 0; level <= 64; ++level) deep += std::string(std::size_t(level), ' ') + "Node\n";
    for (int node = 0; node < 10000; ++node) many += " Node\n";
    for (int key = 0; key <= 64; ++key) wide += " k" + std::to_string(key) + "=1";
    struct Case {
        std::string text;
        const char* line;
    };
    // The number after "probe:" is the line where parsing gave up, counted from 1; a text without
    // any node reports 0.
    const Case cases[] = {
        {deep, "probe:65: nodes nested deeper than 64 levels"},
        {many, "probe:10001: more than 10000 nodes"},
        {wide, "probe:1: more than 64 properties"},
        {"", "probe:0: no node in the file"},
        {"  Node\n", "probe:1: the first node must not be indented"},
        {"Node\nNode\n", "probe:2: a layout has one root node"},
        {"Node\n\tNode\n", "probe:2: indent with spaces, not tabs"},
        {"Node\n  Label text=\"open\n", "probe:2: unterminated quoted value of \"text\""},
        {"Node pos=1,2 pos=3,4\n", "probe:1: \"pos\" given twice"},
        {"Node =3\n", "probe:1: expected key=value"},
        {"=Node\n", "probe:1: expected a class name"},
    };
    for (const Case& c : cases) {
        clearLog();
        // Calls the parser without a loader library, so only the form of the text matters here.
        // The message shows just the first 80 characters because some cases are thousands of lines
        // long.
        EXPECT_FALSE(LayoutDocument::parse(c.text, "probe")) << c.text.substr(0, 80);
        EXPECT_TRUE(logged(c.line)) << c.text.substr(0, 80) << (logLines().empty() ? "" : "\nlast line: " + logLines().back());
    }
}

TEST_F(LayoutReaderTest, QuotedValuesKeepSpacesEscapesAndChinese)
{
    // After the C++ escapes the parser sees a backslash followed by a quote or an n, and must turn
    // these into a quote and a line break itself. The # stands outside the quotes, so it starts a
    // comment and "note" does not become a property.
    auto document = LayoutDocument::parse("Label text=\"每日 \\\"签到\\\"\\n第二行\" font=Arial # note\n", "probe");
    ASSERT_TRUE(document);
    ASSERT_NE(document->root.find("text"), nullptr);
    EXPECT_EQ(*document->root.find("text"), "每日 \"签到\"\n第二行");
    EXPECT_EQ(*document->root.find("font"), "Arial");
    EXPECT_EQ(document->root.find("note"), nullptr);
}

TEST_F(LayoutReaderTest, TruncatedAndMutatedLayoutsNeverCrash)
{
    const std::string good = kScreen;
    // Cutting at every third byte also ends texts inside quoted values, keys and the multi-byte
    // Chinese characters.
    for (std::size_t length = 0; length <= good.size(); length += 3) read(good.substr(0, length));
    const char noise[] = {'"', ' ', '=', '\t', '\n', '#', char(0xe5)};
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string mutated = good;
        // Every byte is overwritten once, with the noise byte chosen by its position: byte 8 gets
        // noise[8 % 7] = noise[1], a space. The choice is fixed, so a crash can be repeated. 0xe5
        // begins a three-byte UTF-8 character and so leaves broken text behind.
        mutated[at] = noise[at % sizeof noise];
        read(mutated);
    }
    // The results of read() are ignored, as null is a valid answer to damaged text; getting here
    // without a crash is the whole check.
    SUCCEED();
}

}   // namespace
