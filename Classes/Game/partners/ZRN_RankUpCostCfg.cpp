/*
 * Reads the id of a rank step and collects its item costs from the child nodes.
 */
#include "partners/ZRN_RankUpCostCfg.h"

#include "base/RefPtr.h"
#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

ZRN_RankUpCostCfg::ZRN_RankUpCostCfg() : m_nID(0)
{
}

ZRN_RankUpCostCfg::~ZRN_RankUpCostCfg() = default;

bool ZRN_RankUpCostCfg::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nID = static_cast<uint16_t>(node->uintAttribute("id"));
    // Reading again replaces the old costs instead of adding to them. An item whose reader returns
    // false is left out.
    m_vCosts.clear();
    ZRN_XmlNode::visitNodesByPath(node->getChilden(), "item", [this](ZRN_XmlNode* item) {
        auto cost = engine::RefPtr<ZRN_RankUpCostData>::adopt(new ZRN_RankUpCostData());
        if (cost->readXmlNode(item))
            m_vCosts.pushBack(cost.get());
    });
    return true;
}
