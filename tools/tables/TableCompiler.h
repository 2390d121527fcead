#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/VqRecords.h"

// The two directions between a table's editable source and its records, both driven by the record's
// field table: a JSON array of objects keyed by field name compiles into the records' bytes, and
// the bytes of one record read back into such an object (the dump).

// Appends one record per source object to `bytes`. Every fault is one line in `errors` naming the
// table, the record (its mId, or its place when the id is unusable) and the field; false if any.
bool compileTable(const VqTableInfo& table, const nlohmann::json& source, std::vector<uint8_t>& bytes, std::vector<std::string>& errors);

// The same from the source's text: a text that is not JSON (malformed, a number beyond any type,
// nesting deeper than a table needs) is one line naming the record it broke in. Never throws.
bool compileTableText(const VqTableInfo& table, const std::string& text, std::vector<uint8_t>& bytes, std::vector<std::string>& errors);

// One stored record as an object with the keys in field order: numbers, arrays for array fields,
// texts as UTF-8, reserved bytes as lower-case hex.
nlohmann::ordered_json recordToJson(const VqTableInfo& table, const uint8_t* record);
