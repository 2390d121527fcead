/*
 * Ties each target name to the run that feeds its reader, in one table built on first use. A
 * lookup walks the table and returns a pointer into it, good for the whole run of the process, or
 * null for an unknown name.
 */
#include "readers/ReaderRuns.h"

#include "readers/Runs.h"

namespace fuzzing {

const std::vector<ReaderTarget>& readerTargets()
{
    static const std::vector<ReaderTarget> targets = {
        {"save", readSaveFile},       {"tables", readTable},         {"map", readBattleMap},     {"layout", readLayout},
        {"sheet", readSpriteSheet},   {"bmfont", readBitmapFont},    {"picture", readPicture},   {"input", readInputScript},
        {"cmdline", readCommandLine}, {"tablesrc", readTableSource}, {"settings", readSettings}, {"catalog", readCatalog},
        {"po", readPoFile},
    };
    return targets;
}

const ReaderTarget* findReaderTarget(const std::string& name)
{
    for (const ReaderTarget& target : readerTargets())
        if (name == target.name) return &target;
    return nullptr;
}

}   // namespace fuzzing
