/*
 * Holds a record's limited numbers to their ranges and words each correction for a message. The
 * field table drives it, so it works on raw bytes without knowing the record's struct: load widens
 * a number to double, the range is tested there, and store writes back only what moved.
 */
#include "data/VqRecordLimits.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

template <class Number>
double load(const uint8_t* at)
{
    Number value;
    std::memcpy(&value, at, sizeof value);
    return static_cast<double>(value);
}

template <class Number>
void store(uint8_t* at, double value)
{
    const Number number = static_cast<Number>(value);
    std::memcpy(at, &number, sizeof number);
}

// Whole numbers as integers, others as the shortest usual form.
std::string number(double value)
{
    char text[32];
    // The bound keeps the cast to long long within its range; NaN and infinities fail this test
    // and print through %g.
    if (std::nearbyint(value) == value && std::fabs(value) < 1e15)
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    else
        std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}   // namespace

std::vector<VqLimitBreach> vqHoldRecordToLimits(const VqTableInfo& table, uint8_t* record)
{
    std::vector<VqLimitBreach> breaches;
    for (const VqFieldInfo& field : table) {
        if (!field.isLimited()) continue;
        for (std::size_t i = 0; i < field.count; ++i) {
            // Numbers are four bytes wide, so number i of an array field starts 4 * i bytes in.
            uint8_t* at = record + field.offset + 4 * i;
            double stored = 0;
            switch (field.kind) {
            case VqFieldKind::Int32: stored = load<int32_t>(at); break;
            case VqFieldKind::UInt32: stored = load<uint32_t>(at); break;
            case VqFieldKind::Float: stored = load<float>(at); break;
            default: continue;
            }
            // Written as "inside, so skip" because NaN fails both comparisons and so falls through
            // to be corrected.
            if (stored >= field.lowest && stored <= field.highest) continue;
            const double readAs = stored > field.highest ? field.highest : field.lowest;   // NaN reads as the lowest
            switch (field.kind) {
            case VqFieldKind::Int32: store<int32_t>(at, readAs); break;
            case VqFieldKind::UInt32: store<uint32_t>(at, readAs); break;
            default: store<float>(at, readAs); break;
            }
            // The breach points into the static field table, not into the record.
            breaches.push_back({&field, stored, readAs});
        }
    }
    return breaches;
}

std::string vqDescribeBreach(const VqTableInfo& table, int32_t recordId, const VqLimitBreach& breach)
{
    const VqFieldInfo& field = *breach.field;
    return std::string(table.stem) + " " + std::to_string(recordId) + ": " + field.name + " " + number(breach.stored) + " is outside " +
           number(field.lowest) + " to " + number(field.highest) + "; read as " + number(breach.readAs);
}
