/*
 * Converts between table JSON and fixed-size records, letting the field table decide where a value
 * goes and what it may be. compileTableText parses the text while tracking which record it is in,
 * compileTable gives compileRecord a zeroed buffer per element, and writeField picks the writer
 * for the field's kind. Faults are collected as lines, so one run can list those of several
 * records, and a record with a fault adds no bytes. recordToJson goes the other way, from stored
 * bytes to an object.
 */
#include "tables/TableCompiler.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <set>

#include "data/VqTextHelper.h"

namespace {

using nlohmann::json;

// Faults of one record, each line prefixed with the table and the record's name.
class RecordErrors {
public:
    RecordErrors(const VqTableInfo& table, std::string record, std::vector<std::string>& out)
        : m_prefix(std::string(table.stem) + ": record " + std::move(record) + ": "), m_out(out)
    {
    }
    void add(const std::string& message)
    {
        m_out.push_back(m_prefix + message);
        ++m_count;
    }
    void add(const VqFieldInfo& field, const std::string& message) { add(std::string(field.name) + ": " + message); }
    // Uses the record's own count, because m_out is shared by the whole table and may already hold
    // lines of earlier records.
    bool any() const { return m_count > 0; }

private:
    std::string m_prefix;
    std::vector<std::string>& m_out;
    int m_count = 0;
};

// A value as a fault line shows it: scalars as written (long texts cut), containers by their size,
// so that no value, however large or deep, makes the line long or the printing recurse.
std::string brief(const json& value)
{
    if (value.is_array()) return "an array of " + std::to_string(value.size()) + " values";
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " keys";
    // The replace handler substitutes invalid UTF-8, where the default would throw in the middle
    // of reporting a fault.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

// A key as a fault line names it: as written when it is a plain name, else quoted and escaped.
std::string keyName(const std::string& key)
{
    // The unsigned char parameter matters: isalnum is undefined for negative values, which UTF-8
    // bytes become where char is signed.
    const bool plain = !key.empty() && key.size() <= 60 &&
                       std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    return plain ? key : brief(json(key));
}

// Falls back to the one-based place when mId is absent or not an integer, so index 0 gives "#1".
std::string recordName(const json& object, std::size_t index)
{
    auto id = object.find("mId");
    if (id != object.end() && id->is_number_integer()) return std::to_string(id->get<int64_t>());
    return "#" + std::to_string(index + 1);
}

// Kind and range are checked before the four bytes are copied, so a refused value writes nothing.
// memcpy is used because `at` points into a byte buffer and need not be aligned for the number's
// type.
bool writeNumber(const VqFieldInfo& field, const json& value, uint8_t* at, RecordErrors& errors)
{
    switch (field.kind) {
    case VqFieldKind::Int32:
    case VqFieldKind::UInt32: {
        // A number written with a fraction parses as floating point, so 1.0 is refused although
        // its value is whole.
        if (!value.is_number_integer()) {
            errors.add(field, "expected a whole number, got " + brief(value));
            return false;
        }
        const bool isSigned = field.kind == VqFieldKind::Int32;
        const int64_t low = isSigned ? std::numeric_limits<int32_t>::min() : 0;
        const int64_t high = isSigned ? std::numeric_limits<int32_t>::max() : std::numeric_limits<uint32_t>::max();
        // The parser stores non-negative integers as unsigned, and those are compared as uint64:
        // 18446744073709551615 read as int64 would be -1 and pass for an int32. Negative ones take
        // the signed branch, where -1 fails for UInt32 because low is 0.
        if (value.is_number_unsigned() ? value.get<uint64_t>() > static_cast<uint64_t>(high)
                                       : (value.get<int64_t>() < low || value.get<int64_t>() > high)) {
            errors.add(field, brief(value) + " does not fit in " + (isSigned ? "int32" : "uint32"));
            return false;
        }
        if (isSigned) {
            int32_t number = static_cast<int32_t>(value.get<int64_t>());
            std::memcpy(at, &number, 4);
        } else {
            uint32_t number = static_cast<uint32_t>(value.get<uint64_t>());
            std::memcpy(at, &number, 4);
        }
        return true;
    }
    case VqFieldKind::Float: {
        if (!value.is_number()) {
            errors.add(field, "expected a number, got " + brief(value));
            return false;
        }
        const double number = value.get<double>();
        // Tested as a double before the cast, since converting a value outside float's range is
        // undefined: 1e39 is a valid double but is refused here.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
            errors.add(field, brief(value) + " does not fit in a float");
            return false;
        }
        float single = static_cast<float>(number);
        std::memcpy(at, &single, 4);
        return true;
    }
    // Text and Reserved do not get here; writeField sends them to their own writers.
    default: return false;
    }
}

void writeText(const VqFieldInfo& field, const json& value, uint8_t* at, RecordErrors& errors)
{
    if (!value.is_string()) {
        errors.add(field, "expected a text, got " + brief(value));
        return;
    }
    std::optional<std::string> gb2312 = VqTextHelper::utf8ToGb2312(value.get<std::string>());
    if (!gb2312) {
        errors.add(field, brief(value) + " holds a character that GB2312 cannot encode");
        return;
    }
    // The limit counts GB2312 bytes, not characters: a width of 16 leaves 15 bytes, so seven
    // two-byte characters (14) fit and eight (16) do not.
    if (gb2312->size() + 1 > field.width) {
        errors.add(field, brief(value) + " takes " + std::to_string(gb2312->size()) + " bytes in GB2312; the field holds " +
                              std::to_string(field.width - 1) + " and the terminating zero");
        return;
    }
    // The terminating zero is not copied; it is there because compileTable clears the record
    // beforehand.
    std::memcpy(at, gb2312->data(), gb2312->size());
}

// Gives 0 to 15, or -1 for another character. Upper-case letters are refused too, which leaves one
// spelling per byte, the one recordToJson writes.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void writeReserved(const VqFieldInfo& field, const json& value, uint8_t* at, RecordErrors& errors)
{
    const std::string expected = std::to_string(field.width * 2) + " lower-case hex digits";
    if (!value.is_string()) {
        errors.add(field, "expected " + expected + ", got " + brief(value));
        return;
    }
    const std::string& hex = value.get_ref<const std::string&>();
    // The length is settled first, so the loop can index two digits per byte without passing the
    // end. It stops at the first bad pair; bytes already stored do not matter, because the fault
    // drops the whole record. For example "1f" gives 1 * 16 + 15 = 31.
    bool ok = hex.size() == field.width * 2;
    for (std::size_t i = 0; ok && i < field.width; ++i) {
        int high = hexDigit(hex[2 * i]), low = hexDigit(hex[2 * i + 1]);
        ok = high >= 0 && low >= 0;
        if (ok) at[i] = static_cast<uint8_t>(high * 16 + low);
    }
    if (!ok) errors.add(field, "expected " + expected + ", got " + brief(value));
}

void writeField(const VqFieldInfo& field, const json& value, uint8_t* record, RecordErrors& errors)
{
    uint8_t* at = record + field.offset;
    if (field.kind == VqFieldKind::Text) return writeText(field, value, at, errors);
    if (field.kind == VqFieldKind::Reserved) return writeReserved(field, value, at, errors);
    if (!field.isArray()) {
        writeNumber(field, value, at, errors);
        return;
    }
    if (!value.is_array()) {
        errors.add(field, "expected an array of up to " + std::to_string(field.count) + " numbers, got " + brief(value));
        return;
    }
    if (value.size() > field.count) {
        errors.add(field, std::to_string(value.size()) + " values, the field holds " + std::to_string(field.count));
        return;
    }
    // Elements are four bytes apart for each number kind. A shorter array is allowed and leaves
    // the rest zero: two values in a field of five fill bytes 0 to 7. The first bad element ends
    // the field.
    for (std::size_t i = 0; i < value.size(); ++i)
        if (!writeNumber(field, value[i], at + 4 * i, errors)) return;
}

bool compileRecord(const VqTableInfo& table, const json& object, std::size_t index, uint8_t* record, std::vector<std::string>& out)
{
    RecordErrors errors(table, object.is_object() ? recordName(object, index) : "#" + std::to_string(index + 1), out);
    if (!object.is_object()) {
        errors.add("expected an object, got " + brief(object));
        return false;
    }
    std::set<std::string> known;
    // A missing reserved field is no fault and keeps its zero bytes; other fields must be present.
    // The names gathered here are what the next loop checks the keys against, so a misspelt key
    // gives two lines: the right name as missing and the wrong one as unknown.
    for (const VqFieldInfo& field : table) {
        known.insert(field.name);
        auto value = object.find(field.name);
        if (value != object.end())
            writeField(field, *value, record, errors);
        else if (field.kind != VqFieldKind::Reserved)
            errors.add(field, "missing");
    }
    for (auto item = object.begin(); item != object.end(); ++item)
        if (!known.count(item.key())) errors.add(keyName(item.key()) + ": not a field of " + table.recordName);
    return !errors.any();
}

// The shortest decimal that reads back as the same float, so 0.3f dumps as 0.3.
double shortestDecimal(float value)
{
    char text[32];
    // Nine significant digits tell any two floats apart, so a finite value returns from inside the
    // loop: for 0.3f the first try, "0.3", already reads back equal. NaN equals nothing and
    // reaches the return below.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) return std::strtod(text, nullptr);
    }
    return value;
}

nlohmann::ordered_json numberToJson(const VqFieldInfo& field, const uint8_t* at)
{
    switch (field.kind) {
    case VqFieldKind::Int32: {
        int32_t number;
        std::memcpy(&number, at, 4);
        return number;
    }
    case VqFieldKind::UInt32: {
        uint32_t number;
        std::memcpy(&number, at, 4);
        return number;
    }
    default: {
        float number;
        std::memcpy(&number, at, 4);
        return shortestDecimal(number);
    }
    }
}

}   // namespace

bool compileTable(const VqTableInfo& table, const json& source, std::vector<uint8_t>& bytes, std::vector<std::string>& errors)
{
    if (!source.is_array()) {
        errors.push_back(std::string(table.stem) + ": expected an array of records");
        return false;
    }
    bool ok = true;
    std::vector<uint8_t> record(table.recordSize);
    for (std::size_t i = 0; i < source.size(); ++i) {
        // One buffer serves all records, so it is cleared for each; otherwise a short text, a
        // short array or an omitted reserved field would keep bytes of the previous record.
        std::fill(record.begin(), record.end(), 0);
        // After a fault `bytes` still gains the good records, with the bad ones left out and later
        // ones moved up, so a caller that gets false must not use it as a table.
        if (compileRecord(table, source[i], i, record.data(), errors))
            bytes.insert(bytes.end(), record.begin(), record.end());
        else
            ok = false;
    }
    return ok;
}

bool compileTableText(const VqTableInfo& table, const std::string& text, std::vector<uint8_t>& bytes, std::vector<std::string>& errors)
{
    // A table is an array of flat records: nothing in it is nested deeper than an array field.
    constexpr int kMaxDepth = 8;
    struct Deep {};
    std::size_t finished = 0;    // records read so far: the one a fault breaks in is the next
    std::optional<int64_t> id;   // the mId of the record being read, once read
    bool idNext = false;
    // The parser reports the outer array at depth 0, a record's start and end at depth 1, and the
    // record's keys and plain values at depth 2.
    auto watch = [&](int depth, json::parse_event_t event, json& parsed) {
        // Throwing ends the parse at once; returning false would merely discard the value and let
        // the parser go on.
        if (depth > kMaxDepth) throw Deep{};
        using Event = json::parse_event_t;
        if (depth == 1 && (event == Event::object_start || event == Event::array_start)) id.reset();
        // Counting and clearing happen together at a record's end, so a break in the third record
        // before its mId is reported as "#3": finished is 2 and the second record's id is gone.
        if (depth == 1 && (event == Event::object_end || event == Event::array_end || event == Event::value)) ++finished, id.reset();
        // Reads idNext as the previous event left it, so this must run before the line below
        // overwrites it.
        if (depth == 2 && event == Event::value && idNext && parsed.is_number_integer()) id = parsed.get<int64_t>();
        idNext = depth == 2 && event == Event::key && parsed == "mId";
        return true;
    };
    auto fault = [&](const std::string& message) {
        const std::string record = id ? std::to_string(*id) : "#" + std::to_string(finished + 1);
        errors.push_back(std::string(table.stem) + ": record " + record + ": " + message);
        return false;
    };
    json source;
    try {
        source = json::parse(text, watch);
    } catch (const Deep&) {
        return fault("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    } catch (const json::exception& error) {
        return fault(error.what());
    }
    return compileTable(table, source, bytes, errors);
}

nlohmann::ordered_json recordToJson(const VqTableInfo& table, const uint8_t* record)
{
    static const char* digits = "0123456789abcdef";
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const VqFieldInfo& field : table) {
        const uint8_t* at = record + field.offset;
        if (field.kind == VqFieldKind::Text) {
            object[field.name] = VqTextHelper::gb2312ToUtf8(reinterpret_cast<const char*>(at), field.width);
        } else if (field.kind == VqFieldKind::Reserved) {
            std::string hex;
            for (std::size_t i = 0; i < field.width; ++i) {
                hex += digits[at[i] >> 4];
                hex += digits[at[i] & 15];
            }
            object[field.name] = hex;
        } else if (field.isArray()) {
            nlohmann::ordered_json values = nlohmann::ordered_json::array();
            for (std::size_t i = 0; i < field.count; ++i) values.push_back(numberToJson(field, at + 4 * i));
            object[field.name] = values;
        } else {
            object[field.name] = numberToJson(field, at);
        }
    }
    return object;
}
