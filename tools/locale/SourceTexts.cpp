/*
 * Gathers the texts to translate from four places: labels in layout files, string fields in table
 * JSON, the code's list and the words the art generator has drawn. The collectors append to one
 * list of texts and one of faults and carry on after a fault, so a single run reports them
 * together. The order of the calls and the sorting of the layout files give the result its order.
 */
#include "locale/SourceTexts.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "art/ArtWords.h"
#include "data/VqCodeTexts.h"
#include "data/VqTexts.h"
#include "engine/base/Log.h"
#include "engine/content/LayoutDocument.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string; for a table that then fails as JSON and
// becomes a fault.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isAscii(const std::string& text)
{
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and pass
    // the test.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void collectLabels(const engine::LayoutEntry& entry, const std::string& layout, const std::string& file,
                   std::map<std::string, std::string>& seen, std::vector<SourceText>& texts, std::vector<std::string>& faults)
{
    const std::string* text = entry.find("text");
    const std::string* key = entry.find("key");
    const std::string where = file + ":" + std::to_string(entry.line);
    if (entry.className == "Label" && text && key) {
        // emplace keeps the first text of a key. The same key with the same text again is dropped
        // quietly; with another text it is a fault.
        const auto [earlier, fresh] = seen.emplace(*key, *text);
        const std::string* font = entry.find("font");
        const bool namesFile = font && font->size() > 4 && font->compare(font->size() - 4, 4, ".ttf") == 0;
        if (fresh)
            texts.push_back({VqTexts::layoutKey(layout, *key), *text, where, namesFile ? *font : std::string(), false});
        else if (earlier->second != *text)
            faults.push_back(where + ": the key \"" + *key + "\" names another text earlier in the layout");
    } else if (entry.className == "Label" && text && !isAscii(*text)) {
        // A keyless label in plain ASCII, such as a number, gives no fault and is not collected.
        faults.push_back(where + ": the label \"" + *text + "\" needs a key=NAME for its translations");
    }
    for (const engine::LayoutEntry& child : entry.children) collectLabels(child, layout, file, seen, texts, faults);
}

void collectLayouts(const fs::path& source, std::vector<SourceText>& texts, std::vector<std::string>& faults)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(source / "layouts", error))
        if (entry.path().extension() == ".layout") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string file = "content/layouts/" + path.filename().string();
        std::optional<engine::LayoutDocument> document;
        // Lines logged while the layout is parsed become faults. The sink refers to this call's
        // list, so it is taken down right after.
        engine::setLogSink([&](const std::string& line) { faults.push_back(line); });
        document = engine::LayoutDocument::parse(readText(path), file);
        engine::setLogSink({});
        // New for each layout: one key may stand for different texts in two layouts, since
        // layoutKey also takes the layout's name.
        std::map<std::string, std::string> seen;
        if (document) collectLabels(document->root, path.stem().string(), file, seen, texts, faults);
    }
}

void collectTables(const fs::path& source, std::vector<SourceText>& texts, std::vector<std::string>& faults)
{
    for (const VqTableTextField& field : VqTexts::tableTextFields()) {
        const std::string file = std::string("content/tables/") + field.table + ".json";
        // The false turns exceptions off: broken JSON comes back as a discarded value, which is
        // not an array.
        const nlohmann::json records =
            nlohmann::json::parse(readText(source / "tables" / (std::string(field.table) + ".json")), nullptr, false);
        if (!records.is_array()) {
            faults.push_back(file + ": not a table source");
            continue;
        }
        for (const nlohmann::json& record : records) {
            if (!record.is_object() || !record.contains(field.field) || !record[field.field].is_string()) continue;
            const std::string text = record[field.field].get<std::string>();
            // A missing mId gives null here, which fails the integer test as a wrong type does.
            if (text.empty() || !record.value("mId", nlohmann::json()).is_number_integer()) continue;
            texts.push_back({VqTexts::tableKey(field.table, record["mId"].get<int>(), field.field), text, file, "", false});
        }
    }
}

}   // namespace

std::vector<SourceText> collectSourceTexts(const fs::path& contentSource, std::vector<std::string>& faults)
{
    std::vector<SourceText> texts;
    collectLayouts(contentSource, texts, faults);
    collectTables(contentSource, texts, faults);
    for (const char* text : VqCodeTexts::kAll) texts.push_back({std::nullopt, text, "Classes/data/VqCodeTexts.h", "", false});
    for (const std::string& words : art::ArtWords::shared().drawn()) {
        // A text without a context is its own key, so words both drawn and in the code are listed
        // once, or the key would be doubled.
        const bool alsoCode = std::any_of(texts.begin(), texts.end(), [&](const SourceText& t) { return !t.context && t.text == words; });
        if (!alsoCode) texts.push_back({std::nullopt, words, "tools/art (a picture's words)", "", true});
    }
    return texts;
}
