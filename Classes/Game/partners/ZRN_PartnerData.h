#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_AttributeAddtion;
class ZRN_MsgBuffer;

// One owned partner as the server sends it, with its derived values. Also a member of
// another player's team.
//
// Record on the wire (40 bytes): u64 uid, u16 type id, u16 rank, u16 level, u16 fate level,
// u32 attack, u32 max hp, u64 fight power, u64 exp.
class ZRN_PartnerData : public ZRN_ServerData
{
public:
    static constexpr size_t kWireSize = 40;
    using Addtions = std::vector<std::shared_ptr<ZRN_AttributeAddtion>>;

    ZRN_PartnerData();
    ~ZRN_PartnerData() override;

    // An autoreleased record of the type at that level and rank, uid 0; null when the template
    // table lacks the type.
    static ZRN_PartnerData* create(uint16_t typeId, uint16_t level, uint16_t rank);

    // False, reading nothing, when the buffer holds less than a whole record.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;
    virtual uint64_t getUid() const { return m_nUid; }
    virtual uint16_t getTypeId() const { return m_nTypeId; }
    virtual uint16_t getRank() const { return m_nRank; }
    virtual uint16_t getLevel() const { return m_nLevel; }
    virtual uint16_t getFateLevel() const { return m_nFateLevel; }
    virtual uint64_t getFightPower() const { return m_nFightPower; }
    virtual void setFightPower(uint64_t power) { m_nFightPower = power; }
    virtual uint64_t getExp() const { return m_nExp; }

    void setUid(uint64_t uid) { m_nUid = uid; }
    void setTypeId(uint16_t typeId);
    void setRank(uint16_t rank) { m_nRank = rank; }
    void setLevel(uint16_t level) { m_nLevel = level; }
    void setFateLevel(uint16_t fateLevel) { m_nFateLevel = fateLevel; }
    void setExp(uint64_t exp) { m_nExp = exp; }
    // The attack and max hp the server sent (a max hp of 0 means none: fixData computes both).
    void setServerValues(uint32_t attack, uint32_t maxHp);

    // Looked up by type id on first use; null when the table lacks the type.
    ZRN_PartnerTemplate* getPartnerTemplate() const;
    // The template's name followed by "+rank" when the rank is above 0.
    static std::string getName(const ZRN_PartnerTemplate* partner, uint16_t rank);
    std::string getName() const { return getName(getPartnerTemplate(), m_nRank); }
    std::string getCard() const;
    std::string getIcon() const;
    int getShape() const { return 0; }
    std::string getShapeString() const;

    // A team member gives its server values; any other partner its template's value grown to
    // its level and rank with its additions.
    float getAttributeByType(uint8_t type) const;
    uint32_t getAttack() const;
    uint32_t getMaxHp() const;
    std::shared_ptr<ZRN_AttributeAddtion> getAttributeAddtionByType(uint8_t type) const;
    const Addtions& getAttributeAddtions() const { return m_vAddtions; }

    // Attack and max hp from the template when the server sent no max hp, then the key.
    void fixData();
    // The sort key: in team, star, rank, fate level, level, aptitude, then the lower type id,
    // as the decimal digits 1 t s rr ff lll aa ddddd. Each field is clamped to its digits.
    void calcWeightValue();
    uint64_t getWeightValue() const { return m_nWeight; }
    static uint64_t weightOf(bool inTeam, unsigned star, unsigned rank, unsigned fateLevel, unsigned level,
                             unsigned aptitude, uint16_t typeId);
    // The bonuses of the rank's talents and the fate level's row.
    void syncAttrbuteAddtion();

    // Entering the player's formation asks for the detailed attributes (10416) unless the uid
    // is 0 or askDetail is false (a member of another player's team).
    void setIsInTeam(bool inTeam, bool askDetail = true);
    bool getIsInTeam() const { return m_bInTeam; }

    // 10417 after the uid: 16 u16 values of types 11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4,
    // 5, 6, 20, 21, then types 1 and 2 from the attack and max hp. False, changing nothing,
    // when the body is short.
    bool resetProperty(ZRN_MsgBuffer& buffer);
    void pushOnlineAttribute(ZRN_Attribute* attribute) { m_vServerAttributes.pushBack(attribute); }
    void clearAttribures() { m_vServerAttributes.clear(); }
    const engine::RefVector<ZRN_Attribute>& getOnlineAttributes() const { return m_vServerAttributes; }

private:
    uint64_t m_nUid;
    uint16_t m_nTypeId;
    uint16_t m_nRank;
    uint16_t m_nLevel;
    uint16_t m_nFateLevel;
    uint32_t m_nAttack;
    uint32_t m_nMaxHp;
    uint64_t m_nFightPower;
    uint64_t m_nExp;
    Addtions m_vAddtions;
    uint64_t m_nWeight;
    bool m_bInTeam;
    // Retained, so a record outliving the table never points at a freed template.
    mutable engine::RefPtr<ZRN_PartnerTemplate> m_pTemplate;
    engine::RefVector<ZRN_Attribute> m_vServerAttributes;
};
