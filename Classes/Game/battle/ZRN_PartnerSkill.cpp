/*
 * Reads one skill from its XML element and derives the icon and description from it. The type byte
 * read here decides both: its low bits select the icon slot and whether the level is worked into
 * the text. The icons are static, shared by all skills and filled by the table loader.
 */
#include "battle/ZRN_PartnerSkill.h"

#include "base/Utf.h"

#include <algorithm>
#include <cstdlib>

std::string ZRN_PartnerSkill::m_szIcons[3];

ZRN_PartnerSkill::ZRN_PartnerSkill() = default;

ZRN_PartnerSkill::~ZRN_PartnerSkill() = default;

bool ZRN_PartnerSkill::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nID = static_cast<uint16_t>(row.IntAttribute("skillID", 0));
    queryStringAttribute(row, "skillName", m_strName);
    queryStringAttribute(row, "skillDescription", m_strDescription);
    m_nType = static_cast<uint8_t>(row.UnsignedAttribute("skilltype", 0));
    m_nSoundId = static_cast<uint16_t>(row.IntAttribute("sound", 0));
    m_nSn = static_cast<uint16_t>(row.UnsignedAttribute("sn", 0));
    // Cleared first, so reading into the same object again does not append to the old team.
    m_vTeam.clear();
    if (const char* team = row.Attribute("team"))
    {
        const std::string text(team);
        size_t begin = 0;
        while (begin <= text.size())
        {
            // Without a further comma the piece runs to the end of the text. For "12,,7" the
            // pieces are "12", an empty one that is dropped, and "7"; begin then becomes 6, past
            // the size of 5, and the loop ends.
            const size_t end = std::min(text.find(',', begin), text.size());
            const std::string piece = text.substr(begin, end - begin);
            if (!piece.empty())
                m_vTeam.push_back(static_cast<uint16_t>(std::strtol(piece.c_str(), nullptr, 10)));
            begin = end + 1;
        }
    }
    return true;
}

const std::string& ZRN_PartnerSkill::getIcon() const
{
    if (isSpecialSkill())
        return m_szIcons[1];
    if (isCombineSkill())
        return m_szIcons[2];
    return m_szIcons[0];
}

std::string ZRN_PartnerSkill::substituteFirstInteger(const std::string& format, int value)
{
    const size_t at = format.find("%d");
    if (at == std::string::npos)
        return format;
    return format.substr(0, at) + std::to_string(value) + format.substr(at + 2);
}

std::string ZRN_PartnerSkill::getDescription(uint16_t level) const
{
    std::string text = m_strDescription;
    // Level 1 puts in 0 and level 5 puts in 8. The name is joined on afterwards, so a "%d" in it
    // stays as it is.
    if (isSpecialSkill() || isCombineSkill())
        text = substituteFirstInteger(text, (static_cast<int>(level) - 1) * 2);
    return engine::Utf::truncateUtf8("[" + m_strName + "] " + text, kMaxDescription);
}
