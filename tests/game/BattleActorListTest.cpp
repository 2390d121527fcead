// The battle's actor lists: a walk visits the actors the list held when it began, in order, and
// skips those that left meanwhile, whatever the visits do to the list.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/VqActorList.h"
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace {

using Actor = engine::Node;

// No director ticks here: the pool that holds each new actor's first reference is drained by hand.
class BattleActorList : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

struct WalkCase {
    const char* what;
    // What the visit of actor `index` (0 to 4) does to the list, given all five.
    std::function<void(int index, VqActorList<Actor>& list, std::vector<engine::Ptr<Actor>>& actors)> visit;
    std::vector<int> visited;
};

TEST_F(BattleActorList, AWalkVisitsTheListAsItWasSkippingWhatLeft)
{
    const std::vector<WalkCase> cases = {
        {"nothing changes", [](int, auto&, auto&) {}, {0, 1, 2, 3, 4}},
        {"each removes itself", [](int i, auto& list, auto& a) { list.remove(a[std::size_t(i)]); }, {0, 1, 2, 3, 4}},
        {"the second removes the fourth",
         [](int i, auto& list, auto& a) {
             if (i == 1) list.remove(a[3]);
         },
         {0, 1, 2, 4}},
        {"the third removes the first",
         [](int i, auto& list, auto& a) {
             if (i == 2) list.remove(a[0]);
         },
         {0, 1, 2, 3, 4}},
        {"the first adds a newcomer",
         [](int i, auto& list, auto&) {
             if (i == 0) list.add(Actor::create());
         },
         {0, 1, 2, 3, 4}},
        {"the second empties the list",
         [](int i, auto& list, auto&) {
             if (i == 1) list.clear();
         },
         {0, 1}},
    };
    for (const WalkCase& c : cases) {
        VqActorList<Actor> list;
        std::vector<engine::Ptr<Actor>> actors;
        for (int i = 0; i < 5; ++i) {
            actors.emplace_back(Actor::create());
            actors.back()->setTag(i);
            list.add(actors.back());
        }
        std::vector<int> visited;
        list.walk([&](Actor* actor) {
            visited.push_back(actor->getTag());
            c.visit(actor->getTag(), list, actors);
            return true;
        });
        EXPECT_EQ(visited, c.visited) << c.what;
    }
}

TEST_F(BattleActorList, AWalkStopsWhenAVisitSaysSoAndTheNextWalkSeesTheChanges)
{
    VqActorList<Actor> list;
    std::vector<engine::Ptr<Actor>> actors;
    for (int i = 0; i < 4; ++i) {
        actors.emplace_back(Actor::create());
        actors.back()->setTag(i);
        list.add(actors.back());
    }
    std::vector<int> visited;
    list.walk([&](Actor* actor) {
        visited.push_back(actor->getTag());
        return actor->getTag() < 1;
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1}));
    list.remove(actors[0]);
    Actor* newcomer = Actor::create();
    newcomer->setTag(9);
    list.add(newcomer);
    visited.clear();
    list.walk([&](Actor* actor) {
        visited.push_back(actor->getTag());
        return true;
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 9}));
}

}   // namespace
