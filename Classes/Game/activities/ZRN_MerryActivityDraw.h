#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_ActivityDraw;

// One reward group of a carnival day's welfare page: plain rewards (type 1) or rewards for
// reaching a recharged-gold target (type 2).
//   u16 activity id, u8 type, u16 n, n draws in the welfare draw form
class ZRN_MerryActivityDraw : public ZRN_ServerData
{
public:
    static constexpr uint8_t kTypePlain = 1;
    static constexpr uint8_t kTypeRecharge = 2;
    using Draws = engine::RefVector<ZRN_ActivityDraw>;

    static ZRN_MerryActivityDraw* create();
    ~ZRN_MerryActivityDraw() override;

    // Empties the draws first; the list stops at the first draw cut short.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    virtual uint16_t getActivityID() const { return m_nActivityID; }
    virtual uint8_t getActivityType() const { return m_nType; }
    const Draws& getDraws() const { return m_draws; }

    // One of its draws can be claimed exactly once now.
    bool haveflag() const;
    int getCount() const { return static_cast<int>(m_draws.size()); }
    // The first draw of the id, or null.
    ZRN_ActivityDraw* getDrawDataByID(uint16_t id) const;

protected:
    ZRN_MerryActivityDraw() = default;

private:
    uint16_t m_nActivityID = 0;
    uint8_t m_nType = 0;
    Draws m_draws;
};
