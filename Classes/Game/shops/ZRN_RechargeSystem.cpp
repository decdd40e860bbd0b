#include "shops/ZRN_RechargeSystem.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "player/ZRN_RoleData.h"

ZRN_RechargeSystem::ZRN_RechargeSystem()
{
    load();
}

ZRN_RechargeSystem::~ZRN_RechargeSystem() = default;

void ZRN_RechargeSystem::load()
{
    m_vRows.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTableFile);
    const tinyxml2::XMLElement* root = document ? document->FirstChildElement() : nullptr;
    if (!root)
        return;
    ZRN_XmlFile::readNodes4Tinyxml2Data(root, "vip", [this](const tinyxml2::XMLElement* element) {
        auto* row = new ZRN_VipConfig();
        row->readXmlData(element);
        m_vRows.pushBack(row);
        row->release();
        return true;
    });
}

ZRN_VipConfig* ZRN_RechargeSystem::getVipConfig(uint16_t level) const
{
    for (ZRN_VipConfig* row : m_vRows)
        if (row->getLevel() == level)
            return row;
    return nullptr;
}

ZRN_VipConfig* ZRN_RechargeSystem::getCurrentConfig() const
{
    return getVipConfig(ZRN_RoleData::getInstance()->getVipLevel());
}

void ZRN_RechargeSystem::ready4Pay()
{
    ZRN_ResWindow::showMessage("元宝不足", "您的元宝不足，是否要立即进行充值？", "取消", "充值", nullptr,
                               [this](ZRN_LayerDialogMessage*) { enterPayShop(this); });
}

void ZRN_RechargeSystem::enterPayShop(engine::Ref* sender)
{
    ZRN_FunctionManager::getInstance()->enterFunction(kRechargeFunction, sender, nullptr, nullptr, true);
}
