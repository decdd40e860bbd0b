#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

class ZRN_MsgBuffer;
class ZRN_MsgFieldReader;

// One reward: an item or a partner template with an amount. Currencies and experience are
// item rewards whose template id is the item id the constants table names for them.
//
// Wire layouts (big-endian):
//   item view        u16 template id, u16 not used, u16 amount
//   partner view     u32 not used, u16 template id (amount 1)
//   id and amount    u16 template id, u32 amount
//   typed view       u8 type, then: 1 coins, 2 gold, 3 reputation, 4 experience, 8 item 0,
//                    101..255 points: u32 amount; 5: u32 skipped, no reward;
//                    6 item, 7 partner: u16 template id, u16 amount; 0 and 9..100: nothing
// A field the message lacks reads 0.
class ZRN_RewardData : public engine::Ref
{
public:
    enum Kind : uint8_t
    {
        kKindNone = 0,
        kKindItem = 1,
        kKindPartner = 2
    };

    ZRN_RewardData();
    ZRN_RewardData(uint8_t kind, uint16_t id, uint32_t amount);
    ~ZRN_RewardData() override;

    // Autoreleased rewards.
    static ZRN_RewardData* create(uint8_t kind, uint16_t id, uint32_t amount);
    static ZRN_RewardData* createCoin(uint32_t n);
    static ZRN_RewardData* createGold(uint32_t n);
    static ZRN_RewardData* createBerry(uint32_t n);
    static ZRN_RewardData* createExp(uint32_t n);

    // Autoreleased rewards read in the layouts above; readRewardView gives null for the types
    // without a reward.
    static ZRN_RewardData* readItemView(ZRN_MsgBuffer& buffer);
    static ZRN_RewardData* readPartnerView(ZRN_MsgBuffer& buffer);
    static ZRN_RewardData* readIdNum(ZRN_MsgBuffer& buffer, uint8_t kind);
    static ZRN_RewardData* readRewardView(ZRN_MsgBuffer& buffer);
    static ZRN_RewardData* readItemView(ZRN_MsgFieldReader& reader);
    static ZRN_RewardData* readPartnerView(ZRN_MsgFieldReader& reader);
    static ZRN_RewardData* readIdNum(ZRN_MsgFieldReader& reader, uint8_t kind);
    static ZRN_RewardData* readRewardView(ZRN_MsgFieldReader& reader);

    virtual uint8_t getType() const { return m_nType; }
    virtual void setType(uint8_t kind) { m_nType = kind; }
    // The template id.
    virtual uint16_t getValue() const { return m_nValue; }
    virtual void setValue(uint16_t id) { m_nValue = id; }
    virtual uint32_t getCount() const { return m_nCount; }
    virtual void setCount(uint32_t amount) { m_nCount = amount; }

    // Whether the template id is the coin, experience or reputation item id (whatever the kind).
    bool getIsCoin() const;
    bool getIsExp() const;
    bool getIsRepu() const;
    // Kind 1: an item template of that id exists and is equipment; kind 2: a partner template
    // of that id exists; any other kind: false.
    bool getIsEquipOrPatner() const;
    // The template's name, followed by " x " and the amount when it exceeds 1; empty when no
    // template of the kind has the id.
    std::string getText() const;

private:
    uint8_t m_nType;
    uint16_t m_nValue;
    uint32_t m_nCount;
};
