// The screen gallery: drives the built game headless through the plan's runs, one process a run,
// several at once, in either language; proves that every shot shows the screen it names and that
// every text of it fits; writes the index page.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "SideBySide.h"
#include "ToolCommands.h"
#include "ToolDefaults.h"
#include "data/VqDBManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "gallery/GalleryPage.h"
#include "gallery/GalleryPlan.h"
#include "gallery/TextFit.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "profile/VqSaveStorage.h"

namespace fs = std::filesystem;

namespace {

// Every run sees the same day and the same random draws, so the gallery shows the same pictures
// on every machine.
const char* const kDate = "2026-03-01T20:00:00";
const char* const kSeed = "1";

// Only out has no default, so parseOptions insists on it.
struct Options {
    fs::path out;
    fs::path game = defaultGame();
    fs::path resources = defaultResources();
    fs::path plan = OUTPOST_GALLERY_PLAN;
    std::string language = "zh";
};

bool parseOptions(const ToolArgs& args, Options& options)
{
    // Options come in pairs, and the even count is what makes args[i + 1] valid throughout the
    // loop.
    if (args.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (args[i] == "--out")
            options.out = args[i + 1];
        else if (args[i] == "--game")
            options.game = args[i + 1];
        else if (args[i] == "--resources")
            options.resources = args[i + 1];
        else if (args[i] == "--plan")
            options.plan = args[i + 1];
        else if (args[i] == "--lang" && (args[i + 1] == "zh" || args[i + 1] == "en"))
            options.language = args[i + 1];
        else
            return false;
    }
    return !options.out.empty();
}

// The veteran: the last gate open, every gate before it won (the grades in turn from S to F),
// every weapon owned and five carried, the upgrades at mixed levels, the guides seen.
std::vector<uint8_t> veteranProfile(const fs::path& resources)
{
    // The search path is set before the manager is asked for, because the tables are to come from
    // these resources.
    engine::FileUtils::shared().setSearchPaths({resources.string() + "/"});
    VqDBManager::reset();
    VqDBManager* db = VqDBManager::sharedDBManager();
    engine::Ptr<VqPlayerInfo> player = VqPlayerInfo::create();
    PLAYER_LOCAL_INFO& info = *player->getLocalInfo();
    const auto& gates = db->getLocalArray<VqLocalGateInfo>();
    // Stops one short, so the last gate stays without a score. The grades run 1 to 5 and start
    // over: the sixth gate gets 1 again. Writing i + 1 on the left keeps an empty list from
    // wrapping size() - 1.
    for (std::size_t i = 0; i + 1 < gates.size(); ++i) info.mGateScores[uint32_t(gates[i]->getLocalInfo()->mId)] = uint32_t(i % 5 + 1);
    if (!gates.empty()) {
        info.mNextGateId = uint32_t(gates.back()->getLocalInfo()->mId);
        // The copy and the area are looked up from the open gate, so the three ids agree. A lookup
        // that finds nothing leaves its field as the new player had it.
        if (VqLocalCopyInfo* copy = db->getLocalCopyByGateId(info.mNextGateId)) {
            info.mMaxCopyId = uint32_t(copy->getLocalInfo()->mId);
            if (VqLocalSceneInfo* area = db->getLocalSceneByCopyId(info.mMaxCopyId)) info.mMaxSceneId = uint32_t(area->getLocalInfo()->mId);
        }
    }
    info.mBuyWeapons.clear();
    for (const auto& weapon : db->getLocalWeaponArray()) info.mBuyWeapons.push_back(uint32_t(weapon->getLocalInfo()->mId));
    info.mEquipWeapons.clear();
    // Walks back from the end of the owned list and inserts at the front, so the last weapons are
    // carried in their listed order: of ten weapons with room for five, indices 5 to 9. The test
    // comes before the decrement, so the body sees index 0 but nothing below it.
    for (std::size_t i = info.mBuyWeapons.size(); i-- > 0 && info.mEquipWeapons.size() < VqPlayerInfo::kMaxEquipped;)
        info.mEquipWeapons.insert(info.mEquipWeapons.begin(), info.mBuyWeapons[i]);
    // The nine levels run from 2 to 10, no two alike.
    for (int item = 0; item < 9; ++item) info.mUpLevels[item] = item + 2;
    player->updateInfo();
    // Set after updateInfo, so that exactly these values are encoded.
    info.mGold = 58600;
    info.mDiamond = 66;
    info.mNBombNum = 3;
    info.mStep = 1;
    info.mSkillStep = 1;
    std::vector<uint8_t> bytes = VqSaveFile::encode(info);
    VqDBManager::reset();
    return bytes;
}

// Searches the dumped node tree depth first and stops at the first match. A dump that could not be
// parsed is no object and gives false.
bool showsVisible(const nlohmann::json& node, const std::string& screen)
{
    if (!node.is_object()) return false;
    // The defaults make a node without a class or a visible flag simply not match.
    if (node.value("class", "") == screen && node.value("visible", false)) return true;
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array()))
        if (showsVisible(child, screen)) return true;
    return false;
}

// A file that cannot be opened gives an empty string, which playRun then treats like a broken
// dump.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Puts the canvas's screenshot where a window of that size shows it, with its bars (the director's
// own placing; the plan holds windows where the canvas keeps its own size).
bool showInWindow(const fs::path& picture, int width, int height)
{
    engine::Image canvas;
    auto bytes = engine::FileUtils::shared().getFileData(picture.string());
    if (!bytes || !engine::Image::decode(*bytes, picture.string(), canvas)) return false;
    const engine::Rect place = engine::canvasRectInFrame(engine::Size(float(width), float(height)),
                                                         engine::Size(float(canvas.width), float(canvas.height)), false);
    // The pixels are copied one to one below, so a window that would scale the canvas is refused.
    if (int(place.size.width) != canvas.width || int(place.size.height) != canvas.height) return false;
    engine::Image window;
    window.width = width, window.height = height;
    // The bars are opaque black: all bytes start at 0, then each fourth one, the alpha, becomes
    // 255.
    window.rgba.assign(std::size_t(width) * height * 4, 0);
    for (std::size_t i = 3; i < window.rgba.size(); i += 4) window.rgba[i] = 255;
    // Each row is shifted by the width and height of the bars. With an origin of (120, 0) in a
    // window 1200 wide, row 1 starts at pixel 1200 + 120 = 1320, which is byte 5280.
    for (int row = 0; row < canvas.height; ++row)
        std::copy_n(&canvas.rgba[std::size_t(row) * canvas.width * 4], std::size_t(canvas.width) * 4,
                    &window.rgba[(std::size_t(row + int(place.origin.y)) * width + std::size_t(place.origin.x)) * 4]);
    // Overwrites the screenshot, so the file under the shot's name is the window's picture from
    // here on.
    return window.savePng(picture.string());
}

// One run of the plan: writes its input and profile, runs the game, checks its shots. Returns the
// faults, one line each.
std::vector<std::string> playRun(const gallery::Run& run, const Options& options, const std::vector<uint8_t>& veteran)
{
    // The folder bears the run's name, which keeps runs going at once apart as long as their names
    // differ. It is cleared first so that a save from an earlier gallery cannot change how the run
    // starts.
    const fs::path dir = options.out / "runs" / run.name;
    std::error_code error;
    fs::remove_all(dir, error);
    fs::create_directories(dir / "save", error);
    // A run with another profile starts from an empty save folder.
    if (run.profile == gallery::Profile::Veteran &&
        !VqSaveStorage::replaceAtomically((dir / "save" / VqSaveFile::kProfileName).string(), veteran))
        return {run.name + ": cannot write its profile under " + dir.string()};

    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     std::to_string(run.frames),
                                     "--mute",
                                     "--seed",
                                     kSeed,
                                     "--date",
                                     kDate,
                                     "--resources",
                                     options.resources.string(),
                                     "--save-dir",
                                     (dir / "save").string(),
                                     "--lang",
                                     options.language};
    if (!run.input.empty()) {
        std::ofstream input(dir / "input.txt");
        for (const std::string& line : run.input) input << line << "\n";
        args.insert(args.end(), {"--input", (dir / "input.txt").string()});
    }
    for (const gallery::Shot& shot : run.shots) {
        // The picture goes to the output folder and the node tree to the run's own. Both are taken
        // at the same frame, so that what the checks find in the tree holds for the picture.
        const std::string at = "@" + std::to_string(shot.frame);
        args.insert(args.end(), {"--screenshot", (options.out / (shot.name + ".png")).string() + at, "--dump-tree",
                                 (dir / (shot.name + ".json")).string() + at});
    }
    if (run.windowWidth > 0)   // the screens offer what they offer in a window
        args.insert(args.end(), {"--window", std::to_string(run.windowWidth) + "x" + std::to_string(run.windowHeight)});
    args.insert(args.end(), run.args.begin(), run.args.end());

    const int code = runGame(options.game, args, dir / "game");
    // After a bad end the shots are not looked at, and the run reports this one fault with the
    // place of the game's error output.
    if (code != 0) return {run.name + ": the game ended with " + std::to_string(code) + " (see " + (dir / "game.err").string() + ")"};
    std::vector<std::string> faults;
    for (const gallery::Shot& shot : run.shots) {
        if (run.windowWidth > 0 && !showInWindow(options.out / (shot.name + ".png"), run.windowWidth, run.windowHeight))
            faults.push_back(run.name + "/" + shot.name + ": cannot show it in a " + std::to_string(run.windowWidth) + " x " +
                             std::to_string(run.windowHeight) + " window");
        // Parsing without exceptions turns a missing or broken dump into a discarded value. Where
        // the picture exists, showsVisible then reports the screen as not visible, and the tool
        // goes on with the other shots.
        const nlohmann::json tree = nlohmann::json::parse(readText(dir / (shot.name + ".json")), nullptr, false);
        if (!fs::exists(options.out / (shot.name + ".png")))
            faults.push_back(run.name + "/" + shot.name + ": no screenshot at frame " + std::to_string(shot.frame));
        else if (!showsVisible(tree, shot.screen))
            faults.push_back(run.name + "/" + shot.name + ": no visible " + shot.screen + " at frame " + std::to_string(shot.frame));
        for (const std::string& fault : gallery::textFaults(tree, run.name + "/" + shot.name, shot.screen, options.language == "en"))
            faults.push_back(fault);
    }
    return faults;
}

}   // namespace

// Checks the options, the plan, the game and the output folder before the first run starts, so
// that a wrong path costs no playing time. Exit code 2 means the arguments or the plan cannot be
// used; 1 means that the game or the output is at fault or that a shot has faults.
int runGallery(const ToolArgs& args)
{
    Options options;
    if (!parseOptions(args, options)) {
        std::fprintf(
            stderr,
            "outpost-tool: usage: outpost-tool gallery --out DIR [--lang zh|en] [--game PROGRAM] [--resources DIR] [--plan FILE]\n");
        return 2;
    }
    std::ifstream planFile(options.plan);
    gallery::Plan plan;
    std::string error;
    if (!planFile) {
        std::fprintf(stderr, "outpost-tool: gallery: cannot read %s\n", options.plan.c_str());
        return 2;
    }
    if (!gallery::parsePlan(planFile, options.plan.string(), plan, error)) {
        std::fprintf(stderr, "outpost-tool: gallery: %s\n", error.c_str());
        return 2;
    }
    if (!fs::is_regular_file(options.game)) {
        std::fprintf(stderr, "outpost-tool: gallery: no game at %s\n", options.game.c_str());
        return 1;
    }
    std::error_code made;
    fs::create_directories(options.out, made);
    if (made) {
        std::fprintf(stderr, "outpost-tool: gallery: cannot create %s: %s\n", options.out.c_str(), made.message().c_str());
        return 1;
    }

    // Built once, before the runs start, because veteranProfile resets the shared database
    // manager. The runs only read the bytes.
    const std::vector<uint8_t> veteran = veteranProfile(options.resources);
    // One slot a run, sized beforehand: each call writes its own slot alone, so no lock is needed,
    // and the faults are printed in plan order whichever run ends first.
    std::vector<std::vector<std::string>> faults(plan.runs.size());
    runSideBySide(plan.runs.size(), [&](std::size_t i) { faults[i] = playRun(plan.runs[i], options, veteran); });

    std::size_t faultCount = 0, shotCount = 0;
    for (std::size_t i = 0; i < plan.runs.size(); ++i) {
        shotCount += plan.runs[i].shots.size();
        faultCount += faults[i].size();
        for (const std::string& fault : faults[i]) std::fprintf(stderr, "outpost-tool: gallery: %s\n", fault.c_str());
    }
    // The pages are written even when shots have faults, so that the pictures can still be looked
    // at; the fault count decides only the exit code at the end.
    if (!gallery::writeIndexPage(plan, options.out / "index.html")) {
        std::fprintf(stderr, "outpost-tool: gallery: cannot write %s\n", (options.out / "index.html").c_str());
        return 1;
    }
    if (!gallery::writeOverview(plan, options.out, options.out / "overview.png")) {
        std::fprintf(stderr, "outpost-tool: gallery: cannot write %s\n", (options.out / "overview.png").c_str());
        return 1;
    }
    std::printf("%zu shots of %zu runs: %s\n", shotCount, plan.runs.size(), (options.out / "index.html").c_str());
    return faultCount == 0 ? 0 : 1;
}
