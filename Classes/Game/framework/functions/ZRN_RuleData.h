#pragma once

#include <string>

#include "framework/tables/ZRN_ClientData.h"

// One help rule of config/rules.xml: the function type it explains, whether its content is
// rich-text mark-up, and the content.
class ZRN_RuleData : public ZRN_ClientData
{
public:
    ZRN_RuleData();
    ~ZRN_RuleData() override;

    // False for a null node.
    bool readXmlNode(const ZRN_XmlNode* node) override;

    virtual int getType() const { return m_nType; }
    virtual bool getRichText() const { return m_bRichText; }
    virtual const std::string& getContent() const { return m_strContent; }

private:
    int m_nType;
    bool m_bRichText;
    std::string m_strContent;
};
