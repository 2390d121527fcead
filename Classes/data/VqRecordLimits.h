#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/VqRecords.h"

// A number of a record found outside its field's range, and what the game reads instead.
struct VqLimitBreach {
    const VqFieldInfo* field;
    double stored;
    double readAs;
};

// Brings every limited number of one record of the table into its range, in place, and says what
// it moved. Unlimited fields, texts and reserved bytes are left as stored.
std::vector<VqLimitBreach> vqHoldRecordToLimits(const VqTableInfo& table, uint8_t* record);

// "weapon 10002: mBulletNum 256 is outside 1 to 16; read as 16"
std::string vqDescribeBreach(const VqTableInfo& table, int32_t recordId, const VqLimitBreach& breach);
