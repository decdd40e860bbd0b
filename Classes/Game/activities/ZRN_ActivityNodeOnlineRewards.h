#pragma once

#include "activities/ZRN_ActivityNodeGiftRewards.h"

namespace engine
{
class Sprite;
}

// A row of the online gift: the need time in whole hours (with the hour sprite) or else in
// minutes (with the minute sprite); under a minute nothing. Minutes beside hours are not
// shown (5,400 s reads 1 hour).
//
// Layout "res/activity_node_online.ccbi": the members of ZRN_ActivityNode and
//   m_pSprMinute, m_pSprHour   sprites, the unit after the number
class ZRN_ActivityNodeOnlineRewards : public ZRN_ActivityNodeGiftRewards
{
public:
    static constexpr const char* kLayout = "res/activity_node_online.ccbi";

    static ZRN_ActivityNodeOnlineRewards* create();

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // The text is a number of seconds.
    void setDesc(const char* text) override;

    engine::Sprite* getSprMinute() const { return m_pSprMinute.get(); }
    engine::Sprite* getSprHour() const { return m_pSprHour.get(); }

protected:
    ZRN_ActivityNodeOnlineRewards();

private:
    engine::RefPtr<engine::Sprite> m_pSprMinute;
    engine::RefPtr<engine::Sprite> m_pSprHour;
};
