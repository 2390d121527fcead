// The pictures with words, drawn once a language: the English ones below lang/en/ of the built
// resources, where the game looks first in English; a picture without words is shared.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/VqLanguageSetting.h"
#include "data/VqResourcePaths.h"
#include "engine/platform/FileUtils.h"
#include "support/GameFixture.h"
#include "support/HostProcess.h"

namespace fs = std::filesystem;

namespace {

class LanguagePicturesTest : public GameFixture {};

TEST_F(LanguagePicturesTest, APictureWithWordsHasAnEnglishTwinThatEnglishFindsFirst)
{
    const fs::path root = OUTPOST_RESOURCES;
    for (const char* worded : {"res/ui/button/start.png", VqResourcePaths::kWinTitle, VqResourcePaths::kNoGoldTip}) {
        const fs::path english = root / "lang" / "en" / worded;
        ASSERT_TRUE(fs::exists(english)) << worded;
        EXPECT_NE(host_process::readFile(english), host_process::readFile(root / worded)) << worded << " says the same in both";
    }
    for (const char* plain : {"res/map/tiles.png", VqResourcePaths::kMuzzleFlash})
        EXPECT_FALSE(fs::exists(root / "lang" / "en" / plain)) << plain << " has no words to translate";

    engine::FileUtils& files = engine::FileUtils::shared();
    VqLanguageSetting::apply(VqLanguage::English);
    EXPECT_EQ(files.fullPathForFilename("res/ui/button/start.png"), (root / "lang/en/res/ui/button/start.png").string());
    EXPECT_EQ(files.fullPathForFilename("res/map/tiles.png"), (root / "res/map/tiles.png").string());
    VqLanguageSetting::apply(VqLanguage::Chinese);
    EXPECT_EQ(files.fullPathForFilename("res/ui/button/start.png"), (root / "res/ui/button/start.png").string());
}

}   // namespace
