#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ClientData.h"

// The reward box after one stage of the trainer road ("box" element of
// "config/trainer_road.xml"): id (the item whose icon shows it closed), openid (the item whose
// icon shows it openable or opened) and name.
class ZRN_TrainerRoadRewardBox : public ZRN_ClientData
{
public:
    ZRN_TrainerRoadRewardBox();
    ~ZRN_TrainerRoadRewardBox() override;

    bool readXmlNode(const ZRN_XmlNode* node) override;

    virtual uint16_t getId() const { return m_nId; }
    virtual uint16_t getOpenID() const { return m_nOpenId; }
    virtual const std::string& getName() const { return m_strName; }

private:
    uint16_t m_nId = 0;
    uint16_t m_nOpenId = 0;
    std::string m_strName;
};
