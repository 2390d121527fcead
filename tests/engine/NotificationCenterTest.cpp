/*
 * Checks the notification center: who receives a post, in what order, and what happens when
 * observers come and go in the middle of one. Observers write their names into one journal and can
 * run an action from inside the callback, which is how the tests change registrations during a
 * post. The center is a shared instance that does not retain its observers, so the fixture resets
 * it before and after each test. An observer that is destroyed earlier has to be unregistered
 * first.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/NotificationCenter.h"

using namespace engine;

namespace {

// Every observer writes into one shared journal, so the order across observers shows.
class Observer : public Ref {
public:
    // The journal is kept by reference and must outlive the observer.
    Observer(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
    void onNotice(Ref* object)
    {
        m_journal.push_back(m_name);
        lastObject = object;
        // Runs last, so the name and the object are already recorded when the action changes
        // registrations or posts again.
        if (action) action(*this);
    }
    // Optional; an empty function means the observer just records the call.
    std::function<void(Observer&)> action;
    Ref* lastObject = nullptr;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    NotificationCenterTest() { center.reset(); }
    // The tests keep their observers as locals, which are gone by the time this runs. The reset
    // clears the pointers to them before another test can post.
    ~NotificationCenterTest() override { center.reset(); }

    NotificationCenter& center = NotificationCenter::shared();
    std::vector<std::string> journal;
};

TEST_F(NotificationCenterTest, PostReachesObserversOfThatNameInOrder)
{
    Observer first("first", journal), second("second", journal), other("other", journal);
    center.addObserver(&first, &Observer::onNotice, "update_weapon_info");
    center.addObserver(&second, &Observer::onNotice, "update_weapon_info");
    center.addObserver(&other, &Observer::onNotice, "update_gold");
    // The same observer with the same name counts as one registration, so the post below must
    // reach it once and in its first place.
    center.addObserver(&first, &Observer::onNotice, "update_weapon_info");   // ignored: already there

    Ref payload;
    center.postNotification("update_weapon_info", &payload);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(first.lastObject, &payload);

    journal.clear();
    center.postNotification("nobody_listens");
    EXPECT_TRUE(journal.empty());
}

TEST_F(NotificationCenterTest, ObjectFilterLetsOnlyThatObjectThrough)
{
    Ref mine, theirs;
    Observer filtered("filtered", journal), open("open", journal);
    // The last argument limits the registration to posts that carry this object. Leaving it out
    // accepts any post of that name.
    center.addObserver(&filtered, &Observer::onNotice, "hit", &mine);
    center.addObserver(&open, &Observer::onNotice, "hit");

    struct Case {
        Ref* posted;
        std::vector<std::string> expected;
    };
    // A post without an object does not match a filter: null is a value that differs from &mine,
    // not a wildcard on the posting side.
    const std::vector<Case> cases = {
        {&mine, {"filtered", "open"}},
        {&theirs, {"open"}},
        {nullptr, {"open"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        center.postNotification("hit", c.posted);
        EXPECT_EQ(journal, c.expected) << "posted object " << c.posted;
    }
}

TEST_F(NotificationCenterTest, RemovingObservers)
{
    Observer screen("screen", journal), hud("hud", journal);
    center.addObserver(&screen, &Observer::onNotice, "a");
    center.addObserver(&screen, &Observer::onNotice, "b");
    center.addObserver(&hud, &Observer::onNotice, "a");

    center.removeObserver(&screen, "a");
    EXPECT_FALSE(center.hasObserver(&screen, "a"));
    EXPECT_TRUE(center.hasObserver(&screen, "b"));
    center.postNotification("a");
    EXPECT_EQ(journal, std::vector<std::string>{"hud"});

    // Returns how many registrations were dropped. The one for "a" went earlier, so "b" alone is
    // left, and a second call finds none.
    EXPECT_EQ(center.removeAllObservers(&screen), 1);
    EXPECT_EQ(center.removeAllObservers(&screen), 0);
    journal.clear();
    center.postNotification("b");
    EXPECT_TRUE(journal.empty());

    // Removed and added again, it listens again.
    center.addObserver(&screen, &Observer::onNotice, "b");
    center.postNotification("b");
    EXPECT_EQ(journal, std::vector<std::string>{"screen"});
}

TEST_F(NotificationCenterTest, ChangesDuringAPostAreSafe)
{
    // The first observer drops itself and the third, and adds a fourth; the third is not called
    // (it went away), the fourth waits for the next post.
    auto third = std::make_unique<Observer>("third", journal);
    Observer first("first", journal), second("second", journal), fourth("fourth", journal);
    first.action = [&](Observer& self) {
        center.removeAllObservers(&self);
        // Must come before the reset below, because the center holds a plain pointer to the
        // observer.
        center.removeObserver(third.get(), "tick");
        third.reset();
        center.addObserver(&fourth, &Observer::onNotice, "tick");
    };
    center.addObserver(&first, &Observer::onNotice, "tick");
    center.addObserver(&second, &Observer::onNotice, "tick");
    center.addObserver(third.get(), &Observer::onNotice, "tick");

    center.postNotification("tick");
    // The second observer must still be reached although the entry before it and the entry after
    // it were both removed during the first callback.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));

    journal.clear();
    center.postNotification("tick");
    // The fourth was registered last and comes last; the first no longer appears because it
    // removed itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "fourth"}));
}

TEST_F(NotificationCenterTest, PostFromInsideAPost)
{
    Observer outer("outer", journal), inner("inner", journal);
    outer.action = [&](Observer&) { center.postNotification("inner"); };
    inner.action = [&](Observer& self) { center.removeObserver(&self, "inner"); };
    center.addObserver(&outer, &Observer::onNotice, "outer");
    center.addObserver(&inner, &Observer::onNotice, "inner");

    center.postNotification("outer");
    center.postNotification("outer");
    // The first outer post triggers a nested one, in which the inner observer removes itself. The
    // second outer post nests again but finds nobody listening.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner", "outer"}));
}

TEST_F(NotificationCenterTest, DoesNotRetainObservers)
{
    auto* observer = new Observer("o", journal);
    center.addObserver(observer, &Observer::onNotice, "x");
    // Still the single reference from new, so registering added none. The caller has to unregister
    // before releasing, as the next two lines do.
    EXPECT_EQ(observer->referenceCount(), 1u);
    center.removeAllObservers(observer);
    observer->release();
}

}   // namespace
