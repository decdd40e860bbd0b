/*
 * Declares a mail text record that ZRN_LocalConfig uses for both of its mail tables.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_QueryableData.h"

// One mail text: "tid" (the key) and "des".
class ZRN_EmailContent : public ZRN_QueryableData
{
public:
    ZRN_EmailContent();
    ~ZRN_EmailContent() override;

    bool readXmlNode(const ZRN_XmlNode* node) override;
    int getKey() const override;
    uint16_t getTid() const { return m_nTid; }
    // The reference points into the record, so it lasts only as long as the record does.
    const std::string& getDesc() const { return m_strDesc; }

private:
    uint16_t m_nTid;
    std::string m_strDesc;
};
