// The translations' catalogues: their source form as translators' tools write it, the compiled
// form the game reads (and gettext's own tools read back), the check of the content build that
// holds every catalogue to the game's texts, and the update that brings one up to them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentSteps.h"
#include "data/VqCodeTexts.h"
#include "engine/content/MessageCatalog.h"
#include "locale/LocaleCatalogs.h"
#include "locale/MoFile.h"
#include "locale/PoFile.h"
#include "locale/SourceTexts.h"
#include "support/HostProcess.h"

namespace fs = std::filesystem;

namespace {

// Follows translations from the texts of a content tree to the catalogue the game loads.
// collectSourceTexts and readLocaleCatalogs read the fixture tree and append what is wrong to a
// shared list of faults; checkCatalog and updatedCatalog then set a catalogue against the texts,
// and buildLocale does the job as a build step. The cases on PoFile and writeMoFile need no tree,
// as they work on text and bytes in memory. Entries are found by their context where they have
// one, and by their source text otherwise.
const fs::path kFixture = OUTPOST_FIXTURES "/locale/content";

// For texts that must parse. A refusal is recorded as a failure and an empty PoFile comes back, so
// the caller never reads an optional that holds nothing.
PoFile parsed(const std::string& text)
{
    std::string error;
    std::optional<PoFile> po = PoFile::parse(text, "test.po", error);
    EXPECT_TRUE(po) << error;
    return po.value_or(PoFile());
}

// True when at least one line contains the part. It says nothing about the other lines or their
// order, so a list with further faults in it still passes.
bool mentions(const std::vector<std::string>& lines, const std::string& part)
{
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

TEST(PoFileTest, ATranslatorsFileReadsWithItsKeysFlagsAndCommentsAndWritesBackTheSame)
{
    // The block with the empty msgid is the header. It goes to po.header and is not counted, so
    // these three msgid blocks give two entries.
    const PoFile po = parsed("# English\n"
                             "msgid \"\"\n"
                             "msgstr \"\"\n"
                             "\"Language: en\\n\"\n"
                             "\n"
                             "#. content/layouts/vq_home_ui.layout:8\n"
                             "#, fuzzy\n"
                             "#| msgid \"守住阵地\"\n"
                             "msgctxt \"layout/vq_home_ui/tagline\"\n"
                             "msgid \"守住最后的\"\n"
                             "\"阵地\"\n"
                             "msgstr \"Hold the \\\"last\\\" line\"\n"
                             "\n"
                             "msgid \"%d 枚\"\n"
                             "msgid_plural \"%d 枚\"\n"
                             "msgstr[0] \"%d nuke\"\n"
                             "msgstr[1] \"%d nukes\"\n");
    EXPECT_EQ(po.header, "Language: en\n");
    ASSERT_EQ(po.entries.size(), 2u);
    const PoEntry& keyed = po.entries[0];
    EXPECT_EQ(keyed.context, "layout/vq_home_ui/tagline");
    EXPECT_EQ(keyed.source, "守住最后的阵地") << "continuation lines join";
    EXPECT_EQ(keyed.translation, "Hold the \"last\" line");
    EXPECT_TRUE(keyed.fuzzy);
    EXPECT_EQ(keyed.previousSource, "守住阵地");
    EXPECT_EQ(keyed.comments, std::vector<std::string>{"content/layouts/vq_home_ui.layout:8"});
    // The compiled key is the context, the byte 4 and the source, which is how gettext joins them.
    // The hex escape ends after 04 because the character that follows is no hex digit.
    EXPECT_EQ(keyed.compiledKey(), "layout/vq_home_ui/tagline\x04守住最后的阵地");
    EXPECT_EQ(po.entries[1].translation, "%d nuke") << "a plural keeps its first form";

    // The written form is compared with itself after one more reading, not with the text above:
    // joined continuation lines and the dropped second plural form mean that it need not match
    // that text byte for byte.
    const PoFile again = parsed(po.format());
    EXPECT_EQ(again.format(), po.format());
    EXPECT_EQ(again.headerNotes, std::vector<std::string>{"English"});
    EXPECT_EQ(again.entries[0].translation, keyed.translation);
}

TEST(PoFileTest, AFileThatIsNoCatalogueIsOneLineNamingItsLine)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"msgid \"a\"\nmsgstr \"b\n", "test.po:2: the string is not closed"},
        {"msgid \"a\"\n", "test.po:1: an entry needs a msgid and a msgstr"},
        {"msgstr \"b\"\n", "test.po:1: a msgstr with no msgid before it"},
        {"\"stray\"\n", "test.po:1: a string with no keyword before it"},
        {"msgid \"a\\q\"\nmsgstr \"\"\n", "test.po:1: an escape this catalogue does not use"},
        {"msgctxt \"k\"\nmsgid \"a\"\nmsgstr \"x\"\n\nmsgctxt \"k\"\nmsgid \"b\"\nmsgstr \"y\"\n", "test.po:7: the entry is there twice"},
        {"msgctxt \"k\\n\"\n\"j\"\nmsgid \"a\"\nmsgstr \"x\"\nmsgctxt \"k\\nj\"\nmsgid \"b\"\nmsgstr \"y\"\n",
         "test.po:7: the entry is there twice (msgctxt \"k\\nj\")"},
        {"msgid a\nmsgstr \"\"\n", "test.po:1: a quoted string is missing"},
        {"msgid \"a\" x\nmsgstr \"\"\n", "test.po:1: something follows the closing quote"},
        {"msgcontext \"k\"\n", "test.po:1: not a catalogue line"},
    };
    for (const auto& [text, says] : cases) {
        std::string error;
        EXPECT_FALSE(PoFile::parse(text, "test.po", error)) << text;
        EXPECT_NE(error.find(says), std::string::npos) << error;
        // An error has to stay on one line even when it quotes a key with a line break in it, so
        // the break must be written out as an escape.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(MoFileTest, TheCompiledFormReadsBackInTheGameAndInGettextsOwnTools)
{
    // The pairs stand in descending order of their keys, with the empty key of the header last.
    // The first key has a context before the byte 4 and is looked up by that context alone; the
    // second has none and is looked up by its source.
    const std::vector<uint8_t> bytes = writeMoFile({{"layout/vq_home_ui/tagline\x04守住最后的阵地", "Hold the last line"},
                                                    {"%s解锁可用", "Opens in %s"},
                                                    {"", "Language: en\nContent-Type: text/plain; charset=UTF-8\n"}});
    const auto catalog = engine::MessageCatalog::parse(bytes, "en.mo");
    ASSERT_TRUE(catalog);
    ASSERT_NE(catalog->byKey("layout/vq_home_ui/tagline"), nullptr);
    EXPECT_EQ(*catalog->byKey("layout/vq_home_ui/tagline"), "Hold the last line");
    ASSERT_NE(catalog->bySource("%s解锁可用"), nullptr);
    EXPECT_EQ(*catalog->bySource("%s解锁可用"), "Opens in %s");

    // The skip leaves the test here, after the game's own reader has been checked. Only the way
    // back through msgunfmt depends on the installed tool.
    if (std::system("command -v msgunfmt >/dev/null 2>&1") != 0) GTEST_SKIP() << "gettext's msgunfmt is not installed";
    const fs::path dir = host_process::scratchDirectory();
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before msgunfmt opens it.
    std::ofstream(dir / "en.mo", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_EQ(std::system(("msgunfmt -o " + (dir / "back.po").string() + " " + (dir / "en.mo").string()).c_str()), 0);
    const PoFile back = parsed(host_process::readFile(dir / "back.po"));
    ASSERT_NE(back.find(std::string("layout/vq_home_ui/tagline"), "守住最后的阵地"), nullptr);
    EXPECT_EQ(back.find(std::nullopt, "%s解锁可用")->translation, "Opens in %s");
}

TEST(LocaleCheckTest, EveryTextNeedsItsTranslationAndEveryKeyAText)
{
    // The list is handed to both readers below and they add to it. The faults of the tree itself
    // stay apart from those checkCatalog returns.
    std::vector<std::string> faults;
    const std::vector<SourceText> texts = collectSourceTexts(kFixture, faults);
    EXPECT_TRUE(mentions(faults, "vq_tiny_ui.layout:8: the label \"没有键\" needs a key=NAME")) << faults.size();
    EXPECT_TRUE(mentions(faults, "vq_tiny_ui.layout:9: the key \"switch\" names another text earlier in the layout"));
    EXPECT_FALSE(mentions(faults, "100")) << "a number needs no translation";
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().context, "layout/vq_tiny_ui/title");
    EXPECT_EQ(texts[1].font, "font/cjk.ttf") << "the label that names its font";

    const std::vector<LocaleCatalog> catalogs = readLocaleCatalogs(kFixture, faults);
    ASSERT_EQ(catalogs.size(), 1u);
    EXPECT_EQ(catalogs[0].language, "en");
    const std::vector<std::string> found = checkCatalog(catalogs[0].po, texts, "en.po");
    // One line for each way a catalogue can fall behind: a key without a text, a fuzzy mark, a
    // changed source, a missing translation, and % conversions that differ from the source. The
    // last is a missing translation again, for a text named through its constant in the code.
    const std::vector<std::string> expected = {
        "\"layout/vq_gone_ui/title\" is no text of the game any more",
        "the translation of \"table/skill/13001/mName\" (content/tables/skill.json) is marked fuzzy",
        "the source of \"table/skill/13001/mDesc\" (content/tables/skill.json) is now \"呼叫炮火\"",
        "no translation of \"table/scene/19001/mName\"",
        "the translation of \"%s解锁可用\" (Classes/data/VqCodeTexts.h) has other % conversions than its source",
        std::string("no translation of \"") + VqCodeTexts::kPercentNow + "\"",
    };
    for (const std::string& says : expected) EXPECT_TRUE(mentions(found, says)) << says;
    EXPECT_FALSE(mentions(found, "vq_tiny_ui/title")) << "a translated text is no fault";
    EXPECT_FALSE(mentions(found, "table/weapon")) << "an empty text needs no translation";
}

TEST(LocaleCheckTest, TheContentBuildFailsOnThemAndStillWritesWhatItCan)
{
    const fs::path out = host_process::scratchDirectory();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(buildLocale({kFixture, out}));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("outpost-tool: locale: content/locale/en.po: no translation of \"table/scene/19001/mName\""), std::string::npos)
        << err;
    EXPECT_NE(err.find("is no text of the game any more"), std::string::npos) << err;
    // The step has returned false by now, yet the catalogue must be there and load. A good entry
    // is in it, while the fuzzy one is left out, so its key finds nothing.
    const auto catalog = engine::MessageCatalog::load((out / "locale" / "en.mo").string());
    ASSERT_TRUE(catalog);
    EXPECT_NE(catalog->byKey("layout/vq_tiny_ui/title"), nullptr);
    EXPECT_EQ(catalog->byKey("table/skill/13001/mName"), nullptr) << "a fuzzy translation is not shipped";
}

TEST(LocaleCheckTest, AnUpdateBringsTheCatalogueUpToTheTexts)
{
    std::vector<std::string> faults;
    const std::vector<SourceText> texts = collectSourceTexts(kFixture, faults);
    const std::vector<LocaleCatalog> catalogs = readLocaleCatalogs(kFixture, faults);
    ASSERT_EQ(catalogs.size(), 1u);
    const PoFile updated = updatedCatalog(catalogs[0].po, texts);
    // The sizes match only if the entry without a text is dropped and each text without an entry
    // gets one.
    ASSERT_EQ(updated.entries.size(), texts.size()) << "one entry a text, in the texts' order";
    EXPECT_EQ(updated.find(std::string("layout/vq_gone_ui/title"), ""), nullptr) << "the gone key is left out";
    // With a context given, the source passed need not match: the empty string here still finds
    // the entry whose source is "呼叫炮火".
    const PoEntry* changed = updated.find(std::string("table/skill/13001/mDesc"), "");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->source, "呼叫炮火");
    EXPECT_TRUE(changed->fuzzy) << "its translation waits for a look";
    // When the source under a key changes, the old source moves here and the old translation
    // stays. The fuzzy mark keeps the pair out of the compiled catalogue until someone has looked
    // at it.
    EXPECT_EQ(changed->previousSource, "呼叫轰炸");
    EXPECT_EQ(changed->translation, "Calls shells down");
    const PoEntry* fresh = updated.find(std::string("table/scene/19001/mName"), "");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->translation.empty());
    EXPECT_EQ(fresh->comments, std::vector<std::string>{"content/tables/scene.json"});
}

}   // namespace
