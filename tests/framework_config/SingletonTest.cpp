/*
 * Checks the life cycle of the singleton template through counters in two small classes: creation
 * on the first request, one shared instance, and a fresh one after destruction. CountedStore is
 * also a Ref, while NeverAsked is a plain struct, so both kinds of class are covered.
 */
#include <gtest/gtest.h>

#include "base/Ref.h"
#include "framework/tables/ZRN_Singleton.h"

namespace
{
class CountedStore : public engine::Ref, public ZRN_Singleton<CountedStore>
{
public:
    CountedStore() { ++s_created; }
    ~CountedStore() override { ++s_destroyed; }

    int m_nValue = 0;
    static int s_created;
    static int s_destroyed;
};
int CountedStore::s_created = 0;
int CountedStore::s_destroyed = 0;

struct NeverAsked
{
    NeverAsked() { ++s_created; }
    static int s_created;
};
int NeverAsked::s_created = 0;
} // namespace

TEST(Singleton, DestroyThenGetGivesANewEmptyInstance)
{
    // The counters are static and outlive each instance, so they start from 0 here.
    CountedStore::s_created = CountedStore::s_destroyed = 0;
    CountedStore* first = CountedStore::getInstance();
    first->m_nValue = 42;
    EXPECT_EQ(CountedStore::getInstance(), first);
    EXPECT_EQ(ZRN_Singleton<CountedStore>::getInstance(), first);
    EXPECT_EQ(CountedStore::s_created, 1);

    CountedStore::destroyInstance();
    EXPECT_EQ(CountedStore::s_destroyed, 1);
    CountedStore* second = CountedStore::getInstance();
    EXPECT_EQ(CountedStore::s_created, 2);
    EXPECT_EQ(second->m_nValue, 0);

    CountedStore::destroyInstance();
    // The second call finds no instance: the destroyed count stays at 2.
    CountedStore::destroyInstance();
    EXPECT_EQ(CountedStore::s_destroyed, 2);
}

TEST(Singleton, DestroyingAClassNeverAskedForDoesNothing)
{
    ZRN_Singleton<NeverAsked>::destroyInstance();
    EXPECT_EQ(NeverAsked::s_created, 0);
    ZRN_Singleton<NeverAsked>::getInstance();
    EXPECT_EQ(NeverAsked::s_created, 1);
    ZRN_Singleton<NeverAsked>::destroyInstance();
}
