#pragma once

#include <cstdint>
#include <string>

#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_MerryActivityDraw;

// The welfare page of one carnival day.
//   str name, u16 n, n reward groups
class ZRN_RevelryActivityData : public ZRN_ServerData
{
public:
    using Groups = engine::RefVector<ZRN_MerryActivityDraw>;

    static ZRN_RevelryActivityData* create();
    ~ZRN_RevelryActivityData() override;

    // Empties the groups first; the list stops at the first group cut short.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    virtual std::string getName() const { return m_strName; }
    const Groups& getGroups() const { return m_groups; }

    // One of its groups has a red dot.
    bool haveflag() const;
    // The first group of the activity id, or null.
    ZRN_MerryActivityDraw* getMerryDrawDataByID(uint16_t id) const;

protected:
    ZRN_RevelryActivityData() = default;

private:
    std::string m_strName;
    Groups m_groups;
};
