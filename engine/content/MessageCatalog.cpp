#include "engine/content/MessageCatalog.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;
constexpr char kContextEnd = '\x04';   // between a context and its source text

// Reads the words of one file in the byte order its magic number says; every read is checked
// against the file's end.
class Words {
public:
    Words(const std::vector<uint8_t>& bytes, bool swapped) : m_bytes(bytes), m_swapped(swapped) {}

    bool word(std::size_t offset, uint32_t& out) const
    {
        if (offset > m_bytes.size() || m_bytes.size() - offset < 4) return false;
        const uint8_t* b = m_bytes.data() + offset;
        out = m_swapped ? uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]
                        : uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
        return true;
    }

    // The string of a table entry (length, offset): its bytes must lie inside the file and end in
    // the zero the format puts after each.
    bool string(std::size_t table, uint32_t index, std::string& out) const
    {
        uint32_t length = 0, offset = 0;
        const std::size_t entry = table + std::size_t(index) * 8;
        if (!word(entry, length) || !word(entry + 4, offset)) return false;
        if (offset > m_bytes.size() || m_bytes.size() - offset <= length || m_bytes[offset + length] != 0) return false;
        out.assign(reinterpret_cast<const char*>(m_bytes.data()) + offset, length);
        return true;
    }

private:
    const std::vector<uint8_t>& m_bytes;
    bool m_swapped;
};

}   // namespace

std::optional<MessageCatalog> MessageCatalog::parse(const std::vector<uint8_t>& bytes, const std::string& path)
{
    auto refuse = [&](const char* why) -> std::optional<MessageCatalog> {
        log("catalogue %s: %s", path.c_str(), why);
        return std::nullopt;
    };
    if (bytes.size() > kMaxBytes) return refuse("larger than a catalogue can be");
    uint32_t magic = 0;
    if (!Words(bytes, false).word(0, magic) || (magic != kMagic && magic != kSwappedMagic))
        return refuse("not a compiled gettext catalogue");
    const Words words(bytes, magic == kSwappedMagic);
    uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    if (!words.word(4, revision) || !words.word(8, count) || !words.word(12, originals) || !words.word(16, translations))
        return refuse("its header is cut short");
    if (revision >> 16 > 1) return refuse("a revision of the format this reader does not know");
    if (count > kMaxEntries) return refuse("more entries than a catalogue holds");

    MessageCatalog catalog;
    for (uint32_t i = 0; i < count; ++i) {
        std::string original, translation;
        if (!words.string(originals, i, original) || !words.string(translations, i, translation))
            return refuse("an entry points outside the file");
        // Plural forms follow the first behind zeros: the game shows the first.
        original = original.substr(0, original.find('\0'));
        translation = translation.substr(0, translation.find('\0'));
        if (original.empty() || translation.empty()) continue;   // the header entry, or nothing translated
        const std::size_t end = original.find(kContextEnd);
        if (end == std::string::npos)
            catalog.m_bySource.emplace(original, translation);
        else
            catalog.m_byKey.emplace(original.substr(0, end), translation);
    }
    return catalog;
}

std::optional<MessageCatalog> MessageCatalog::load(const std::string& path)
{
    auto bytes = FileUtils::shared().getFileData(path);
    if (!bytes) return std::nullopt;
    return parse(*bytes, path);
}

const std::string* MessageCatalog::byKey(const std::string& context) const
{
    auto found = m_byKey.find(context);
    return found == m_byKey.end() ? nullptr : &found->second;
}

const std::string* MessageCatalog::bySource(const std::string& source) const
{
    auto found = m_bySource.find(source);
    return found == m_bySource.end() ? nullptr : &found->second;
}

}   // namespace engine
