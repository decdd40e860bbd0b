#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_QueryableData.h"

// A mail template: "tid" (the key); title and content both come from "des".
class ZRN_EmailTemplete : public ZRN_QueryableData
{
public:
    ZRN_EmailTemplete();
    ~ZRN_EmailTemplete() override;

    bool readXmlNode(const ZRN_XmlNode* node) override;
    int getKey() const override;
    uint16_t getTid() const { return m_nTid; }
    const std::string& getTitle() const { return m_strTitle; }
    const std::string& getContent() const { return m_strContent; }

private:
    uint16_t m_nTid;
    std::string m_strTitle;
    std::string m_strContent;
};
