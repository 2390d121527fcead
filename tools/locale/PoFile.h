#pragma once
#include <optional>
#include <string>
#include <vector>

// A gettext catalogue in its source form (".po"), as translators' tools read and write it. Holds
// what the game needs of each entry: its context (the text's key), its source text, its
// translation, whether it is marked fuzzy, and the comments kept for the translator.
struct PoEntry {
    std::optional<std::string> context;          // msgctxt; code texts have none
    std::string source;                          // msgid: the Chinese text
    std::string translation;                     // msgstr (the first form of a plural)
    bool fuzzy = false;                          // "#, fuzzy": its translation waits for a look
    std::vector<std::string> notes;              // "# " lines: the translator's own
    std::vector<std::string> comments;           // "#." lines: where the text is shown
    std::optional<std::string> previousSource;   // "#| msgid": the source the fuzzy translation was made for
    int line = 0;                                // where its msgid stands in the file

    // The key of the entry in the compiled form: context and source joined as gettext joins them.
    std::string compiledKey() const;
};

struct PoFile {
    static constexpr std::size_t kMaxBytes = 16u << 20;

    std::string header;                     // the msgstr of the entry with an empty msgid
    std::vector<std::string> headerNotes;   // the translator's lines above it
    std::vector<PoEntry> entries;           // without the header, in file order

    // Nothing when the text is not a catalogue, with "NAME:LINE: what is wrong" in `error`.
    static std::optional<PoFile> parse(const std::string& text, const std::string& name, std::string& error);
    std::string format() const;

    // The entry with this context (or, for no context, this source); null when there is none.
    const PoEntry* find(const std::optional<std::string>& context, const std::string& source) const;
};
