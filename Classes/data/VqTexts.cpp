/*
 * Chooses the wording the player sees: the Chinese source, or its translation from a loaded
 * catalogue. setLanguage must run before translations can appear, as it loads the catalogue and
 * hooks this object into the layout reader. Layout and table texts are looked up by a built key,
 * code texts by the source itself, and what was found goes through one shared fallback to the
 * source. A single instance, made on demand, holds the language and the catalogue.
 */
#include "data/VqTexts.h"

#include <memory>
#include <set>

#include "data/VqTextHelper.h"
#include "engine/base/Log.h"
#include "engine/content/LayoutReader.h"

namespace {

std::unique_ptr<VqTexts>& instance()
{
    static std::unique_ptr<VqTexts> texts;
    return texts;
}

// "ccb/vq_home_ui.ccbi" -> "vq_home_ui"
std::string layoutNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // The directory goes first, so a dot in a directory name cannot cut the layout's name short.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}   // namespace

const char* vqLanguageCode(VqLanguage language)
{
    return language == VqLanguage::English ? "en" : "zh";
}

std::optional<VqLanguage> vqLanguageFromCode(const std::string& code)
{
    if (code == "zh") return VqLanguage::Chinese;
    if (code == "en") return VqLanguage::English;
    return std::nullopt;
}

VqTexts* VqTexts::shared()
{
    if (!instance()) instance() = std::make_unique<VqTexts>();
    return instance().get();
}

void VqTexts::reset()
{
    // Destroys the object, so pointers taken from shared() earlier must not be used again. The
    // next shared() makes a new one, in Chinese and without a catalogue.
    instance().reset();
}

void VqTexts::setLanguage(VqLanguage language)
{
    m_language = language;
    m_catalog.reset();
    // The lookup calls shared() each time instead of capturing `this`, so it still works after
    // reset() has replaced the object.
    engine::LayoutReader::setTextLookup([](const std::string& path, const std::string& key, const std::string& text) {
        return VqTexts::shared()->layoutText(path, key, text);
    });
    if (language == VqLanguage::Chinese) return;
    char path[64];
    std::snprintf(path, sizeof path, kCataloguePattern, vqLanguageCode(language));
    m_catalog = engine::MessageCatalog::load(path);
}

std::string VqTexts::translated(const std::string* found, const std::string& key, const std::string& source) const
{
    if (m_language == VqLanguage::Chinese) return source;
    if (found) return *found;
    // Said once a text: a screen that is built again and again must not fill the log.
    static std::set<std::string> reported;
    // insert() reports true only when the key is new to the set, which limits the log to one line
    // a key.
    if (reported.insert(key).second) engine::log("no %s text for %s: the Chinese is shown", vqLanguageCode(m_language), key.c_str());
    return source;
}

std::string VqTexts::layoutText(const std::string& layoutPath, const std::string& key, const std::string& source) const
{
    if (m_language == VqLanguage::Chinese) return source;
    const std::string fullKey = layoutKey(layoutNameOf(layoutPath), key);
    return translated(m_catalog ? m_catalog->byKey(fullKey) : nullptr, fullKey, source);
}

std::string VqTexts::tableText(const char* table, int id, const char* field, const char* gb2312, std::size_t width) const
{
    const std::string source = VqTextHelper::gb2312ToUtf8(gb2312, width);
    if (m_language == VqLanguage::Chinese) return source;
    const std::string key = tableKey(table, id, field);
    return translated(m_catalog ? m_catalog->byKey(key) : nullptr, key, source);
}

std::string VqTexts::codeText(const char* source) const
{
    if (m_language == VqLanguage::Chinese) return source;
    const std::string* found = m_catalog ? m_catalog->bySource(source) : nullptr;
    // Checked before use because the caller passes arguments to fit the source: for "%s: %d" a
    // translation "%d: %s" gives "%d%s" instead of "%s%d" and is refused. Flags and width count
    // too, so "%02d" does not match "%d".
    if (found && conversionsOf(*found) != conversionsOf(source)) {
        engine::log("the %s text of \"%s\" has other conversions than its source: the Chinese is shown", vqLanguageCode(m_language),
                    source);
        return source;
    }
    // Code texts have no built key, so the source also serves as the key in the log.
    return translated(found, source, source);
}

std::string VqTexts::layoutKey(const std::string& layoutName, const std::string& key)
{
    return "layout/" + layoutName + "/" + key;
}

std::string VqTexts::tableKey(const char* table, int id, const char* field)
{
    return std::string("table/") + table + "/" + std::to_string(id) + "/" + field;
}

const std::vector<VqTableTextField>& VqTexts::tableTextFields()
{
    static const std::vector<VqTableTextField> fields = {
        {"weapon", "mDialogue"}, {"skill", "mName"}, {"skill", "mDesc"}, {"scene", "mName"}};
    return fields;
}

std::string VqTexts::conversionsOf(const std::string& format)
{
    std::string conversions;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        // Flags, width, precision and length, then the conversion itself.
        std::size_t end = format.find_first_not_of("-+ #0123456789.hlLqjzt", i + 1);
        if (end == std::string::npos) return conversions + "%?";   // a format cut short is nobody's match
        // "%%" prints a percent sign and takes no argument, so it is left out: "Lv %02d 50%%"
        // gives "%02d".
        if (format[end] != '%') conversions += format.substr(i, end - i + 1);
        // Resumes after the conversion character; otherwise the second sign of "%%" would be read
        // as the start of another conversion.
        i = end;
    }
    return conversions;
}
