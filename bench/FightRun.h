#pragma once
// One fight from launch as the host runs it, for the benchmarks: the built-in player fights a gate
// with the same seed and date every time, on a new or a maxed player's profile.
#include <memory>
#include <optional>
#include <string>

#include "AutoPlayer.h"
#include "battle/VqFightView.h"

namespace engine {
class Application;
class Node;
}   // namespace engine

class VqGameScene;

namespace bench {

enum class Player { New, Maxed };
const char* playerName(Player player);

// How the game runs: headless (the null renderer, saves and loads in their frames), or as a
// window runs it (the offscreen software renderer, the victory's save off the frame, the fight's
// pictures loaded during the countdown).
enum class Host { Headless, Window };

class FightRun {
public:
    FightRun(unsigned gate, Player player, Host host);
    ~FightRun();
    FightRun(const FightRun&) = delete;
    FightRun& operator=(const FightRun&) = delete;

    // One frame: the bot's touches, then the tick. False once the fight is over.
    bool step();
    void playBot();                     // the bot's touches of the next frame
    void tick();                        // the next frame's tick
    void stepTo(unsigned long frame);   // steps until `frame` is the last frame run
    std::optional<VqFightView> view() const;
    int liveMonsters() const;
    unsigned long frame() const { return m_frame; }

private:
    std::unique_ptr<engine::Application> m_application;
    desktop::AutoPlayer m_bot;
    unsigned long m_frame = 0;
};

// The content this build made, where the game reads it.
void useBenchContent();
// The battle of the running scene, if one runs.
VqGameScene* runningBattle();
// Nodes of the running scene that are drawn (visible, with every ancestor visible).
int drawnNodes();
// Pictures the texture cache holds.
std::size_t loadedPictures();

constexpr float kTick = 1.0f / 60;
constexpr unsigned long kLongestFight = 60 * 60 * 10;   // ten minutes of game time

}   // namespace bench
