/*
 * Picks the command from the first word or two of the command line and hands the remaining words
 * to its handler, whose return value becomes the exit code. A request for help anywhere is
 * answered before the commands are looked at; words that match nothing end in the usage text and
 * code 2. Whatever the command returned, main then resets the registry and drains the autorelease
 * pool.
 */
#include <cstdio>
#include <algorithm>
#include <string>

#include "OutpostVersion.h"
#include "ToolCommands.h"
#include "data/VqDBManager.h"
#include "engine/base/Ref.h"

namespace {

// Shown for help and for an unknown command. Nothing ties it to runCommand, so a new command needs
// its line here as well.
const char* kUsage = "Usage: outpost-tool --version\n"
                     "  or:  outpost-tool content build --out DIR\n"
                     "  or:  outpost-tool validate --resources DIR\n"
                     "  or:  outpost-tool tables dump TABLE [--resources DIR]\n"
                     "  or:  outpost-tool save dump FILE\n"
                     "  or:  outpost-tool save new FILE [--profile new|earned|maxed] [--gate ID] [--resources DIR]\n"
                     "  or:  outpost-tool save set FILE FIELD=VALUE[,VALUE...]...\n"
                     "  or:  outpost-tool map dump FILE\n"
                     "  or:  outpost-tool gallery --out DIR [--lang zh|en] [--game PROGRAM] [--resources DIR] [--plan FILE]\n"
                     "  or:  outpost-tool locale update [LANGUAGE] [--content DIR]\n"
                     "  or:  outpost-tool balance [--out DIR] [--seeds N] [--profiles LIST] [--gates LIST] [--jobs N] [--frames CAP]\n"
                     "  or:  outpost-tool balance --campaign [--out DIR] [--seeds N] [--policies LIST] [--gates LIST] [--items N]\n"
                     "                                       [--player casual|expert]\n";

int runCommand(const ToolArgs& words)
{
    // The size test comes first, so "save" alone matches no save command and ends as unknown.
    auto is = [&](std::size_t i, const char* word) { return words.size() > i && words[i] == word; };
    // The min keeps the start from passing the end; with nothing left the list is empty.
    auto rest = [&](std::size_t from) { return ToolArgs(words.begin() + std::min(from, words.size()), words.end()); };

    // Help asked anywhere wins over the command: `save new --help` must not write a file named "--help".
    if (std::find_if(words.begin(), words.end(), [](const std::string& w) { return w == "--help" || w == "-h"; }) != words.end()) {
        // Help that was asked for goes to stdout with code 0; the usage after an unknown command
        // goes to stderr with 2.
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (is(0, "content") && is(1, "build")) return runContentBuild(rest(2));
    if (is(0, "validate")) return runValidate(rest(1));
    if (is(0, "tables") && is(1, "dump")) return runTablesDump(rest(2));
    if (is(0, "save") && is(1, "dump")) return runSaveDump(rest(2));
    if (is(0, "save") && is(1, "new")) return runSaveNew(rest(2));
    if (is(0, "gallery")) return runGallery(rest(1));
    if (is(0, "map") && is(1, "dump")) return runMapDump(rest(2));
    if (is(0, "save") && is(1, "set")) return runSaveSet(rest(2));
    if (is(0, "balance")) return runBalance(rest(1));
    if (is(0, "--version")) {
        std::printf("%s\n", outpostVersionLine("outpost-tool").c_str());
        return 0;
    }
    if (is(0, "locale") && is(1, "update")) return runLocaleUpdate(rest(2));
    std::fprintf(stderr, "outpost-tool: unknown command%s%s\n%s", words.empty() ? "" : ": ", words.empty() ? "" : words[0].c_str(), kUsage);
    return 2;
}

}   // namespace

int main(int argc, char** argv)
{
    // argv[0], the program's name, is left out, so words[0] is the command.
    const int code = runCommand(ToolArgs(argv + 1, argv + argc));
    // The commands read through the game's registry: let go of it so that nothing outlives main.
    VqDBManager::reset();
    engine::AutoreleasePool::shared().drain();
    return code;
}
