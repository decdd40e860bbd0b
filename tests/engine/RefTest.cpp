/*
 * Checks reference counting from the bare object up to the pools, smart pointer and containers
 * built on it. Test objects add to a counter when they are destroyed, so both early and missing
 * deletions show as a wrong number. An object starts with one reference owned by whoever called
 * new; a test must release it, autorelease it or hand it over. Autoreleased objects go to the
 * innermost live pool, so inner scopes decide when those references are dropped.
 */
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "base/RefString.h"
#include "base/RefVector.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Reports its destruction through a pointer to the test's counter, which must therefore outlive
// it. The id tells probes apart in order checks.
class Probe : public Ref {
public:
    explicit Probe(int* deaths, int id = 0) : m_deaths(deaths), id(id) {}
    ~Probe() override { ++*m_deaths; }

private:
    int* m_deaths;

public:
    int id;
};

// Autoreleases another object while being destroyed by the pool.
class ChainProbe : public Ref {
public:
    explicit ChainProbe(int* deaths) : m_deaths(deaths) {}
    // Adds to the pool while the pool is clearing, so a clear that walked a fixed list would miss
    // the new probe.
    ~ChainProbe() override
    {
        (new Probe(m_deaths))->autorelease();
        ++*m_deaths;
    }

private:
    int* m_deaths;
};

} // namespace

TEST(RefTest, CountsAndDeletesAtZero)
{
    int deaths = 0;
    long live = Ref::liveCount();
    auto* p = new Probe(&deaths);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    EXPECT_EQ(Ref::liveCount(), live + 1);
    p->retain();
    p->release();
    EXPECT_EQ(deaths, 0);
    p->release();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Ref::liveCount(), live);
}

TEST(RefTest, PoolReleasesOnceOnClearIncludingObjectsAutoreleasedWhileClearing)
{
    int deaths = 0;
    {
        AutoreleasePool pool;
        // The first reference goes to the pool and retain adds a second. Clearing takes one away
        // and leaves a count of 1.
        auto* kept = new Probe(&deaths);
        kept->autorelease();
        kept->retain(); // someone else holds it
        (new ChainProbe(&deaths))->autorelease();
        EXPECT_TRUE(pool.contains(kept));
        EXPECT_EQ(AutoreleasePool::current(), &pool);
        pool.clear();
        EXPECT_EQ(deaths, 2); // the chain probe and the probe it autoreleased
        EXPECT_EQ(kept->getReferenceCount(), 1u);
        EXPECT_EQ(pool.size(), 0u);
        kept->release();
        EXPECT_EQ(deaths, 3);
    }
    EXPECT_EQ(AutoreleasePool::current(), AutoreleasePool::defaultPool());
}

TEST(RefTest, NestedPoolDrainsOnDestruction)
{
    int deaths = 0;
    {
        AutoreleasePool outer;
        (new Probe(&deaths))->autorelease();
        {
            AutoreleasePool inner;
            (new Probe(&deaths))->autorelease();
            // The second probe went to the inner pool, so the outer one still holds one object.
            EXPECT_EQ(outer.size(), 1u);
        }
        EXPECT_EQ(deaths, 1);
    }
    EXPECT_EQ(deaths, 2);
}

TEST(RefTest, RefPtrHoldsOneRetain)
{
    int deaths = 0;
    auto* p = new Probe(&deaths);
    {
        RefPtr<Probe> a(p);
        RefPtr<Probe> b = a;
        // One reference from new plus one each for a and b.
        EXPECT_EQ(p->getReferenceCount(), 3u);
        // A move hands over b's reference without a retain, so the count stays 3 and b becomes
        // empty.
        RefPtr<Probe> c = std::move(b);
        EXPECT_EQ(p->getReferenceCount(), 3u);
        EXPECT_FALSE(b);
        a = nullptr;
        EXPECT_EQ(p->getReferenceCount(), 2u);
        c = c; // self-assignment keeps the object
        EXPECT_EQ(p->getReferenceCount(), 2u);
    }
    EXPECT_EQ(p->getReferenceCount(), 1u);
    // Adopting takes over the reference from new without adding one, so the reset deletes the
    // probe.
    RefPtr<Probe> adopted = RefPtr<Probe>::adopt(p);
    adopted.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(RefTest, RefVectorRetainsWhatItHolds)
{
    int deaths = 0;
    auto* a = new Probe(&deaths, 1);
    auto* b = new Probe(&deaths, 2);
    {
        RefVector<Probe> v;
        v.pushBack(a);
        v.pushBack(b);
        // A null is ignored: after the insert below the vector holds b, a, b, three items.
        v.pushBack(nullptr);
        v.insert(0, b);
        EXPECT_EQ(v.size(), 3u);
        // One reference from new and one for each of its two slots.
        EXPECT_EQ(b->getReferenceCount(), 3u);
        RefVector<Probe> copy = v;
        EXPECT_EQ(a->getReferenceCount(), 3u);
        // With true each occurrence goes, not just the first. Both of the copy's references to b
        // are dropped, from 5 back to 3.
        copy.eraseObject(b, true);
        EXPECT_EQ(copy.size(), 1u);
        EXPECT_EQ(b->getReferenceCount(), 3u);
        // The slots become a, a, b, so a ends at 4: new, two slots here and one in the copy.
        v.replace(0, a);
        EXPECT_EQ(v.getIndex(a), 0);
        EXPECT_EQ(v.getIndex(b), 2);
        EXPECT_EQ(v.at(7), nullptr);
        // Sorting moves pointers between slots and must leave the counts unchanged.
        std::sort(v.begin(), v.end(), [](Probe* x, Probe* y) { return x->id > y->id; });
        EXPECT_EQ(v.front(), b);
        EXPECT_EQ(a->getReferenceCount(), 4u);
    }
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    a->release();
    b->release();
    EXPECT_EQ(deaths, 2);
}

TEST(RefTest, RefArrayKeepsObjectsAndOrder)
{
    int deaths = 0;
    {
        AutoreleasePool pool;
        // A capacity of one for four objects makes the array grow.
        RefArray* array = RefArray::createWithCapacity(1);
        array->retain();
        for (int i = 0; i < 4; ++i) {
            auto* p = new Probe(&deaths, i);
            array->addObject(p);
            // Leaves the array as sole owner, so removing an object from it destroys the object.
            p->release();
        }
        Probe* first = static_cast<Probe*>(array->objectAtIndex(0));
        array->removeObjectAtIndex(0);
        EXPECT_EQ(deaths, 1);
        (void)first;
        auto* extra = new Probe(&deaths, 9);
        // The ids are now 1, 9, 2, 3.
        array->insertObject(extra, 1);
        extra->release();
        ASSERT_EQ(array->count(), 4u);
        EXPECT_EQ(static_cast<Probe*>(array->objectAtIndex(1))->id, 9);
        EXPECT_EQ(array->indexOfObject(extra), 1);
        array->removeObject(extra);
        EXPECT_EQ(array->indexOfObject(extra), -1);
        EXPECT_EQ(static_cast<Probe*>(array->getLastObject())->id, 3);
        array->release();
        EXPECT_EQ(deaths, 2); // the pool still holds the array
    }
    // Two died on removal; the pool then frees the array and with it the three probes left.
    EXPECT_EQ(deaths, 5);
}

TEST(RefTest, RefStringValues)
{
    AutoreleasePool pool;
    // Numbers are read from the leading part of the text, so "-7x" gives -7 and "2.5" gives 2 as
    // an integer. Empty text, "false" and "0" are false.
    struct Case {
        const char* text;
        int i;
        float f;
        bool b;
    } cases[] = {
        {"42", 42, 42.f, true}, {"-7x", -7, -7.f, true}, {"2.5", 2, 2.5f, true},
        {"", 0, 0.f, false},    {"false", 0, 0.f, false}, {"0", 0, 0.f, false},
    };
    for (const Case& c : cases) {
        RefString* s = RefString::create(c.text);
        EXPECT_EQ(s->intValue(), c.i) << c.text;
        EXPECT_FLOAT_EQ(s->floatValue(), c.f) << c.text;
        EXPECT_EQ(s->boolValue(), c.b) << c.text;
        EXPECT_EQ(s->compare(c.text), 0);
    }
}
