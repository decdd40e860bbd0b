/*
 * Keeps two separate sets of data: the table rows that load() reads, and the live activities built
 * from the pushed id list. setActivityList() stores the ids and calls initActivity(), which
 * empties the activities and sends each id through createActivityByID(), the factory table and
 * regist(). Lookups scan from the front and return shared pointers, so an object a caller holds
 * outlives the next rebuild. destroy() clears both sets but keeps the ids, from which
 * initActivity() can build the activities again.
 */
#include "activities/ZRN_ActivityCenter.h"

#include <algorithm>

#include "activities/ZRN_ActivityBasic.h"
#include "activities/ZRN_ActivityDoubleRecharge.h"
#include "activities/ZRN_ActivityItem.h"
#include "activities/ZRN_ActivityKaifujijin.h"
#include "activities/ZRN_ActivityLevelRewards.h"
#include "activities/ZRN_ActivityLoginRewards.h"
#include "activities/ZRN_ActivityMonthCard.h"
#include "activities/ZRN_ActivityOnlineRewards.h"
#include "activities/ZRN_ActivityQiXia.h"
#include "activities/ZRN_ActivitySign.h"
#include "activities/ZRN_ActivityTfkz.h"
#include "activities/ZRN_ActivityToyDiscount.h"
#include "activities/ZRN_ActivityVipGift.h"
#include "framework/tables/ZRN_XmlFile.h"

namespace
{
// The factory: one row per activity class, by activity id. An id without a row creates
// nothing (10008 and 10014 never do).
struct ActivityFactory
{
    uint16_t id;
    ZRN_ActivityCenter::Activity (*create)();
};

// The id is a template argument because the create pointer takes no parameters: each instantiation
// is a plain function with its id built in.
template <uint16_t Id>
ZRN_ActivityCenter::Activity qixia()
{
    return ZRN_ActivityQiXia::create(Id);
}

// An activity whose class has one id.
template <class T>
ZRN_ActivityCenter::Activity single()
{
    return T::create();
}

const ActivityFactory kFactories[] = {
    {ZRN_ActivityLevelRewards::kActivityId, single<ZRN_ActivityLevelRewards>},
    {ZRN_ActivityOnlineRewards::kActivityId, single<ZRN_ActivityOnlineRewards>},
    {ZRN_ActivityLoginRewards::kActivityId, single<ZRN_ActivityLoginRewards>},
    {ZRN_ActivitySign::kActivityId, single<ZRN_ActivitySign>},
    {ZRN_ActivityQiXia::kLimitedDrawId, qixia<ZRN_ActivityQiXia::kLimitedDrawId>},
    {ZRN_ActivityQiXia::kPointsDrawId, qixia<ZRN_ActivityQiXia::kPointsDrawId>},
    {ZRN_ActivityTfkz::kActivityId, single<ZRN_ActivityTfkz>},
    {ZRN_ActivityMonthCard::kActivityId, single<ZRN_ActivityMonthCard>},
    {ZRN_ActivityToyDiscount::kActivityId, single<ZRN_ActivityToyDiscount>},
    {ZRN_ActivityDoubleRecharge::kActivityId, single<ZRN_ActivityDoubleRecharge>},
    {ZRN_ActivityVipGift::kActivityId, single<ZRN_ActivityVipGift>},
    {ZRN_ActivityKaifujijin::kActivityId, single<ZRN_ActivityKaifujijin>},
};
} // namespace

ZRN_ActivityCenter::ZRN_ActivityCenter() = default;

ZRN_ActivityCenter::~ZRN_ActivityCenter() = default;

// The old rows go before the document is checked, so a failed read leaves none instead of stale
// ones. True says only that a root element was found, not that it held rows.
bool ZRN_ActivityCenter::load()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTableFile);
    m_vItems.clear();
    if (!document)
        return false;
    const tinyxml2::XMLElement* root = document->FirstChildElement();
    if (!root)
        return false;
    ZRN_XmlFile::readRows(root, "info|item", m_vItems);
    return true;
}

void ZRN_ActivityCenter::destroy()
{
    m_vActivities.clear();
    m_vItems.clear();
}

ZRN_ActivityCenter::Item ZRN_ActivityCenter::getActivityItem(int id) const
{
    for (const Item& item : m_vItems)
        if (item->getId() == id)
            return item;
    return nullptr;
}

ZRN_ActivityCenter::Activity ZRN_ActivityCenter::getActivity(int id) const
{
    // No null check is needed: regist() alone adds to this list and refuses empty pointers.
    for (const Activity& activity : m_vActivities)
        if (activity->getActivityId() == id)
            return activity;
    return nullptr;
}

bool ZRN_ActivityCenter::hasActived() const
{
    return std::any_of(m_vActivities.begin(), m_vActivities.end(),
                       [](const Activity& activity) { return activity->actived(); });
}

void ZRN_ActivityCenter::activityForeach(const std::function<void(const Activity&)>& callback) const
{
    // Calling an empty std::function would throw.
    if (!callback)
        return;
    // A copy: the callback may change the list.
    const std::vector<Activity> activities = m_vActivities;
    // The copy also shares ownership, so an activity stays alive if the callback replaces the
    // list; the loop then still visits the old ones.
    for (const Activity& activity : activities)
        callback(activity);
}

uint16_t ZRN_ActivityCenter::getFirstActivityID() const
{
    return m_vActivityList.empty() ? 0 : m_vActivityList.front();
}

void ZRN_ActivityCenter::setActivityList(const std::vector<uint16_t>& ids)
{
    // Ids that create nothing stay in the list. With 10008 and 10016 pushed, getFirstActivityID()
    // gives 10008 although no activity has that id.
    m_vActivityList = ids;
    initActivity();
}

void ZRN_ActivityCenter::initActivity()
{
    // Without this, regist() would find the old objects under their ids and drop the new ones.
    m_vActivities.clear();
    // The result is ignored, so an id that fails does not stop those after it.
    for (uint16_t id : m_vActivityList)
        createActivityByID(id);
}

bool ZRN_ActivityCenter::createActivityByID(uint16_t id)
{
    for (const ActivityFactory& factory : kFactories)
        if (factory.id == id)
            return regist(factory.create());
    return false;
}

bool ZRN_ActivityCenter::regist(const Activity& activity)
{
    if (!activity)
        return false;
    // For an id listed twice, the second object is created and then released; the first keeps its
    // place.
    if (!getActivity(activity->getActivityId()))
        m_vActivities.push_back(activity);
    return true;
}
