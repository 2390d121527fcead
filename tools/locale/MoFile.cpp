/*
 * Builds the compiled catalogue as one byte buffer: header, two tables of length and offset pairs,
 * then the strings. The tables start as zeros and are filled as each string is appended.
 */
#include "locale/MoFile.h"

#include <algorithm>

namespace {

void putWord(std::vector<uint8_t>& out, std::size_t at, uint32_t word)
{
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(word >> (8 * i));
}

}   // namespace

std::vector<uint8_t> writeMoFile(std::vector<std::pair<std::string, std::string>> entries)
{
    std::sort(entries.begin(), entries.end());
    const uint32_t count = uint32_t(entries.size());
    constexpr uint32_t kHeaderBytes = 28;
    const uint32_t originals = kHeaderBytes, translations = originals + count * 8;
    // With 2 entries the tables stand at 28 and 44 and the strings begin at 60.
    std::vector<uint8_t> out(translations + count * 8, 0);
    putWord(out, 0, 0x950412de);
    putWord(out, 4, 0);   // revision
    putWord(out, 8, count);
    putWord(out, 12, originals);
    putWord(out, 16, translations);
    putWord(out, 20, 0);   // no hash table: readers search the sorted keys
    putWord(out, 24, uint32_t(out.size()));
    auto append = [&](std::size_t table, uint32_t index, const std::string& text) {
        // The length leaves out the closing zero byte. The offset is the buffer's size, so both
        // words go in before the text does.
        putWord(out, table + index * 8, uint32_t(text.size()));
        putWord(out, table + index * 8 + 4, uint32_t(out.size()));
        out.insert(out.end(), text.begin(), text.end());
        out.push_back(0);
    };
    for (uint32_t i = 0; i < count; ++i) append(originals, i, entries[i].first);
    for (uint32_t i = 0; i < count; ++i) append(translations, i, entries[i].second);
    return out;
}
