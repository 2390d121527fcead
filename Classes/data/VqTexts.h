#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/content/MessageCatalog.h"

// The languages the game speaks. Chinese is the source: every text is written in Chinese where
// it lives (layouts, tables, code), and English is looked up in the catalogue beside them.
enum class VqLanguage { Chinese, English };

const char* vqLanguageCode(VqLanguage language);                         // "zh", "en"
std::optional<VqLanguage> vqLanguageFromCode(const std::string& code);   // "zh" or "en" only

// A text field of a table shown to the player (file names and the like are not).
struct VqTableTextField {
    const char* table;   // the table's stem: "skill"
    const char* field;   // the record's field: "mName"
};

// Every text the player reads, in the player's language: the source text itself in Chinese, its
// translation from the catalogue "locale/<code>.mo" in another language, and the source again
// (with one log line per text) where the catalogue has none. Holds the catalogue of the language
// in use; created on first use.
class VqTexts {
public:
    static constexpr const char* kCataloguePattern = "locale/%s.mo";

    static VqTexts* shared();
    static void reset();   // tests: back to Chinese

    void setLanguage(VqLanguage language);   // reads the language's catalogue
    VqLanguage language() const { return m_language; }

    // A layout's label: `key` names it within the layout file at `layoutPath` ("ccb/vq_home_ui.ccbi").
    std::string layoutText(const std::string& layoutPath, const std::string& key, const std::string& source) const;
    // A table's text field of one record; `gb2312` is the field's bytes as the record holds them.
    std::string tableText(const char* table, int id, const char* field, const char* gb2312, std::size_t width) const;
    template <std::size_t N>
    std::string tableText(const char* table, int id, const char* field, const char (&gb2312)[N]) const
    {
        return tableText(table, id, field, gb2312, N);
    }
    // A text of the code (VqCodeTexts). A format's translation is used only when it has the
    // source's conversions, so no catalogue can make the game read arguments it did not pass.
    std::string codeText(const char* source) const;

    // The keys of the catalogue, one form per kind of text.
    static std::string layoutKey(const std::string& layoutName, const std::string& key);   // layout/vq_home_ui/title
    static std::string tableKey(const char* table, int id, const char* field);             // table/skill/13001/mName
    static const std::vector<VqTableTextField>& tableTextFields();
    // The printf conversions of a format, in order ("%s%d" for "%s ... %d%%"): a translation keeps them.
    static std::string conversionsOf(const std::string& format);

private:
    std::string translated(const std::string* found, const std::string& key, const std::string& source) const;

    VqLanguage m_language = VqLanguage::Chinese;
    std::optional<engine::MessageCatalog> m_catalog;
};
