#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/content/LayoutReader.h"
#include "engine/scene/Layer.h"
#include "validate/ContentChecks.h"

namespace {

// The game's screen classes, read from layouts as layers. A layout naming any other class that the
// engine does not know is a fault.
const char* const kGameClasses[] = {
    "VqMainUi", "VqGameScene", "VqHomeUi", "VqMapUi", "VqCopyUi", "VqGateUi", "VqPreGameUI", "VqWeaponUi",
    "VqUplevelUi", "VqShopUi", "VqSignUi", "VqMissionUi", "VqWinUi", "VqLoseUi", "VqPauseUi", "VqSetUpUi",
    "VqGuideUi", "VqHuoXingFx",
};

class StandInLoader : public engine::LayerLoader {
public:
    engine::Node* createNode(const engine::LayoutEntry&, engine::LayoutReader&) override { return engine::Layer::create(); }
};

} // namespace

void checkLayouts(const std::string& resourceRoot, ValidationReport& report)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(resourceRoot) / "ccb", error))
        if (entry.path().extension() == ".ccbi") files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createWithDefaults();
    for (const char* name : kGameClasses) library->registerLoader(name, engine::autoreleased(new StandInLoader()));
    engine::Ptr<engine::LayoutReader> reader = engine::LayoutReader::create(library);

    // Every line the reader logs is a fault of that layout (unknown class, missing picture...).
    engine::setLogSink([&](const std::string& line) { report.fault(line); });
    for (const fs::path& file : files) {
        const std::string path = "ccb/" + file.filename().string();
        if (!reader->read(path)) report.fault(path + ": cannot be read");
    }
    engine::setLogSink([](const std::string&) {});
}
