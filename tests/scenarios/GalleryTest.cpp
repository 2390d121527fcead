// The screen gallery run as a reviewer runs it: every shot of the plan is made, shows its screen
// and is linked from the index page; a shot whose screen is not showing fails the gallery.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "gallery/GalleryPlan.h"
#include "support/HostProcess.h"

namespace fs = std::filesystem;

namespace {

// SetUp asks for a scratch folder before each test, and everything a test makes goes below it:
// gallery() points the tool at its "gallery" subfolder, where the tests then look for the pictures
// and the index, and writePlan() puts a hand-made plan beside that subfolder.
class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }
    host_process::Result gallery(const std::vector<std::string>& more)
    {
        // The output folder comes first and the test's own arguments follow, so gallery({}) runs
        // with no --plan and the tool picks its plan itself.
        std::vector<std::string> args = {"gallery", "--out", (scratch / "gallery").string()};
        args.insert(args.end(), more.begin(), more.end());
        return host_process::runTool(args, scratch);
    }
    fs::path writePlan(const std::string& text)
    {
        const fs::path file = scratch / "plan.txt";
        // The stream is a temporary, so the text is flushed and the file closed when this
        // statement ends, before a test hands the path to the tool.
        std::ofstream(file) << text;
        return file;
    }
    fs::path scratch;
};

TEST_F(GalleryTest, EveryShotOfThePlanIsMadeAndLinked)
{
    const host_process::Result run = gallery({});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // The plan is parsed here with the tool's own parser, so a shot added to shots.txt is checked
    // without touching this test.
    std::ifstream planFile(OUTPOST_SOURCE_DIR "/tools/gallery/shots.txt");
    gallery::Plan plan;
    std::string error;
    ASSERT_TRUE(gallery::parsePlan(planFile, "shots.txt", plan, error)) << error;
    const std::string index = host_process::readFile(scratch / "gallery" / "index.html");
    // A tap that misses leaves the screen before it on show: two equal pictures give it away.
    std::map<std::string, std::string> shotByPicture;
    for (const gallery::Run& r : plan.runs)
        for (const gallery::Shot& shot : r.shots) {
            const fs::path file = scratch / "gallery" / (shot.name + ".png");
            const std::string bytes = host_process::readFile(file);
            engine::Image image;
            // A picture that does not decode ends the test here, since its width and height would
            // mean nothing; the EXPECT checks below let the loop go on to the other shots.
            ASSERT_TRUE(engine::Image::decode({bytes.begin(), bytes.end()}, file.string(), image)) << file;
            // The canvas, or the window of another shape the run asks for, with its bars.
            EXPECT_EQ(image.width, r.windowWidth > 0 ? r.windowWidth : 800) << shot.name;
            EXPECT_EQ(image.height, r.windowHeight > 0 ? r.windowHeight : 480) << shot.name;
            EXPECT_NE(index.find("src=\"" + shot.name + ".png\""), std::string::npos) << shot.name << " is not on the index page";
            // emplace() keeps the entry already there when the same bytes come again: fresh is
            // then false and earlier points at the first shot with that picture, so the message
            // names both.
            const auto [earlier, fresh] = shotByPicture.emplace(bytes, shot.name);
            EXPECT_TRUE(fresh) << shot.name << " shows the same picture as " << earlier->second;
        }
    EXPECT_TRUE(fs::exists(scratch / "gallery" / "overview.png"));
}

TEST_F(GalleryTest, TheEnglishGalleryShowsEveryScreenWithEveryTextInItsBoxAndNoChineseLabel)
{
    const host_process::Result run = gallery({"--lang", "en"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Standard error must be empty as well as the exit code 0, so a fault that is only printed
    // still fails here.
    EXPECT_EQ(run.err, "") << "every fault is a line of its own";
    const std::string home = host_process::readFile(scratch / "gallery" / "runs" / "home" / "home.json");
    EXPECT_NE(home.find("\"text\": \"Hold the last line\""), std::string::npos) << "the runs speak English";
}

TEST_F(GalleryTest, AShotWhoseScreenIsNotShowingFailsTheGallery)
{
    // Nothing in this plan taps, so the home screen is still showing at frame 20 when the second
    // shot asks for VqSignUi. The first shot, at frame 10, can succeed.
    const fs::path plan = writePlan("run home the home screen\n"
                                    "  shot 10 home VqHomeUi home\n"
                                    "  shot 20 sign-in VqSignUi the sign-in dialog nobody opened\n");
    const host_process::Result run = gallery({"--plan", plan.string()});
    EXPECT_EQ(run.exitCode, 1);
    // The fault names the run and the shot as the plan does, then the class looked for and the
    // frame.
    EXPECT_NE(run.err.find("home/sign-in: no visible VqSignUi at frame 20"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(scratch / "gallery" / "home.png")) << "the shots that worked are kept";
}

TEST_F(GalleryTest, BadInvocationsAreRefused)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    };
    // The tap on the plan's second line has a frame and an X but no Y, which is why the expected
    // message points at plan.txt:2.
    const fs::path badPlan = writePlan("run home\n  tap 10 400\n");
    // Exit code 2 goes with arguments or a plan that cannot be used, 1 with a well-formed call
    // whose game folder is not there.
    const std::vector<Case> cases = {
        {{"gallery"}, 2, "usage"},
        {{"gallery", "--out", (scratch / "g").string(), "--plan", badPlan.string()}, 2, "plan.txt:2: tap FRAME X Y"},
        {{"gallery", "--out", (scratch / "g").string(), "--plan", (scratch / "none.txt").string()}, 2, "cannot read"},
        {{"gallery", "--out", (scratch / "g").string(), "--game", (scratch / "no-game").string()}, 1, "no game at"},
        {{"gallery", "--out", (scratch / "g").string(), "--lang", "fr"}, 2, "usage"},
    };
    for (const Case& c : cases) {
        const host_process::Result run = host_process::runTool(c.args, scratch);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

}   // namespace
