#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/ZRN_XmlData.h"

// One "skill" element of config/skill.xml. The type's low four bits are the kind (1 normal,
// 2 special, 4 combined), the high four bits the purpose (1 attack, 2 treatment).
class ZRN_PartnerSkill : public ZRN_XmlData
{
public:
    static constexpr uint8_t kKindNormal = 1;
    static constexpr uint8_t kKindSpecial = 2;
    static constexpr uint8_t kKindCombine = 4;
    static constexpr uint8_t kPurposeAttack = 1;
    static constexpr uint8_t kPurposeTreatment = 2;
    // The longest description text in bytes.
    static constexpr size_t kMaxDescription = 254;

    // The icons of normal, special and combined skills (the root's "icon1" .. "icon3").
    static std::string m_szIcons[3];

    ZRN_PartnerSkill();
    ~ZRN_PartnerSkill() override;

    // Missing numbers read as 0, a missing team as empty.
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual uint16_t getID() const { return m_nID; }
    virtual const std::string& getName() const { return m_strName; }
    virtual uint16_t getSoundId() const { return m_nSoundId; }
    virtual uint16_t getSn() const { return m_nSn; }

    // The partner type ids of a combined skill, in file order.
    const std::vector<uint16_t>& getTeam() const { return m_vTeam; }
    uint8_t getType() const { return m_nType; }

    bool isNormalSkill() const { return (m_nType & 0x0f) == kKindNormal; }
    bool isSpecialSkill() const { return (m_nType & 0x0f) == kKindSpecial; }
    bool isCombineSkill() const { return (m_nType & 0x0f) == kKindCombine; }
    bool isSkillAttack() const { return (m_nType >> 4) == kPurposeAttack; }
    bool isSkillTreatment() const { return (m_nType >> 4) == kPurposeTreatment; }

    // The icon of the kind; the normal one for any other kind.
    const std::string& getIcon() const;
    // "[name] text": for a special or combined skill the description's first "%d" becomes
    // (level - 1) x 2; every other character of the description is kept as it stands. At most
    // kMaxDescription bytes, cut at a whole UTF-8 character.
    std::string getDescription(uint16_t level) const;

    // The description's first "%d" replaced by the value, nothing else interpreted.
    static std::string substituteFirstInteger(const std::string& format, int value);

private:
    std::vector<uint16_t> m_vTeam;
    uint16_t m_nID = 0;
    std::string m_strName;
    uint16_t m_nSoundId = 0;
    uint16_t m_nSn = 0;
    std::string m_strDescription;
    uint8_t m_nType = 0;
};
