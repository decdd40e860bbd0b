/*
 * Shows the world boss damage ranking as a scrolling list. Once the layout has bound the container
 * node, setData rebuilds everything inside it: a new scroll view, a layer holding one row per
 * entry, and an offset that starts the view at the first entry. safeReset is separate from that
 * list and writes a single entry into two labels supplied by its caller.
 */
#include "arena/ZRN_WorldBossLayerDamageRank.h"

#include "arena/ZRN_BossDamageRankUnit.h"
#include "arena/ZRN_PlayerBattleInfo.h"
#include "framework/windows/NSGameHelper.h"
#include "scene/Layer.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/ScrollView.h"

ZRN_WorldBossLayerDamageRank::ZRN_WorldBossLayerDamageRank()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_WorldBossLayerDamageRank::~ZRN_WorldBossLayerDamageRank() = default;

void ZRN_WorldBossLayerDamageRank::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1);
}

bool ZRN_WorldBossLayerDamageRank::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMenu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    return false;
}

engine::MenuHandler ZRN_WorldBossLayerDamageRank::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_WorldBossLayerDamageRank, onCloseClick);
    return nullptr;
}

void ZRN_WorldBossLayerDamageRank::onCloseClick(engine::Ref*)
{
    popWindow();
}

void ZRN_WorldBossLayerDamageRank::safeReset(ZRN_PlayerBattleInfo* entry, engine::Label* nameLabel,
                                             engine::Label* damageLabel, uint64_t total, int place)
{
    if (!entry)
        return;
    // Place -1 marks the killer; place 3 gives "第3名 ".
    const std::string placeText = place == -1 ? "击杀者 " : "第" + std::to_string(place) + "名 ";
    if (nameLabel)
    {
        nameLabel->setVisible(true);
        nameLabel->setString(placeText + entry->getName());
    }
    if (damageLabel)
    {
        damageLabel->setVisible(true);
        // Without a total there is no share to divide out.
        const double share =
            total == 0 ? 0.0 : static_cast<double>(entry->getDamageValue()) / static_cast<double>(total) * 100.0;
        // Damage 250 of a total of 1000 ends as "250(25.00%)". The cast matches the %lld in the
        // format, and %% prints one percent sign.
        damageLabel->setString(formatString("总伤害:%lld(%.02f%%)", static_cast<long long>(entry->getDamageValue()), share));
    }
}

void ZRN_WorldBossLayerDamageRank::setData(const engine::RefVector<ZRN_PlayerBattleInfo>& list, bool, uint64_t)
{
    // Leaving before the removal below keeps the rows of an earlier call on an empty list. The
    // container must already be bound, so call this after the layout is loaded.
    if (list.size() == 0 || !m_pNodeContainer)
        return;
    // Drops the scroll view of an earlier call, so lists do not pile up.
    m_pNodeContainer->removeAllChildren();
    const engine::Size viewSize = m_pNodeContainer->getContentSize();
    m_pScrollView = engine::ScrollView::create(viewSize);
    if (!m_pScrollView)
        return;
    m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
    m_pScrollView->setDelegate(this);
    m_pNodeContainer->addChild(m_pScrollView.get());

    engine::Layer* layer = engine::Layer::create();
    const engine::Size unit = ZRN_BossDamageRankUnit::getUnitSize();
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
    {
        ZRN_BossDamageRankUnit* row = ZRN_BossDamageRankUnit::create();
        // A row that could not be made leaves its slot empty; the others keep their places, since
        // positions come from the index.
        if (!row)
            continue;
        // Every other row gets the background, starting with the first place.
        row->setShowBG(i % 2 == 0);
        row->setDamageRankData(static_cast<int>(i + 1), list.at(i));
        // The y axis points up, so the first entry gets the highest position: with 3 rows of
        // height 100 they sit at y 250, 150 and 50.
        row->setPosition(engine::Vec2(unit.width / 2, unit.height / 2 + static_cast<float>(n - i - 1) * unit.height));
        layer->addChild(row);
    }
    // The size counts all n slots and must be set before the offset below is worked out from it.
    layer->setContentSize(engine::Size(unit.width, static_cast<float>(n) * unit.height));
    m_pScrollView->setContainer(layer);
    // Lines the top of the list up with the top of the view: a view of 400 over rows of 1000 gives
    // -600. A list of only 300 gives 100, which also puts it at the top.
    m_pScrollView->setContentOffset(engine::Vec2(0, viewSize.height - layer->getContentSize().height));
}
