#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

// Who holds one stage of the trainer road: a player's name and the partner shown for them.
class ZRN_Road_HeadList : public engine::Ref
{
public:
    // Autoreleased.
    static ZRN_Road_HeadList* create(const std::string& name, uint16_t partnerId);
    ~ZRN_Road_HeadList() override;

    const std::string& getName() const { return m_strName; }
    uint16_t getPartnerId() const { return m_nPartnerId; }

private:
    ZRN_Road_HeadList(const std::string& name, uint16_t partnerId);

    std::string m_strName;
    uint16_t m_nPartnerId;
};
