#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/RefVector.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_XmlData.h"

// A configuration record held by shared pointer: the pointer releases the record's reference
// when its last holder lets go.
template <class T>
std::shared_ptr<T> makeSharedXmlData()
{
    return std::shared_ptr<T>(new T(), [](T* record) { record->release(); });
}

// One star chest of a chapter ("rewards" element): the chapter star total it asks for and
// its rewards.
class ZRN_ChapterReward : public ZRN_XmlData
{
public:
    bool readXmlData(const tinyxml2::XMLElement* element) override;

    virtual uint16_t getStars() const { return m_nStars; }
    const engine::RefVector<ZRN_RewardData>& getRewards() const { return m_vRewards; }

private:
    uint16_t m_nStars = 0;
    engine::RefVector<ZRN_RewardData> m_vRewards;
};
