#include "player/ZRN_RoleLayerLevelUp.h"

#include <string>

#include "adventure/ZRN_AbsolvedEntry.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLevelOpenManager.h"
#include "player/ZRN_RoleNodeLevelUp.h"
#include "ui/Label.h"

ZRN_RoleLayerLevelUp::ZRN_RoleLayerLevelUp()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_RoleLayerLevelUp::~ZRN_RoleLayerLevelUp() = default;

ZRN_RoleLayerLevelUp* ZRN_RoleLayerLevelUp::create()
{
    return initialised(new ZRN_RoleLayerLevelUp());
}

bool ZRN_RoleLayerLevelUp::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelPreLevel);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelPreTili);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelTili);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelPreJingLi);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelJingLi);
    ZRN_ASSIGN_MEMBER(name, node, m_pNode1);
    ZRN_ASSIGN_MEMBER(name, node, m_pNode2);
    ZRN_ASSIGN_MEMBER(name, node, m_pNode3);
    return false;
}

engine::MenuHandler ZRN_RoleLayerLevelUp::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_RoleLayerLevelUp, onCloseClicked);
    return nullptr;
}

void ZRN_RoleLayerLevelUp::onFinishedInitialize()
{
    dirtyWindow();
}

void ZRN_RoleLayerLevelUp::onResetWnd()
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    const std::pair<engine::Label*, uint32_t> values[] = {
        {m_pLabelPreLevel.get(), role->getPreLevel()},
        {m_pLabelLevel.get(), role->getLevel()},
        {m_pLabelPreTili.get(), role->getPreEnergy()},
        {m_pLabelTili.get(), role->getEnergy()},
        {m_pLabelPreJingLi.get(), role->getPreDiscoveryTimes()},
        {m_pLabelJingLi.get(), role->getDiscoveryTimes()}};
    for (const auto& [label, value] : values)
        if (label)
            label->setString(std::to_string(value));

    m_rows.clear();
    ZRN_RoleLevelOpenManager::getInstance()->pick(m_rows, role->getLevel(), role->getVipLevel());
    engine::Node* const holders[] = {m_pNode1.get(), m_pNode2.get(), m_pNode3.get()};
    for (std::size_t i = 0; i < 3; ++i)
    {
        if (!holders[i])
            continue;
        holders[i]->removeAllChildren();
        if (i >= m_rows.size())
            continue;
        ZRN_RoleNodeLevelUp* cell = ZRN_RoleNodeLevelUp::create();
        if (!cell)
            continue;
        cell->setData(m_rows.at(i));
        cell->setEnterCallBack([this](ZRN_RoleLevelItem* row) { onEnterCallBack(row); });
        holders[i]->addChild(cell);
    }
}

void ZRN_RoleLayerLevelUp::onCloseClicked(engine::Ref*)
{
    callThenClose(m_okCallBack);
}

void ZRN_RoleLayerLevelUp::onEnterCallBack(ZRN_RoleLevelItem* row)
{
    if (!row)
        return;
    // Kept alive until the end of the frame: the entry may replace what holds the window.
    engine::RefPtr<ZRN_RoleLayerLevelUp> self(this);
    ZRN_AbsolvedEntry entry;
    void* data = nullptr;
    if (row->getFunctionId() == ZRN_FunctionAbsolved::kFunctionType)
    {
        entry.defaultType = static_cast<uint8_t>(row->getParam());
        data = &entry;
    }
    ZRN_FunctionManager::getInstance()->enterFunction(row->getFunctionId(), this, data, nullptr, true);
    if (getParent())
        popWindow();
}
