#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_ItemTemplate;
class ZRN_MsgFieldReader;

// One owned item: equipment (in the bag or worn), debris, materials, boxes, supplements and
// experience items. Its container in the inventory is its template's type.
//
// Wire records (big-endian):
//   bag record   u64 uid, u16 template id, u8 level, u8 rank, u16 count, u32 (not used),
//                u16 exp, attribute list
//   worn record  u64 uid, u16 template id, u8 level, u8 rank, u64 wearer uid,
//                u8 equipment position, u32 (not used), u16 exp, attribute list
//   attribute list  u16 n, n x (u8 type, s32 value); the last on the wire comes first
// A field the message lacks keeps its value.
class ZRN_ItemData : public ZRN_ServerData
{
public:
    ZRN_ItemData();
    ~ZRN_ItemData() override;

    // An autoreleased item of the template with the level and rank; null without a template.
    static ZRN_ItemData* create(uint16_t templateId, uint16_t level, uint8_t rank);

    // The bag record; false when the message cut it short (its list stops there). The attribute
    // list is replaced and the weight recomputed.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    // The worn record (no count: a worn item read here keeps its count); false when cut short.
    virtual bool readEquipMsg(ZRN_MsgBuffer& buffer);
    // Empties the list and fills it from an attribute list.
    static void readRepeatedAttribute(ZRN_MsgFieldReader& reader, engine::RefArray* list);

    // Worn by a partner or at an equipment position.
    virtual bool getIsUsed() const { return m_nTargetPartnerId != 0 || m_nEquipPos != 0; }
    // A debris (type 11..17) with at least its template's compose count.
    virtual bool getCanCombine() const;
    // Looked up on first use and kept; null when the table has no template of the id.
    virtual ZRN_ItemTemplate* getItemTemplate() const;
    virtual uint64_t getUid() const { return m_nUid; }
    virtual uint16_t getTypeID() const { return m_nTypeId; }
    virtual uint8_t getLevel() const { return m_nLevel; }
    virtual uint8_t getRank() const { return m_nRank; }
    virtual uint16_t getCount() const { return m_nCount; }
    virtual void setCount(uint16_t count) { m_nCount = count; }
    virtual uint64_t getTargetPartnerID() const { return m_nTargetPartnerId; }
    virtual uint8_t getEquipPos() const { return m_nEquipPos; }
    virtual void setEquipPos(uint8_t position) { m_nEquipPos = position; }
    virtual uint16_t getExp() const { return m_nExp; }
    virtual uint64_t getWeightValue() const { return m_nWeightValue; }
    virtual void setWeightValue(uint64_t weight) { m_nWeightValue = weight; }

    // Sets the wearer (0: in the bag) and recomputes the weight.
    void setTargetPartnerID(const uint64_t& uid);
    // Level and rank as the server changed them; the caller recomputes the weight.
    void setLevel(uint8_t level) { m_nLevel = level; }
    void setRank(uint8_t rank) { m_nRank = rank; }
    void setUid(uint64_t uid) { m_nUid = uid; }

    // The bag's ordering key, a 15-digit number: 1, worn, combinable, star, three digits of
    // level, in a suit, two digits of 99 - type, five digits of 65535 - template id. Nothing
    // without a template.
    void updateWeightValue();

    // The template's name; empty without a template. The two-argument form returns the name
    // it is given.
    std::string getName() const;
    std::string getName(const std::string& name, uint8_t rank) const;
    void getAttributeString(std::vector<std::string>& out) const;
    void getAttributeStringNameAndValue(std::vector<std::string>& names, std::vector<std::string>& values) const;
    float getAttributeValueByType(int type) const;
    bool getIsSuitPart(uint16_t suitId) const;

    // The item's own refine attributes, and the last refine's result not yet accepted.
    engine::RefArray* getAttributes() const { return m_pAttributes.get(); }
    engine::RefArray* getPendingAttributes() const { return m_pPendingAttributes.get(); }

private:
    // The two records differ only in what follows the rank: a count, or wearer and position.
    bool readRecord(ZRN_MsgBuffer& buffer, bool worn);

    uint64_t m_nUid;
    uint16_t m_nTypeId;
    uint8_t m_nLevel;
    uint8_t m_nRank;
    uint16_t m_nCount;
    uint64_t m_nTargetPartnerId;
    uint8_t m_nEquipPos;
    uint16_t m_nExp;
    uint64_t m_nWeightValue;
    engine::RefPtr<engine::RefArray> m_pAttributes;
    engine::RefPtr<engine::RefArray> m_pPendingAttributes;
    mutable ZRN_ItemTemplate* m_pTemplate;
};
