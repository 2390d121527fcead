/*
 * Turns a table's JSON source into a binary file of the built content: the text is read whole,
 * passed to compileTableText, and its bytes are written once that succeeds. buildTables does this
 * for the tables in kVqTables. Faults go to stderr and come back as false. The target is replaced
 * in the last step, so a table that does not compile leaves the previous file in place.
 */
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "content/ContentSteps.h"
#include "tables/TableCompiler.h"

bool buildTable(const VqTableInfo& table, const ContentPaths& paths)
{
    const std::filesystem::path source = paths.source / "tables" / (std::string(table.stem) + ".json");
    const std::filesystem::path target = paths.out / vqTableFile(table);
    std::ifstream input(source, std::ios::binary);
    if (!input) {
        std::fprintf(stderr, "outpost-tool: %s: cannot read the table source\n", source.c_str());
        return false;
    }
    std::stringstream text;
    text << input.rdbuf();
    std::vector<uint8_t> bytes;
    std::vector<std::string> errors;
    if (!compileTableText(table, text.str(), bytes, errors)) {
        for (const std::string& error : errors) std::fprintf(stderr, "outpost-tool: %s: %s\n", source.c_str(), error.c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        // The block ends the stream before the rename, so the buffered bytes are handed over
        // first.
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!output) {
            std::fprintf(stderr, "outpost-tool: %s: cannot write\n", temporary.c_str());
            return false;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::fprintf(stderr, "outpost-tool: %s: %s\n", target.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

bool buildTables(const ContentPaths& paths)
{
    bool ok = true;
    // The call stands left of &&, so one failed table does not keep the later ones from being
    // built.
    for (const VqTableInfo& table : kVqTables) ok = buildTable(table, paths) && ok;
    return ok;
}
