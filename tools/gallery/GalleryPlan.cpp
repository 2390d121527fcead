/*
 * Reads the plan line by line, the first word choosing what the line does. A "run" line opens a
 * run and the lines after it add to the latest one, so their order matters. Gestures such as tap,
 * drag and sweep are unfolded here into single timed input lines, which all pass through the event
 * lambda in parsePlan; it keeps a run's frames from going back. The first bad line ends the
 * reading with a message; what needs the whole file, such as a run without shots, is checked at
 * the end.
 */
#include "gallery/GalleryPlan.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace gallery {
namespace {

constexpr int kTapHold = 2;      // frames between a tap's touch and its release
constexpr int kDragSteps = 10;   // a drag moves in this many steps of kTapHold frames
constexpr int kDragRest = 12;    // then rests before it lets go, so that a list does not glide on
constexpr int kSweepStep = 10;   // a sweeping finger moves every this many frames,
constexpr int kSweepPass = 60;   // from one end to the other in this many

// Stops at the first word that is no number; targets before it are already overwritten, so callers
// must give up when this returns false.
bool readInts(std::istringstream& words, std::vector<int*> targets)
{
    for (int* target : targets)
        if (!(words >> *target)) return false;
    return true;
}

// Names become file names: lower-case letters, digits and dashes.
bool isFileName(const std::string& name)
{
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// Leading blanks are skipped but trailing ones kept, and a line with nothing left gives an empty
// string.
std::string restOfLine(std::istringstream& words)
{
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest;
}

}   // namespace

// Appends to plan.runs without clearing it, and on failure leaves there what was read so far, so
// the plan is to be used only after true.
bool parsePlan(std::istream& in, const std::string& name, Plan& plan, std::string& error)
{
    std::string line;
    int number = 0;
    int lastFrame = 0;   // of the current run's input: its frames never go back
    // Kept across runs, not per run: two shots of one name would share one picture file.
    std::set<std::string> shotNames;
    // Returns false so that a caller can report and leave in one statement.
    auto fail = [&](const std::string& what) {
        error = name + ":" + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the \n; with \r\n line ends the \r would otherwise stay in captions
        // and make "profile new" unknown.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        if (verb == "run") {
            Run run;
            if (!(words >> run.name) || !isFileName(run.name)) return fail("a run needs a name of a-z, 0-9 and -");
            run.title = restOfLine(words);
            plan.runs.push_back(run);
            lastFrame = 0;
            continue;
        }
        if (plan.runs.empty()) return fail("\"" + verb + "\" before the first run");
        // Fetched anew for each line, since the push_back of a later "run" line may move the runs
        // in memory.
        Run& run = plan.runs.back();
        // Two events may share a frame, but none may come before the last one or before frame 1. A
        // refused event changes nothing.
        auto event = [&](int at, const std::string& what) {
            if (at < std::max(1, lastFrame)) return false;
            lastFrame = at;
            run.input.push_back(std::to_string(at) + " " + what);
            return true;
        };
        auto touch = [&](int at, const char* kind, int px, int py) {
            return event(at, std::string(kind) + " " + std::to_string(px) + " " + std::to_string(py));
        };
        // Within a gesture the frames only rise, so it is the first event that gets refused;
        // lastFrame is then still the one before the gesture, as the message needs.
        auto backwards = [&](int at) {
            return fail(at < 1 ? "frames count from 1" : "frames go back: " + std::to_string(at) + " after " + std::to_string(lastFrame));
        };
        int frame = 0, x = 0, y = 0, x1 = 0, y1 = 0;
        if (verb == "profile") {
            const std::string kind = restOfLine(words);
            if (kind == "new")
                run.profile = Profile::NewPlayer;
            else if (kind == "veteran")
                run.profile = Profile::Veteran;
            else
                return fail("the profile is new or veteran, not \"" + kind + "\"");
        } else if (verb == "window") {
            // 800 x 600 and 1000 x 480 pass, 1000 x 600 does not: one side has to match the
            // canvas.
            if (!readInts(words, {&run.windowWidth, &run.windowHeight}) || run.windowWidth < 800 || run.windowHeight < 480 ||
                (run.windowWidth > 800 && run.windowHeight > 480))
                return fail("window W H: 800 wide or 480 high, the other side larger, so the canvas shows at its own size");
        } else if (verb == "args") {
            std::string arg;
            while (words >> arg) run.args.push_back(arg);
        } else if (verb == "tap") {
            if (!readInts(words, {&frame, &x, &y})) return fail("tap FRAME X Y");
            // "tap 10 400 240" becomes "10 down 400 240" and "12 up 400 240".
            if (!touch(frame, "down", x, y) || !touch(frame + kTapHold, "up", x, y)) return backwards(frame);
        } else if (verb == "drag") {
            if (!readInts(words, {&frame, &x, &y, &x1, &y1})) return fail("drag FRAME X0 Y0 X1 Y1");
            // A drag at frame 10 from x 100 to 200 touches at 10, moves by 10 pixels at 12, 14 and
            // so on to 30, and lets go at 42. Multiplying before dividing makes the last step land
            // exactly on the end point.
            bool inOrder = touch(frame, "down", x, y);
            for (int step = 1; inOrder && step <= kDragSteps; ++step)
                inOrder = touch(frame + step * kTapHold, "move", x + (x1 - x) * step / kDragSteps, y + (y1 - y) * step / kDragSteps);
            if (!inOrder || !touch(frame + kDragSteps * kTapHold + kDragRest, "up", x1, y1)) return backwards(frame);
        } else if (verb == "sweep") {
            // A finger held on the field, going back and forth between the two points (firing).
            int frames = 0;
            if (!readInts(words, {&frame, &x, &y, &x1, &y1, &frames}) || frames < kSweepStep)
                return fail("sweep FRAME X0 Y0 X1 Y1 FRAMES (at least " + std::to_string(kSweepStep) + " frames)");
            bool inOrder = touch(frame, "down", x, y);
            // Stops short of `frames`, which belongs to the release: a sweep of 30 moves at 10 and
            // 20 and lifts at 30.
            for (int at = kSweepStep; inOrder && at < frames; at += kSweepStep) {
                // The position repeats every 120 frames: at 50 the share is 50, at 60 it is 60
                // (the far end), at 70 it is back to 50, at 120 it is 0.
                const int into = at % (2 * kSweepPass);
                const int share = into <= kSweepPass ? into : 2 * kSweepPass - into;   // of kSweepPass, there and back
                inOrder = touch(frame + at, "move", x + (x1 - x) * share / kSweepPass, y + (y1 - y) * share / kSweepPass);
            }
            if (!inOrder || !touch(frame + frames, "up", x, y)) return backwards(frame);
        } else if (verb == "key") {
            std::string key;
            if (!(words >> frame >> key) || key != "back") return fail("key FRAME back");
            if (!event(frame, "key back")) return backwards(frame);
        } else if (verb == "shot") {
            Shot shot;
            // A shot's frame does not go through event, so shot lines may stand before or after
            // the input around them.
            if (!(words >> shot.frame >> shot.name >> shot.screen) || shot.frame < 1 || !isFileName(shot.name))
                return fail("shot FRAME NAME SCREEN CAPTION (frames from 1; a name of a-z, 0-9 and -)");
            if (!shotNames.insert(shot.name).second) return fail("a second shot named \"" + shot.name + "\"");
            shot.caption = restOfLine(words);
            run.shots.push_back(shot);
        } else {
            return fail("unknown line \"" + verb + "\"");
        }
        // Updated after each line, so looking at the last shot is enough: shots at 90 and then 60
        // with the last event at 42 give 90.
        run.frames = std::max({run.frames, lastFrame, run.shots.empty() ? 0 : run.shots.back().frame});
    }
    // Can only be judged once the file is read, as a run's shot may stand on its last line; hence
    // no line number in the message.
    for (const Run& run : plan.runs)
        if (run.shots.empty()) {
            error = name + ": run \"" + run.name + "\" takes no shot";
            return false;
        }
    if (plan.runs.empty()) {
        error = name + ": no runs";
        return false;
    }
    return true;
}

}   // namespace gallery
