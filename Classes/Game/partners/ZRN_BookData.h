#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ClientData.h"

// One entry of the handbook ("config/books.xml"): the template id, its collected state and
// its "new" mark.
class ZRN_BookData : public ZRN_ClientData
{
public:
    // Statuses: 2 collected, 1 never shown; any other value is shown as not collected.
    static constexpr uint8_t kCollected = 2;
    static constexpr uint8_t kHidden = 1;

    ZRN_BookData();
    ~ZRN_BookData() override;

    // Attributes "id", "Activata", "isnew"; false without an id.
    bool readXmlNode(const ZRN_XmlNode* node) override;
    virtual uint16_t getTid() const { return m_nTid; }
    virtual uint8_t getStatus() const { return m_nStatus; }
    virtual void setStatus(uint8_t status) { m_nStatus = status; }
    virtual bool getIsNew() const { return m_bNew; }

private:
    uint16_t m_nTid;
    uint8_t m_nStatus;
    bool m_bNew;
};
