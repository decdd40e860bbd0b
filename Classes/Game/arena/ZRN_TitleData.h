#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ClientData.h"

// One arena title of "config/arena_level.xml": <title titleId= level_need= rank_need= mface=
// mcard= fface= fcard=/>. The name is not in the file and stays empty.
class ZRN_TitleData : public ZRN_ClientData
{
public:
    ZRN_TitleData();
    ~ZRN_TitleData() override;

    bool readXmlNode(const ZRN_XmlNode* node) override;

    uint8_t getID() const { return m_nID; }
    uint16_t getNeedLevel() const { return m_nNeedLevel; }
    uint16_t getNeedRank() const { return m_nNeedRank; }
    const std::string& getName() const { return m_strName; }
    const std::string& getMaleFace() const { return m_strMaleFace; }
    const std::string& getMaleCard() const { return m_strMaleCard; }
    const std::string& getFamaleFace() const { return m_strFemaleFace; }
    const std::string& getFamaleCard() const { return m_strFemaleCard; }

private:
    uint8_t m_nID = 0;
    uint16_t m_nNeedLevel = 0;
    uint16_t m_nNeedRank = 0;
    std::string m_strName;
    std::string m_strMaleFace;
    std::string m_strMaleCard;
    std::string m_strFemaleFace;
    std::string m_strFemaleCard;
};
