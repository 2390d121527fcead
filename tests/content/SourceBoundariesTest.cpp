// Where each part of the source tree may reach, read from the files themselves: one table of rules
// on what a folder's lines name, and one on where its includes lead. An include is followed to the
// file it means (beside the including file, then under Classes/, then under the source root), so a
// path written with "../" meets the same rule as one written from the top.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = OUTPOST_SOURCE_DIR;

struct LineRule {
    const char* folder;      // below the source root, with everything under it
    const char* forbidden;   // a line matching this breaks the rule
    const char* rule;
    const char* example;   // a line the rule turns away
};

const LineRule kLineRules[] = {
    {"Classes", R"(#\s*include\s*[<"](SDL2/)?SDL)", "the game never includes SDL", "#include <SDL_mixer.h>"},
    {"engine", R"(\bVq[A-Z]\w*|\b[A-Z]+_LOCAL_INFO\b)", "the engine names no game class or record", "class Sprite; // as VqMap draws it"},
    {"engine", R"(\b(Classes|res|ccb|sound)/|\bdata/\w+_binary)", "the engine names no game content path", R"(load("ccb/home.ccbi");)"},
};

struct IncludeRule {
    const char* folder;                     // below the source root, with everything under it
    std::vector<const char*> unreachable;   // folders or files below the source root its includes may not lead to
    const char* rule;
    const char* example;   // an include, written in a file of `folder`, that the rule turns away
};

const IncludeRule kIncludeRules[] = {
    {"engine",
     {"Classes", "desktop", "tools", "android"},
     "the engine knows nothing of the game or its hosts",
     R"(#include "../Classes/data/VqRecords.h")"},
    {"Classes",
     {"desktop", "tools", "android", "tests"},
     "the game knows nothing of its hosts and tools",
     R"(#include "../desktop/Finger.h")"},
    {"Classes/data",
     {"Classes/app", "Classes/ui", "Classes/menu", "Classes/pregame", "Classes/battle"},
     "the tables and their records sit below every screen and the fight",
     R"(#include "ui/VqCreate.h")"},
    {"Classes/profile",
     {"Classes/app", "Classes/ui", "Classes/menu", "Classes/pregame", "Classes/battle"},
     "the profile and its save file sit below every screen and the fight",
     R"(#include "../app/VqSceneFlow.h")"},
    {"Classes/ui",
     {"Classes/app", "Classes/menu", "Classes/pregame", "Classes/battle"},
     "the screens' helpers serve every screen and know none of them",
     R"(#include "menu/VqHomeUi.h")"},
    {"Classes/menu", {"Classes/battle"}, "the menus know nothing of the battle", R"(#include "../battle/VqMap.h")"},
    {"Classes/pregame", {"Classes/battle"}, "the screens before a fight know nothing of the battle", R"(#include "battle/VqMap.h")"},
    {"Classes/battle/actors",
     {"Classes/battle/VqGameScene.h"},
     "the actors reach the fight through VqBattleField, never the scene itself: the battle's includes form no circle",
     R"(#include "../VqGameScene.h")"},
    {"Classes/battle/fx",
     {"Classes/battle/VqGameScene.h"},
     "the effects reach the fight through VqBattleField",
     R"(#include "battle/VqGameScene.h")"},
    {"Classes/battle/parts",
     {"Classes/battle/VqGameScene.h", "engine/scene", "engine/actions", "engine/ui", "engine/input", "engine/render"},
     "the scene's parts are plain state that the scene shows: no scene, node, action, UI, input or drawing",
     R"(#include "engine/scene/Sprite.h")"},
    {"Classes/battle/rules",
     {"engine/scene", "engine/actions", "engine/ui", "engine/input", "engine/render"},
     "the battle's rules run without scenes, actions, UI, input or drawing",
     R"(#include "engine/scene/Node.h")"},
};

// The file a quoted include in `from` means, relative to the source root; empty when the line is
// not a quoted include. A file not found is taken as written from the top of the game's tree.
std::string includedFile(const std::string& line, const fs::path& from)
{
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::smatch match;
    if (!std::regex_search(line, match, include)) return "";
    const fs::path written = match[1].str();
    for (const fs::path& base : {from.parent_path(), kRoot / "Classes", kRoot}) {
        const fs::path candidate = (base / written).lexically_normal();
        if (fs::exists(candidate)) return candidate.lexically_relative(kRoot).generic_string();
    }
    return (fs::path("Classes") / written).lexically_normal().generic_string();
}

// Whether `file` is `place` or lies under it.
bool leadsInto(const std::string& file, const char* place)
{
    const std::string prefix = std::string(place) + "/";
    return file == place || file.compare(0, prefix.size(), prefix) == 0;
}

std::string brokenBy(const IncludeRule& rule, const std::string& line, const fs::path& from)
{
    const std::string file = includedFile(line, from);
    for (const char* folder : rule.unreachable)
        if (!file.empty() && leadsInto(file, folder)) return file;
    return "";
}

// Every line of every file under a rule's folder, which must exist: a rule on a folder that was
// renamed or moved would hold nothing.
template <class Check>
void forEachLine(const char* folder, Check check)
{
    const fs::path top = kRoot / folder;
    ASSERT_TRUE(fs::is_directory(top)) << folder << " is gone: its rule checks nothing; move the rule with the folder";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) check(entry.path(), number, line);
    }
}

TEST(SourceBoundaries, EveryRuleTurnsAwayItsExample)
{
    for (const LineRule& rule : kLineRules) EXPECT_TRUE(std::regex_search(rule.example, std::regex(rule.forbidden))) << rule.rule;
    for (const IncludeRule& rule : kIncludeRules)
        EXPECT_NE(brokenBy(rule, rule.example, kRoot / rule.folder / "Example.cpp"), "") << rule.rule;
}

TEST(SourceBoundaries, AnIncludeIsFollowedToTheFileItMeans)
{
    const fs::path menuFile = kRoot / "Classes/menu/VqHomeUi.cpp";
    EXPECT_EQ(includedFile(R"(#include "../battle/VqMap.h")", menuFile), "Classes/battle/VqMap.h");
    EXPECT_EQ(includedFile(R"(#include "battle/VqMap.h")", menuFile), "Classes/battle/VqMap.h");
    EXPECT_EQ(includedFile(R"(  #  include "engine/scene/Node.h")", menuFile), "engine/scene/Node.h");
    EXPECT_EQ(includedFile(R"(#include "VqHomeUi.h")", menuFile), "Classes/menu/VqHomeUi.h");
    EXPECT_EQ(includedFile("#include <vector>", menuFile), "");
    EXPECT_EQ(includedFile(R"(// #include "battle/VqMap.h" is not written here)", menuFile), "");
}

TEST(SourceBoundaries, NoFileCrossesABoundary)
{
    ASSERT_TRUE(fs::is_directory(kRoot / "Classes") && fs::is_directory(kRoot / "engine")) << kRoot;
    for (const LineRule& rule : kLineRules) {
        const std::regex forbidden(rule.forbidden);
        forEachLine(rule.folder, [&](const fs::path& file, int number, const std::string& line) {
            if (std::regex_search(line, forbidden))
                ADD_FAILURE() << fs::relative(file, kRoot).string() << ":" << number << ": " << rule.rule << ": " << line;
        });
    }
    for (const IncludeRule& rule : kIncludeRules)
        forEachLine(rule.folder, [&](const fs::path& file, int number, const std::string& line) {
            const std::string reached = brokenBy(rule, line, file);
            if (!reached.empty())
                ADD_FAILURE() << fs::relative(file, kRoot).string() << ":" << number << ": " << rule.rule << ": " << line << " (" << reached
                              << ")";
        });
}

}   // namespace
