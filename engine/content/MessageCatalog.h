#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The translations of one language, read from a compiled gettext catalogue (the ".mo" form that
// msgfmt writes and translators' tools read back). An entry is found by its context (a key that
// stays when the source text is edited) or, without a context, by its source text. Plain data:
// owns its strings, points at nothing.
class MessageCatalog {
public:
    // A catalogue is a few thousand texts; a file past these bounds is refused as not one.
    static constexpr std::size_t kMaxBytes = 16u << 20;
    static constexpr uint32_t kMaxEntries = 65536;

    // Nothing, with one log line naming `path`, when the bytes are not a catalogue. Entries whose
    // translation is empty are left out (the source text stands); of two entries with one key the
    // first is kept.
    static std::optional<MessageCatalog> parse(const std::vector<uint8_t>& bytes, const std::string& path);
    static std::optional<MessageCatalog> load(const std::string& path);   // through FileUtils

    const std::string* byKey(const std::string& context) const;     // the entry with this context
    const std::string* bySource(const std::string& source) const;   // the entry with no context and this text
    std::size_t size() const { return m_byKey.size() + m_bySource.size(); }

private:
    std::map<std::string, std::string> m_byKey;
    std::map<std::string, std::string> m_bySource;
};

}   // namespace engine
