#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

class ZRN_ActivityBasic;
class ZRN_ActivityItem;

// The activity centre's registry: the rows of "config/activity.xml" (loaded with the other
// tables), the activity list the server pushed last (10332, through function 307) and one
// activity object per listed id that the factory knows, in list order, which is the banner
// order. Every list replaces all activities: each push makes new objects. Reached through
// ZRN_Singleton<ZRN_ActivityCenter>. Main thread only.
class ZRN_ActivityCenter : public ZRN_NativeData
{
public:
    static constexpr const char* kTableFile = "config/activity.xml";

    using Activity = std::shared_ptr<ZRN_ActivityBasic>;
    using Item = std::shared_ptr<ZRN_ActivityItem>;

    ZRN_ActivityCenter();
    ~ZRN_ActivityCenter() override;

    // Reads the table again; false when the file is missing or unreadable (no rows then).
    bool load() override;
    // Releases every activity and every row; the activity list stays.
    void destroy() override;

    // The first row or activity of that id; empty when none.
    Item getActivityItem(int id) const;
    Activity getActivity(int id) const;
    // True as soon as one held activity, in order, has its red dot on.
    bool hasActived() const;
    void activityForeach(const std::function<void(const Activity&)>& callback) const;
    // The first id of the list; 0 for an empty list.
    uint16_t getFirstActivityID() const;
    const std::vector<uint16_t>& getActivityList() const { return m_vActivityList; }
    const std::vector<Activity>& getActivities() const { return m_vActivities; }
    const std::vector<Item>& getItems() const { return m_vItems; }

    // Keeps a copy of the ids, then initActivity().
    void setActivityList(const std::vector<uint16_t>& ids);
    // Releases every activity, then creates one per listed id, in list order.
    void initActivity();
    // The activity of the factory's table for the id, registered; false for an id outside
    // the table or an activity whose init failed.
    bool createActivityByID(uint16_t id);
    // False for an empty pointer; otherwise appends the activity unless one of its id is held
    // already, and answers true either way.
    bool regist(const Activity& activity);

private:
    std::vector<Activity> m_vActivities;
    std::vector<Item> m_vItems;
    std::vector<uint16_t> m_vActivityList;
};
