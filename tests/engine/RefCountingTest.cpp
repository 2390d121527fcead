/*
 * Checks counted ownership through Ptr, the autorelease pool and the random generator. Objects add
 * to and subtract from an int in the test as they are built and destroyed, so an early or missing
 * delete shows as a wrong number. The pool tests drain through tick() or directly and read that
 * number in between. The generator test needs no objects and compares sequences by seed.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Ptr.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "support/HeadlessFixture.h"

using engine::AutoreleasePool;
using engine::Ptr;
using engine::Ref;

namespace {

class Tracked : public Ref {
public:
    explicit Tracked(int* alive) : m_alive(alive) { ++*m_alive; }
    ~Tracked() override { --*m_alive; }

private:
    // Borrowed, not owned: the int must outlive the object, so the tests declare it before
    // anything that holds a Tracked.
    int* m_alive;
};

class RefCounting : public HeadlessFixture {};

TEST_F(RefCounting, PtrHoldsExactlyOneReference)
{
    int alive = 0;
    {
        // The new object starts with one reference and the Ptr takes a second, so the count is 2
        // until the release below.
        Ptr<Tracked> a = new Tracked(&alive);
        a->release();   // the creator's reference; the Ptr keeps the object
        EXPECT_EQ(alive, 1);
        Ptr<Tracked> b = a;
        EXPECT_EQ(a->referenceCount(), 2u);
        Ptr<Tracked> c = std::move(b);
        EXPECT_EQ(b.get(), nullptr);   // NOLINT(bugprone-use-after-move): a moved-from holder is empty
        EXPECT_EQ(a->referenceCount(), 2u);
        c = a;   // same object: no change
        EXPECT_EQ(a->referenceCount(), 2u);
        c = c;   // self-assignment must not free it
        EXPECT_EQ(a->referenceCount(), 2u);
        c = nullptr;
        EXPECT_EQ(a->referenceCount(), 1u);
    }
    EXPECT_EQ(alive, 0);
}

TEST_F(RefCounting, ThePoolReleasesOncePerDrain)
{
    int alive = 0;
    Tracked* kept = engine::autoreleased(new Tracked(&alive));
    // The count is now 2, the pool's reference and this one. The other object has only the pool's,
    // so the drain destroys it and leaves this one at 1.
    kept->retain();
    engine::autoreleased(new Tracked(&alive));
    EXPECT_EQ(alive, 2);
    tick();
    EXPECT_EQ(alive, 1) << "the tick drained the pool";
    EXPECT_EQ(kept->referenceCount(), 1u);
    tick();
    EXPECT_EQ(alive, 1) << "drained objects are not released again";
    kept->release();
    EXPECT_EQ(alive, 0);
}

// Its destructor hands a fresh object to the pool, as a node releasing a child that autoreleases might.
class Spawner : public Ref {
public:
    explicit Spawner(int* alive) : m_alive(alive) {}
    ~Spawner() override { engine::autoreleased(new Tracked(m_alive)); }

private:
    int* m_alive;
};

TEST_F(RefCounting, ObjectsAutoreleasedDuringADrainWaitForTheNext)
{
    int alive = 0;
    engine::autoreleased(new Spawner(&alive));
    AutoreleasePool::shared().drain();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(AutoreleasePool::shared().size(), 1u);
    // The Tracked that the Spawner's destructor handed over during the first drain is released
    // only by this second one.
    AutoreleasePool::shared().drain();
    EXPECT_EQ(alive, 0);
}

TEST_F(RefCounting, RandomIsReproducibleFromItsSeed)
{
    engine::Random a(42), b(42), c(43);
    std::vector<uint32_t> first, second, third;
    for (int i = 0; i < 16; ++i) {
        first.push_back(a.next());
        second.push_back(b.next());
        third.push_back(c.next());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
    engine::Random r(7);
    for (int i = 0; i < 1000; ++i) {
        const float unit = r.unit();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
        ASSERT_LT(r.below(3), 3u);
    }
    EXPECT_EQ(r.below(0), 0u);
}

}   // namespace
