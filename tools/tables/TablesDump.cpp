/*
 * Prints a stored table as JSON lines by asking the game's registry for the record bytes and
 * passing them to recordToJson. The arguments and the table name are checked first, then the file,
 * and the registry is used after that. Returns 2 for wrong usage or an unknown table, 1 for an
 * unreadable file and 0 otherwise.
 */
#include <cstdio>
#include <string>

#include "ToolCommands.h"
#include "ToolDefaults.h"
#include "data/VqDBManager.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tables/TableCompiler.h"

// tables dump TABLE [--resources DIR]: the table as the game's registry loads it, one JSON object
// per record in file order.
int runTablesDump(const ToolArgs& args)
{
    std::string stem;
    std::string resources = defaultResources();
    bool usage = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--resources" as the last argument has no value and, because of its dashes, fails the
        // next test too, so it counts as wrong usage; so does a second table name.
        if (args[i] == "--resources" && i + 1 < args.size())
            resources = args[++i];
        else if (stem.empty() && args[i].rfind("--", 0) != 0)
            stem = args[i];
        else
            usage = true;
    }
    if (usage || stem.empty()) {
        std::fprintf(stderr, "outpost-tool: usage: outpost-tool tables dump TABLE [--resources DIR]\n");
        return 2;
    }
    const VqTableInfo* table = vqFindTable(stem);
    if (!table) {
        std::string names;
        for (const VqTableInfo& known : kVqTables) names += std::string(names.empty() ? "" : ", ") + known.stem;
        std::fprintf(stderr, "outpost-tool: unknown table \"%s\" (tables: %s)\n", stem.c_str(), names.c_str());
        return 2;
    }
    const std::string file = resources + "/" + vqTableFile(*table);
    if (!engine::FileUtils::shared().getFileData(file)) {
        std::fprintf(stderr, "outpost-tool: %s: cannot read the table\n", file.c_str());
        return 1;
    }

    // Set before the registry is asked for, so that its files are looked up in the chosen folder.
    engine::FileUtils::shared().setSearchPaths({resources});
    VqDBManager* registry = VqDBManager::sharedDBManager();
    for (const uint8_t* record : registry->getLocalRecordBytes(stem))
        std::printf("%s\n", recordToJson(*table, record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    VqDBManager::reset();
    engine::AutoreleasePool::shared().drain();
    return 0;
}
