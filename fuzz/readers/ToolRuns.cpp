// Runs of the tool's readers: the table compiler over a table's editable source, the catalogue
// reader over a translation's source.
#include <optional>
#include <string>
#include <vector>

#include "data/VqRecords.h"
#include "locale/PoFile.h"
#include "readers/Runs.h"
#include "tables/TableCompiler.h"

namespace fuzzing {

void readTableSource(const uint8_t* data, std::size_t size)
{
    if (size == 0) return;
    const VqTableInfo& table = kVqTables[data[0] % std::size(kVqTables)];
    std::vector<uint8_t> bytes;
    std::vector<std::string> errors;
    const bool compiled = compileTableText(table, std::string(reinterpret_cast<const char*>(data + 1), size - 1), bytes, errors);
    if (compiled != errors.empty()) __builtin_trap();
    for (const std::string& error : errors)
        if (error.find('\n') != std::string::npos) __builtin_trap();   // every fault is one line
    for (std::size_t at = 0; at + table.recordSize <= bytes.size(); at += table.recordSize) recordToJson(table, bytes.data() + at).dump();
}

void readPoFile(const uint8_t* data, std::size_t size)
{
    std::string error;
    const std::optional<PoFile> po = PoFile::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.po", error);
    if (!po) {
        if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();   // one line says what is wrong
        return;
    }
    // What the update writes, the build reads back the same.
    const std::optional<PoFile> again = PoFile::parse(po->format(), "again.po", error);
    if (!again || again->entries.size() != po->entries.size()) __builtin_trap();
    for (std::size_t i = 0; i < po->entries.size(); ++i)
        if (again->entries[i].compiledKey() != po->entries[i].compiledKey() || again->entries[i].translation != po->entries[i].translation)
            __builtin_trap();
}

}   // namespace fuzzing
