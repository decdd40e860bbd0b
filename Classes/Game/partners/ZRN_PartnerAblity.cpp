/*
 * Holds one binding, either an owned partner or a bare template with level and rank, and calls the
 * subclass's onRefresh after binding. setUid and setTid only look up their target and pass it on
 * to the two pointer setters.
 */
#include "partners/ZRN_PartnerAblity.h"

#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplateData.h"

ZRN_PartnerAblity::ZRN_PartnerAblity() : m_pTemplate(nullptr), m_nLevel(1), m_nRank(0)
{
}

ZRN_PartnerAblity::~ZRN_PartnerAblity() = default;

void ZRN_PartnerAblity::setUid(uint64_t uid)
{
    setPartnerData(ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(uid));
}

void ZRN_PartnerAblity::setTid(uint16_t tid, uint16_t level, uint16_t rank)
{
    setPartnerTemplate(ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(tid), level, rank);
}

void ZRN_PartnerAblity::setPartnerData(ZRN_PartnerData* partner)
{
    m_pPartner = partner;
    // A null partner leaves the earlier template, level and rank in place, and getUsefulTemplate
    // then falls back to that template.
    if (partner)
    {
        m_pTemplate = partner->getPartnerTemplate();
        m_nLevel = partner->getLevel();
        m_nRank = partner->getRank();
    }
    onRefresh();
}

void ZRN_PartnerAblity::setPartnerTemplate(ZRN_PartnerTemplate* partner, uint16_t level, uint16_t rank)
{
    if (partner == m_pTemplate && level == m_nLevel && rank == m_nRank)
        return;
    m_pTemplate = partner;
    m_nLevel = level;
    m_nRank = rank;
    m_pPartner = nullptr;
    onRefresh();
}

ZRN_PartnerTemplate* ZRN_PartnerAblity::getUsefulTemplate() const
{
    return m_pPartner ? m_pPartner->getPartnerTemplate() : m_pTemplate;
}
