// Where each part of the source tree may reach, read from the files themselves: one table of rules,
// each a folder, a line it must not hold and the boundary that line would cross.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct Boundary {
    const char* folder;      // below the source root, with everything under it
    const char* forbidden;   // a line matching this breaks the rule
    const char* rule;
    const char* example;     // a line the rule turns away
};

const char* const kIncludesBattle = R"(#\s*include\s*"battle/)";

const Boundary kBoundaries[] = {
    {"Classes", R"(#\s*include\s*[<"](SDL2/)?SDL)", "the game never includes SDL", "#include <SDL_mixer.h>"},
    {"engine", R"(\bVq[A-Z]\w*|\b[A-Z]+_LOCAL_INFO\b)", "the engine names no game class or record",
     "class Sprite; // as VqMap draws it"},
    {"engine", R"(\b(Classes|res|ccb|sound)/|\bdata/\w+_binary)", "the engine names no game content path",
     R"(load("ccb/home.ccbi");)"},
    {"Classes/menu", kIncludesBattle, "the menus know nothing of the battle", R"(#include "battle/VqMap.h")"},
    {"Classes/pregame", kIncludesBattle, "the screens before a fight know nothing of the battle",
     R"(#include "battle/VqMap.h")"},
    {"Classes/battle/rules", R"(#\s*include\s*"engine/(scene|actions|ui|input|render)/)",
     "the battle's rules run without scenes, actions, UI, input or drawing", R"(#include "engine/scene/Node.h")"},
};

TEST(SourceBoundaries, EveryRuleTurnsAwayItsExample)
{
    for (const Boundary& boundary : kBoundaries)
        EXPECT_TRUE(std::regex_search(boundary.example, std::regex(boundary.forbidden))) << boundary.rule;
}

TEST(SourceBoundaries, NoFileCrossesABoundary)
{
    const fs::path root = OUTPOST_SOURCE_DIR;
    ASSERT_TRUE(fs::is_directory(root / "Classes") && fs::is_directory(root / "engine")) << root;
    for (const Boundary& boundary : kBoundaries) {
        const std::regex forbidden(boundary.forbidden);
        // A folder not made yet holds nothing to break its rule.
        if (!fs::is_directory(root / boundary.folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / boundary.folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                if (std::regex_search(line, forbidden))
                    ADD_FAILURE() << fs::relative(entry.path(), root).string() << ":" << number << ": " << boundary.rule
                                  << ": " << line;
        }
    }
}

} // namespace
