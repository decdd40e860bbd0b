/*
 * Supplies what an activity does unless a subclass overrides it: a plain banner, open, no red dot,
 * messages ignored. createEntrance passes its new banner to reset, which fills and draws it.
 */
#include "activities/ZRN_ActivityBasic.h"

#include <string>

#include "activities/ZRN_ActivityCenter.h"
#include "activities/ZRN_ActivityItem.h"
#include "activities/ZRN_ActivityNodeEntranceNew.h"

ZRN_ActivityBasic::ZRN_ActivityBasic(int id) : m_nActivityID(id) {}

ZRN_ActivityBasic::~ZRN_ActivityBasic() = default;

void ZRN_ActivityBasic::onMsgDeliver(int, ZRN_MsgBuffer*) {}

bool ZRN_ActivityBasic::init()
{
    return true;
}

engine::Node* ZRN_ActivityBasic::createEntrance()
{
    ZRN_ActivityNodeEntranceNew* banner = ZRN_ActivityNodeEntranceNew::create();
    if (banner)
        reset(banner);
    return banner;
}

void ZRN_ActivityBasic::reset(ZRN_ActivityNodeEntranceNew* banner)
{
    if (!banner)
        return;
    // Without a table row the banner keeps its icon and name, but is still bound and redrawn.
    if (std::shared_ptr<ZRN_ActivityItem> item =
            ZRN_Singleton<ZRN_ActivityCenter>::getInstance()->getActivityItem(m_nActivityID))
    {
        banner->setIcon(item->getIcon());
        banner->setActivityName(item->getName());
    }
    // Needs a shared pointer that already owns this activity, so reset must not be called from a
    // constructor.
    banner->setActivity(shared_from_this());
    // A name of its own, so that scripts can find the banner.
    banner->setName("activity_" + std::to_string(m_nActivityID));
    // Comes last so that the redraw sees the activity bound above.
    banner->dirtyWindow();
}

bool ZRN_ActivityBasic::actived()
{
    return false;
}

bool ZRN_ActivityBasic::isOpen()
{
    return true;
}
