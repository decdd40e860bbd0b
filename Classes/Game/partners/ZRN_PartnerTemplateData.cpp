#include "partners/ZRN_PartnerTemplateData.h"

#include "framework/tables/ZRN_XmlFile.h"

namespace
{
constexpr uint8_t kPartnerReward = 2;
} // namespace

ZRN_PartnerTemplateData::ZRN_PartnerTemplateData()
{
    ZRN_RewardTemplateSource::install(kPartnerReward, this);
}

ZRN_PartnerTemplateData::~ZRN_PartnerTemplateData()
{
    ZRN_RewardTemplateSource::uninstall(kPartnerReward, this);
}

bool ZRN_PartnerTemplateData::load()
{
    return loadCardData();
}

void ZRN_PartnerTemplateData::destroy()
{
    m_mTemplates.clear();
}

ZRN_PartnerTemplate* ZRN_PartnerTemplateData::getPartnerTemplate(uint16_t typeId) const
{
    auto found = m_mTemplates.find(typeId);
    return found == m_mTemplates.end() ? nullptr : found->second.get();
}

bool ZRN_PartnerTemplateData::queryRewardName(uint16_t typeId, std::string& name) const
{
    const ZRN_PartnerTemplate* partner = getPartnerTemplate(typeId);
    if (partner == nullptr)
        return false;
    name = partner->getPartnerName(1);
    return true;
}

bool ZRN_PartnerTemplateData::isEquipOrPartner(uint16_t typeId) const
{
    return getPartnerTemplate(typeId) != nullptr;
}

bool ZRN_PartnerTemplateData::loadCardData()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kCardFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return false;
    for (const tinyxml2::XMLElement* element = root->FirstChildElement("general"); element;
         element = element->NextSiblingElement())
    {
        auto partner = engine::RefPtr<ZRN_PartnerTemplate>::adopt(new ZRN_PartnerTemplate());
        partner->readTiXmlElement(element);
        m_mTemplates.emplace(partner->getTypeID(), partner);
    }
    return true;
}
