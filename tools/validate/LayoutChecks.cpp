#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/VqResourcePaths.h"
#include "engine/base/Log.h"
#include "engine/content/LayoutReader.h"
#include "engine/platform/FileUtils.h"
#include "ui/VqLayoutBinding.h"
#include "validate/ContentChecks.h"

void checkLayouts(const std::string& resourceRoot, ValidationReport& report)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(resourceRoot) / "ccb", error))
        if (entry.path().extension() == ".ccbi") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const char* layout : VqResourcePaths::kLayouts)
        if (!fs::is_regular_file(fs::path(resourceRoot) / layout)) report.fault(std::string(layout) + ": missing (named by the game)");

    // The game's own screens read their layouts, so their members and handlers are checked too.
    // They may save the profile while they set up: they do it in a folder of their own.
    std::string scratch = (fs::temp_directory_path() / "outpost-validate-XXXXXX").string();
    if (!mkdtemp(scratch.data())) {
        report.fault("validate: cannot make a scratch folder in " + fs::temp_directory_path().string());
        return;
    }
    engine::FileUtils::shared().setWritablePath(scratch);
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createWithDefaults();
    vqRegisterGameLoaders(library);
    engine::Ptr<engine::LayoutReader> reader = engine::LayoutReader::create(library);

    // The reader's own lines, pictures that do not load and members of the wrong kind are faults;
    // the screens' other chatter while they set up is not.
    engine::setLogSink([&](const std::string& line) {
        if (line.rfind("layout ", 0) == 0 || line.rfind("Assert failed", 0) == 0 || line.find("cannot load picture") != std::string::npos)
            report.fault(line);
    });
    for (const fs::path& file : files) {
        const std::string path = "ccb/" + file.filename().string();
        if (!reader->read(path)) report.fault(path + ": cannot be read");
    }
    engine::setLogSink([](const std::string&) {});
    fs::remove_all(scratch, error);
}
