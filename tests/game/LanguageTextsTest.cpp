// The game in English beside Chinese: screens read from their layouts, the tables' texts and the
// code's texts in the player's language, the settings screen's switch between the two, and what
// a missing or hostile catalogue leaves on screen.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/VqLanguageSetting.h"
#include "data/VqCodeTexts.h"
#include "data/VqResourcePaths.h"
#include "data/VqTexts.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "locale/MoFile.h"
#include "menu/VqSetUpUi.h"
#include "support/GameFixture.h"

namespace fs = std::filesystem;

namespace {

class LanguageTextsTest : public GameFixture {
protected:
    // Gives the text back when a label under `root` reads exactly so, and an empty string
    // otherwise, so a failed comparison prints the text that was looked for.
    std::string labelText(engine::Node* root, const std::string& text)
    {
        engine::Node* found = findNode(root, [&](engine::Node* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            return label && label->getString() == text;
        });
        return found ? text : std::string();
    }

    // A catalogue of our own for English, searched before the built one (in the test's scratch folder).
    void useCatalogue(std::vector<std::pair<std::string, std::string>> entries)
    {
        const fs::path root = fs::path(writableDirectory()) / "catalogue";
        fs::create_directories(root / "locale");
        // A gettext catalogue keeps its header under the empty message id, and the charset named
        // there tells a reader that the texts are UTF-8.
        entries.emplace_back("", "Content-Type: text/plain; charset=UTF-8\n");
        const std::vector<uint8_t> bytes = writeMoFile(entries);
        std::ofstream(root / "locale" / "en.mo", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // The built resources stay on the path in second place, so whatever the scratch folder
        // does not hold is still found there.
        engine::FileUtils::shared().setSearchPaths({root.string() + "/", OUTPOST_RESOURCES});
    }
};

TEST_F(LanguageTextsTest, TheSettingsScreenReadsInEitherLanguageAndItsSwitchNamesTheOther)
{
    engine::Layer* screen = runScreenUnderDialogs();
    VqSetUpUi* chinese = VqSetUpUi::getInstance();
    screen->addChild(chinese);
    expectCleanLayoutRead();
    EXPECT_EQ(labelText(chinese, "设置"), "设置");
    EXPECT_EQ(labelText(chinese, "English"), "English") << "the switch names the other language";

    ASSERT_NE(findButton(chinese, "onLanguageEvent"), nullptr);
    findButton(chinese, "onLanguageEvent")->activate();
    tick();
    EXPECT_EQ(VqLanguageSetting::current(), VqLanguage::English);
    EXPECT_EQ(engine::Label::defaultFontFile(), VqResourcePaths::kLatinFont);
    // The switch replaces the dialog, so the new one is searched for by type under the screen. The
    // old pointer serves only as an address to compare with, and nothing is read through it any
    // more.
    VqSetUpUi* english = dynamic_cast<VqSetUpUi*>(findNode(screen, [](engine::Node* n) { return dynamic_cast<VqSetUpUi*>(n); }));
    ASSERT_NE(english, nullptr) << "the dialog stays open";
    EXPECT_NE(english, chinese) << "read again in the new language";
    EXPECT_EQ(labelText(english, "Settings"), "Settings");
    EXPECT_EQ(labelText(english, "Music"), "Music");
    EXPECT_EQ(labelText(english, "中文"), "中文");
    EXPECT_EQ(labelText(english, "设置"), "") << "no Chinese title left";

    findButton(english, "onLanguageEvent")->activate();
    tick();
    EXPECT_EQ(VqLanguageSetting::current(), VqLanguage::Chinese);
    EXPECT_EQ(engine::Label::defaultFontFile(), VqResourcePaths::kTextFont);
    expectCleanLayoutRead();
}

TEST_F(LanguageTextsTest, TablesAndCodeSpeakThePlayersLanguage)
{
    const char steelworks[] = "\xb8\xd6\xcc\xfa\xb9\xa4\xb3\xa7";   // 钢铁工厂 in GB2312, as the record holds it
    VqTexts& texts = *VqTexts::shared();
    // The text goes in as the record's GB2312 bytes and comes back as UTF-8: 8 bytes in, 12 out
    // for these four characters. In English the catalogue's text for the same table, id and field
    // takes its place.
    EXPECT_EQ(texts.tableText("scene", 19001, "mName", steelworks), "钢铁工厂");
    EXPECT_EQ(texts.codeText(VqCodeTexts::kPercentNow), VqCodeTexts::kPercentNow);
    VqLanguageSetting::apply(VqLanguage::English);
    EXPECT_EQ(texts.tableText("scene", 19001, "mName", steelworks), "Steelworks");
    // What comes back is still the printf format, with %d for the number and %% for a percent
    // sign, so a caller has to format it.
    EXPECT_EQ(texts.codeText(VqCodeTexts::kPercentNow), "Now: %d%%");
    // Both English texts were found, as a lookup that fails leaves a line in the log.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(LanguageTextsTest, WithoutItsTextTheChineseShowsAndATranslationThatWouldMisreadItsArgumentsIsRefused)
{
    // The first translation adds a second %s and a %n to a text with one argument. In printf, %n
    // writes through a pointer argument, so formatting with it would use arguments that were not
    // given. The second translation keeps its single %d.
    useCatalogue({{"%s解锁可用", "Opens in %s %s %n"}, {std::string(VqCodeTexts::kPercentNow), "Now: %d%%"}});
    VqLanguageSetting::apply(VqLanguage::English);
    VqTexts& texts = *VqTexts::shared();
    EXPECT_EQ(texts.codeText(VqCodeTexts::kPercentNow), "Now: %d%%");
    // Refusal goes text by text: this one falls back to the Chinese, while the other entry of the
    // same catalogue is used above.
    EXPECT_EQ(texts.codeText(VqCodeTexts::kOpensInArea), VqCodeTexts::kOpensInArea) << "a %n the game never passes";
    EXPECT_EQ(texts.layoutText("ccb/vq_setup_ui.ccbi", "title", "设置"), "设置") << "a text this catalogue lacks";
    // Asks for the same text a second time, so that the count below can tell one report from one
    // per lookup.
    texts.layoutText("ccb/vq_setup_ui.ccbi", "title", "设置");
    std::size_t missing = 0;
    // The log names a text by the layout's bare file name and the member, without the folder or
    // the extension. Each matching line adds 1.
    for (const std::string& line : logLines()) missing += line.find("no en text for layout/vq_setup_ui/title") != std::string::npos;
    EXPECT_EQ(missing, 1u) << "said once, however often the screen is built";
}

}   // namespace
