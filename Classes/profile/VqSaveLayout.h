#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Where the three lists of a save file lie. The file is 200 + 4N + 4M + 8K bytes for N owned
// weapons, M equipped weapons and K won gates, so a count that disagrees with the length (one
// flipped bit is enough) would shift every later field. This finds the counts to trust before
// anything is read: the stated ones when the length agrees, else the one correction of a single
// count that the length and the ranges of the ids around it all confirm.
class VqSaveLayout {
public:
    enum class Count { None, Owned, Equipped, Scores };   // which count was corrected

    struct Counts {
        uint32_t owned = 0, equipped = 0, scores = 0;
    };
    struct Found {
        Counts counts;
        Count corrected = Count::None;
    };

    static constexpr std::size_t kFixedBytes = 200;
    static std::size_t lengthOf(const Counts& counts);
    // Where the word of a count lies when the counts before it are `counts`; the count itself.
    static std::size_t countOffset(Count count, const Counts& counts);
    static uint32_t countOf(Count count, const Counts& counts);
    // Nothing when neither the stated counts nor exactly one single-count correction fit.
    static std::optional<Found> find(const std::vector<uint8_t>& bytes);

    // The ranges of the ids a profile holds.
    static bool isWeaponId(uint32_t id) { return id >= 10001 && id <= 10099; }
    static bool isGateId(uint32_t id);
    static bool isGrade(uint32_t grade) { return grade >= 1 && grade <= 5; }
};
