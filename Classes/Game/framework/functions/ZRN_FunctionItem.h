#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_XmlData.h"

// One "function" row of config/functions.xml: a function type with its unlock level, name and
// pictures. A missing number reads 0, a missing text empty.
class ZRN_FunctionItem : public ZRN_XmlData
{
public:
    ZRN_FunctionItem();
    ~ZRN_FunctionItem() override;

    // Always true: a row with missing fields is kept.
    bool readXmlData(const tinyxml2::XMLElement* element) override;

    virtual uint16_t getFunctionType() const { return m_nFunctionType; }
    virtual uint16_t getNeedLevel() const { return m_nNeedLevel; }
    virtual const std::string& getFunctionName() const { return m_strFunctionName; }
    virtual const std::string& getEnableFile() const { return m_strEnableFile; }
    virtual const std::string& getDisableFile() const { return m_strDisableFile; }
    virtual const std::string& getActivateCcbi() const { return m_strActivateCcbi; }
    virtual const std::string& getNameEnable() const { return m_strNameEnable; }
    virtual const std::string& getNameDisable() const { return m_strNameDisable; }
    virtual const std::string& getDes() const { return m_strDes; }
    virtual const std::string& getWorldCard() const { return m_strWorldCard; }
    virtual bool getUseDisableImage() const { return m_bUseDisableImage; }

private:
    uint16_t m_nFunctionType;
    uint16_t m_nNeedLevel;
    std::string m_strFunctionName;
    std::string m_strEnableFile;
    std::string m_strDisableFile;
    std::string m_strActivateCcbi;
    std::string m_strNameEnable;
    std::string m_strNameDisable;
    std::string m_strDes;
    std::string m_strWorldCard;
    bool m_bUseDisableImage;
};
