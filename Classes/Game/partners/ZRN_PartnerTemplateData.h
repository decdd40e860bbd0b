#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/RefPtr.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_RewardTemplateSource.h"
#include "framework/tables/ZRN_Singleton.h"
#include "partners/ZRN_PartnerTemplate.h"

// The partner templates by type id, from the "general" elements of config/card.xml.
// While it exists it names partner rewards (ZRN_RewardTemplateSource, kind 2).
class ZRN_PartnerTemplateData : public ZRN_NativeData,
                                public ZRN_RewardTemplateSource,
                                public ZRN_Singleton<ZRN_PartnerTemplateData>
{
public:
    static constexpr const char* kCardFile = "config/card.xml";

    ZRN_PartnerTemplateData();
    ~ZRN_PartnerTemplateData() override;

    bool load() override;
    void destroy() override;

    // The template of the type id, or null.
    ZRN_PartnerTemplate* getPartnerTemplate(uint16_t typeId) const;

    bool queryRewardName(uint16_t typeId, std::string& name) const override;
    bool isEquipOrPartner(uint16_t typeId) const override;

private:
    // The first template of a type id wins; false when the file cannot be read.
    bool loadCardData();

    std::unordered_map<uint16_t, engine::RefPtr<ZRN_PartnerTemplate>> m_mTemplates;
};
