#include "profile/VqSaveLayout.h"

#include <algorithm>

#include "profile/VqPlayerInfo.h"

namespace {

using Count = VqSaveLayout::Count;
using Counts = VqSaveLayout::Counts;

// The fields in order: the weapon index and N, the owned ids, M, the equipped ids, 36 bytes of
// levels and 12 of progress, K and the pairs, then 136 bytes of fixed fields.
constexpr std::size_t kOwnedIds = 8;
constexpr std::size_t kLevelsBytes = 36;

std::optional<uint32_t> wordAt(const std::vector<uint8_t>& bytes, std::size_t at)
{
    if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24;
}

// A stated count as the reader takes it: zero or less holds no entries.
std::optional<uint32_t> countAt(const std::vector<uint8_t>& bytes, std::size_t at)
{
    const auto word = wordAt(bytes, at);
    if (!word) return std::nullopt;
    return uint32_t(std::max<int32_t>(int32_t(*word), 0));
}

std::size_t equippedCountAt(uint32_t owned)
{
    return VqSaveLayout::countOffset(Count::Equipped, {owned, 0, 0});
}
std::size_t scoresCountAt(const Counts& c)
{
    return VqSaveLayout::countOffset(Count::Scores, c);
}

bool allWords(const std::vector<uint8_t>& bytes, std::size_t at, uint32_t count, bool (*accept)(uint32_t))
{
    for (uint32_t i = 0; i < count; ++i)
        if (!accept(*wordAt(bytes, at + 4 * std::size_t(i)))) return false;
    return true;
}

bool isArea(uint32_t id)
{
    return VqPlayerInfo::areaRank(id) < 4;
}
bool isChapterId(uint32_t id)
{
    return id >= 19101 && id <= 19199;
}

// A corrected reading is believed only when every id it would read lies in its range: the owned
// and equipped weapons, the next gate, the furthest area and chapter, and every gate and grade.
bool isPlausible(const std::vector<uint8_t>& bytes, const Counts& c)
{
    if (VqSaveLayout::lengthOf(c) != bytes.size()) return false;
    const std::size_t progress = equippedCountAt(c.owned) + 4 + 4 * std::size_t(c.equipped) + kLevelsBytes;
    if (!allWords(bytes, kOwnedIds, c.owned, VqSaveLayout::isWeaponId) ||
        !allWords(bytes, equippedCountAt(c.owned) + 4, c.equipped, VqSaveLayout::isWeaponId) ||
        !VqSaveLayout::isGateId(*wordAt(bytes, progress)) || !isArea(*wordAt(bytes, progress + 4)) ||
        !isChapterId(*wordAt(bytes, progress + 8)))
        return false;
    const std::size_t pairs = scoresCountAt(c) + 4;
    for (uint32_t i = 0; i < c.scores; ++i)
        if (!VqSaveLayout::isGateId(*wordAt(bytes, pairs + 8 * std::size_t(i))) ||
            !VqSaveLayout::isGrade(*wordAt(bytes, pairs + 8 * std::size_t(i) + 4)))
            return false;
    return true;
}

}   // namespace

bool VqSaveLayout::isGateId(uint32_t id)
{
    return id >= VqPlayerInfo::kFirstGateId && id <= VqPlayerInfo::kLastGateId;
}

std::size_t VqSaveLayout::countOffset(Count count, const Counts& c)
{
    switch (count) {
    case Count::Owned: return 4;
    case Count::Equipped: return kOwnedIds + 4 * std::size_t(c.owned);
    case Count::Scores: return kOwnedIds + 4 * std::size_t(c.owned) + 4 + 4 * std::size_t(c.equipped) + kLevelsBytes + 12;
    case Count::None: break;
    }
    return 0;
}

uint32_t VqSaveLayout::countOf(Count count, const Counts& c)
{
    return count == Count::Owned ? c.owned : count == Count::Equipped ? c.equipped : c.scores;
}

std::size_t VqSaveLayout::lengthOf(const Counts& c)
{
    return kFixedBytes + 4 * std::size_t(c.owned) + 4 * std::size_t(c.equipped) + 8 * std::size_t(c.scores);
}

std::optional<VqSaveLayout::Found> VqSaveLayout::find(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < kFixedBytes) return std::nullopt;
    const std::size_t room = bytes.size() - kFixedBytes;   // the bytes the lists share

    // The counts as stated, read one after the other.
    const auto owned = countAt(bytes, countOffset(Count::Owned, {}));
    const auto equipped = owned ? countAt(bytes, equippedCountAt(*owned)) : std::nullopt;
    const auto scores = equipped ? countAt(bytes, scoresCountAt({*owned, *equipped, 0})) : std::nullopt;
    if (scores && lengthOf({*owned, *equipped, *scores}) == bytes.size()) return Found{{*owned, *equipped, *scores}, Count::None};

    // Otherwise one count is wrong and the other two are right.
    std::vector<Found> found;
    auto consider = [&](const Counts& c, Count corrected) {
        if (isPlausible(bytes, c)) found.push_back({c, corrected});
    };
    if (owned && equipped) {
        const std::size_t listed = 4 * std::size_t(*owned) + 4 * std::size_t(*equipped);
        if (listed <= room && (room - listed) % 8 == 0) consider({*owned, *equipped, uint32_t((room - listed) / 8)}, Count::Scores);
    }
    if (owned && 4 * std::size_t(*owned) <= room) {
        for (uint32_t m = 0; 4 * std::size_t(*owned) + 4 * std::size_t(m) <= room; ++m)
            if (const auto k = countAt(bytes, scoresCountAt({*owned, m, 0}))) consider({*owned, m, *k}, Count::Equipped);
    }
    for (uint32_t n = 0; 4 * std::size_t(n) <= room; ++n) {
        const auto m = countAt(bytes, equippedCountAt(n));
        if (!m || 4 * std::size_t(n) + 4 * std::size_t(*m) > room) continue;
        if (const auto k = countAt(bytes, scoresCountAt({n, *m, 0}))) consider({n, *m, *k}, Count::Owned);
    }
    if (found.size() != 1) return std::nullopt;   // none, or more than one story fits: trust none
    return found.front();
}
