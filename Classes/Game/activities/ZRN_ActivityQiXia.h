#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityBasic.h"

class ZRN_FunctionQixia;
class ZRN_QixiaInfo;

// One sub-event of the partner-draw event in the activity centre: the limited draw (10012)
// or the points draw (10013). It has a banner while the controller (314) holds its sub-event
// open, and a red dot while free draws are left.
class ZRN_ActivityQiXia : public ZRN_ActivityBasic
{
public:
    static constexpr uint16_t kLimitedDrawId = 10012;
    static constexpr uint16_t kPointsDrawId = 10013;

    static std::shared_ptr<ZRN_ActivityQiXia> create(uint16_t id);

    engine::Node* createEntrance() override;
    // The partner-draw pane comes with its own window class; until then none.
    engine::Node* createActivityWnd() override;
    bool actived() override;

    uint16_t getActivityID() const { return m_nActivityID; }

protected:
    explicit ZRN_ActivityQiXia(uint16_t id);
    friend class ZRN_ActivityBasic;

private:
    // The controller, or null when the function manager does not hold it.
    static ZRN_FunctionQixia* controller();
    // The sub-event of this id: its open flag and record.
    bool subEventOpen(const ZRN_FunctionQixia& qixia) const;
    const ZRN_QixiaInfo* subEvent(const ZRN_FunctionQixia& qixia) const;

    uint16_t m_nActivityID;
};
