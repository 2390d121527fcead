// What every menu screen does the same way: a new screen per call, members bound by name and
// kind, and a usable screen even when its layout is damaged or missing.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu/VqCopyUi.h"
#include "data/VqDBManager.h"
#include "menu/VqGateUi.h"
#include "menu/VqGuideUi.h"
#include "menu/VqHomeUi.h"
#include "app/VqMainUi.h"
#include "menu/VqMapUi.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

namespace {

struct ScreenKind {
    const char* name;
    std::function<engine::Node*()> make;
};

const std::vector<ScreenKind>& screenKinds()
{
    static const std::vector<ScreenKind> kinds = {
        {"home", [] { return VqHomeUi::getInstance(); }},
        {"world map", [] { return VqMapUi::getInstance(); }},
        {"carousel",
         [] {
             VqCopyUi* carousel = VqCopyUi::getInstance();
             // The carousel and the gates are given a map or copy id before they are handed out,
             // so the tests can treat them like the two screens that need none.
             carousel->setMapId(19003);
             return carousel;
         }},
        {"gates",
         [] {
             VqGateUi* gates = VqGateUi::getInstance();
             gates->setCopyId(19101);
             return gates;
         }},
    };
    return kinds;
}

class ScreenPatternTest : public GameFixture {
protected:
    ScreenPatternTest()
    {
        VqDBManager::sharedDBManager();   // the tables are in before any path changes
        // The root is put into a running scene before a test body starts, because two of the tests
        // show screens through it with runWithNode or pushNode.
        root = VqMainUi::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(root);
        runScene(scene);
    }

    static std::string fixture(const std::string& name)
    {
        // A fixture that cannot be opened gives an empty string and no error here, so a wrong name
        // shows up later, when the reader finds no layout in the text.
        std::ifstream in(std::string(OUTPOST_FIXTURES) + "/screens/" + name);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    VqMainUi* root = nullptr;
};

TEST_F(ScreenPatternTest, EveryCallBuildsANewScreenFromItsLayout)
{
    for (const ScreenKind& kind : screenKinds()) {
        // Both screens are held at the same time, so the comparison of addresses means something:
        // were the first one freed early, the second could be given the same memory.
        engine::Ptr<engine::Node> first = kind.make();
        engine::Ptr<engine::Node> second = kind.make();
        ASSERT_NE(first.get(), nullptr) << kind.name;
        EXPECT_NE(first.get(), second.get()) << kind.name;
        EXPECT_GT(first->getChildrenCount(), 0u) << kind.name << " was not read from its layout";
        EXPECT_EQ(first->getChildrenCount(), second->getChildrenCount()) << kind.name;
    }
    EXPECT_TRUE(assertions().empty()) << "every member of the shipped layouts has its kind";
}

TEST_F(ScreenPatternTest, AMemberOfTheWrongKindStaysEmptyAndTheScreenGoesOn)
{
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createWithDefaults();
    library->registerLoader("VqHomeUi", VqHomeUiLoader::loader());
    // The layout is read through a library with its own VqHomeUi loader, so the text of the
    // fixture can stand in for the shipped layout without touching the search paths.
    engine::Ptr<engine::LayoutReader> reader = engine::LayoutReader::create(library);
    auto* home = dynamic_cast<VqHomeUi*>(reader->readFromText(fixture("home_wrong_kinds.layout"), "home_wrong_kinds.layout"));
    ASSERT_NE(home, nullptr);

    std::vector<std::string> refused;
    for (const engine::AssertionRecord& record : assertions()) {
        EXPECT_EQ(record.source, "Classes/menu/VqHomeUi");
        EXPECT_EQ(record.operation, "bindLayoutMember");
        EXPECT_GT(record.line, 0);
        refused.push_back(record.message);
    }
    // Exactly two members are refused, and in this order: pStartButton first, then pSignSprite.
    // The index checks below rely on that order.
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_NE(refused[0].find("pStartButton"), std::string::npos);
    EXPECT_NE(refused[1].find("pSignSprite"), std::string::npos);

    home->setContainer(root);
    root->runWithNode(home);   // the enter step restarts the reminder and enables the buttons
    // The handler is called directly with a null sender, since the start button was refused and
    // there is nothing to tap. The 70 frames that follow are enough for the show to end on the
    // world map.
    home->onStartEvent(nullptr);
    tick(70);
    EXPECT_NE(dynamic_cast<VqMapUi*>(root->getCurrentNode()), nullptr) << "the show runs without its start button";
}

TEST_F(ScreenPatternTest, AMissingLayoutStillGivesAScreenThatCanBeShownAndLeft)
{
    engine::FileUtils::shared().setSearchPaths({writableDirectory()});   // no "ccb/" here
    for (const ScreenKind& kind : screenKinds()) {
        // The log is emptied for each kind, so a "ccb/" line left by the previous screen cannot
        // satisfy the check for this one.
        clearLog();
        engine::Node* screen = kind.make();
        ASSERT_NE(screen, nullptr) << kind.name;
        EXPECT_TRUE(logged("ccb/")) << kind.name << ": the missing file is named in the log";
        // Pushing, running a few frames and popping takes the screen through being shown and being
        // left. There is no expectation after this: the test passes if none of these steps fails
        // on a screen without its members.
        root->pushNode(screen);
        tick(5);
        root->popNode();
        tick();
    }
}

}   // namespace
