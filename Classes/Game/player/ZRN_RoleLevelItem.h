#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_XmlData.h"

// One row of "config/lvup_pro.xml" (element "lvup_pro"): a function that opens at a role level.
// Missing numbers read 0.
class ZRN_RoleLevelItem : public ZRN_XmlData
{
public:
    // The row's button enters its function (0) or the row says "已开启" (1).
    static constexpr uint32_t kEnterButton = 0;
    static constexpr uint32_t kEnterText = 1;

    bool readXmlData(const tinyxml2::XMLElement* element) override;

    uint32_t getId() const { return m_nId; }
    uint32_t getLevel() const { return m_nLevel; }
    const std::string& getIcon() const { return m_szIcon; }
    const std::string& getName() const { return m_szName; }
    const std::string& getDesc() const { return m_szDesc; }
    int getFunctionId() const { return m_nFunctionId; }
    uint32_t getParam() const { return m_nParam; }
    uint32_t getEnterType() const { return m_nEnterType; }
    // Offered only to players whose VIP level is below this.
    uint32_t getVipLevel() const { return m_nVipLevel; }
    bool isShowEnter() const { return m_nEnterType == kEnterButton; }
    bool isShowEnable() const { return m_nEnterType == kEnterText; }

private:
    uint32_t m_nId = 0;
    uint32_t m_nLevel = 0;
    std::string m_szIcon;
    std::string m_szName;
    std::string m_szDesc;
    int m_nFunctionId = 0;
    uint32_t m_nParam = 0;
    uint32_t m_nEnterType = 0;
    uint32_t m_nVipLevel = 0;
};
