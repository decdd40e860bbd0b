#pragma once

#include "activities/ZRN_ActivityNode.h"

// A row of the login reward: one login day. A click hands a pointer to its day number to the
// click callback.
//
// Layout "res/activity_node_login.ccbi": the members of ZRN_ActivityNode.
class ZRN_ActivityNodeLogin : public ZRN_ActivityNode
{
public:
    static ZRN_ActivityNodeLogin* create();

    void onClick(engine::Ref* sender, engine::ControlEvent event) override;
    int getDay() const { return m_nDay; }
    void setDay(int day) { m_nDay = day; }

protected:
    ZRN_ActivityNodeLogin() = default;

private:
    int m_nDay = 0;
};
