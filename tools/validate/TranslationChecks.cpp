// The translations in the resources: every compiled catalogue reads, and every picture of a
// language's folder takes the place of one the game has.
#include <algorithm>
#include <filesystem>

#include "data/VqResourcePaths.h"
#include "data/VqTexts.h"
#include "engine/content/MessageCatalog.h"
#include "validate/ContentChecks.h"

namespace fs = std::filesystem;

// Needs the same root as the engine's search path, since catalogues are loaded by relative name
// while folders are walked from resourceRoot.
void checkTranslations(const std::string& resourceRoot, ValidationReport& report)
{
    const fs::path root(resourceRoot);
    std::error_code error;
    // With the error code, a missing folder gives an empty loop instead of an exception, so
    // resources without translations pass.
    for (const auto& entry : fs::directory_iterator(root / "locale", error)) {
        if (entry.path().extension() != ".mo") continue;
        const std::string name = "locale/" + entry.path().filename().string();
        if (!engine::MessageCatalog::load(name)) report.fault(name + ": not a compiled catalogue");
    }
    for (const auto& language : fs::directory_iterator(root / "lang", error)) {
        const std::string code = language.path().filename().string();
        if (!fs::exists(root / "locale" / (code + ".mo")))
            report.fault("lang/" + code + ": pictures of a language with no catalogue (locale/" + code + ".mo)");
        std::vector<std::string> orphans;
        for (const auto& file : fs::recursive_directory_iterator(language.path(), error)) {
            if (!file.is_regular_file()) continue;
            // The path below the language folder is looked up again from the root:
            // lang/xx/ui/a.png needs ui/a.png to exist.
            const fs::path shared = fs::relative(file.path(), language.path());
            if (!fs::exists(root / shared)) orphans.push_back(shared.generic_string());
        }
        // Directory order is unspecified; sorting keeps the faults within a language in the same
        // order from run to run.
        std::sort(orphans.begin(), orphans.end());
        for (const std::string& orphan : orphans)
            report.fault("lang/" + code + "/" + orphan + ": takes the place of no picture of the game (" + orphan + ")");
    }
}
