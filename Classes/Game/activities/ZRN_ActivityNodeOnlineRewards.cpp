/*
 * Turns a need time in seconds into one number and one unit sprite. Member assignment fills the
 * two sprites from the layout, and setDesc picks between them, leaving the text itself to the base
 * row.
 */
#include "activities/ZRN_ActivityNodeOnlineRewards.h"

#include "sprites/Sprite.h"
#include "ui/Label.h"

#include <cstdlib>
#include <string>

ZRN_ActivityNodeOnlineRewards::ZRN_ActivityNodeOnlineRewards() : ZRN_ActivityNodeGiftRewards(kLayout) {}

ZRN_ActivityNodeOnlineRewards* ZRN_ActivityNodeOnlineRewards::create()
{
    return initialised(new ZRN_ActivityNodeOnlineRewards());
}

bool ZRN_ActivityNodeOnlineRewards::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprMinute);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprHour);
    return ZRN_ActivityNodeGiftRewards::doAssignCCBMember(target, memberName, node);
}

void ZRN_ActivityNodeOnlineRewards::setDesc(const char* text)
{
    // Null text, or text that does not start with a number, counts as 0 seconds and leaves the row
    // blank.
    const unsigned long seconds = text ? std::strtoul(text, nullptr, 10) : 0;
    // Both units and the number are cleared first, so a row set again keeps nothing of its earlier
    // value.
    if (m_pSprMinute)
        m_pSprMinute->setVisible(false);
    if (m_pSprHour)
        m_pSprHour->setVisible(false);
    ZRN_ActivityNodeGiftRewards::setDesc("");
    const unsigned long hours = seconds / 3600;
    // 59 s gives 0 and 0, 1,500 s gives 25 minutes, and 7,300 s gives 2 hours with the 1 minute
    // left over dropped.
    const unsigned long minutes = (seconds / 60) % 60;
    if (hours >= 1)
    {
        ZRN_ActivityNodeGiftRewards::setDesc(std::to_string(hours).c_str());
        if (m_pSprHour)
            m_pSprHour->setVisible(true);
    }
    else if (minutes >= 1)
    {
        ZRN_ActivityNodeGiftRewards::setDesc(std::to_string(minutes).c_str());
        if (m_pSprMinute)
            m_pSprMinute->setVisible(true);
    }
}
