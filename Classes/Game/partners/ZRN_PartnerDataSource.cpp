/*
 * Feeds a table view with one row per owned partner. refresh() refills the list from the partner
 * store, sort() reorders it in place, and the table then asks for the row count, the size and the
 * cells by index. Sort after each refresh, since refilling drops the earlier order. The usage and
 * callbacks are handed to a row when its cell is built or reused, so a later setter call reaches a
 * row once the table asks for its cell again.
 */
#include "partners/ZRN_PartnerDataSource.h"

#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_TutorialSystem.h"

#include <algorithm>
#include <string>

#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

ZRN_PartnerDataSource::ZRN_PartnerDataSource()
    : m_cellSize(ZRN_PartnerNodeMain::getNodeSize()), m_nUsage(ZRN_PartnerNodeMain::kUsageNormal), m_nClickIndex(-1)
{
}

ZRN_PartnerDataSource::~ZRN_PartnerDataSource() = default;

engine::Size ZRN_PartnerDataSource::tableCellSizeForIndex(engine::TableView*, ssize_t)
{
    return m_cellSize;
}

engine::Size ZRN_PartnerDataSource::cellSizeForTable(engine::TableView*)
{
    return m_cellSize;
}

ssize_t ZRN_PartnerDataSource::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(m_vPartners.size());
}

int ZRN_PartnerDataSource::readClickIndex() const
{
    // Without a tutorial system the answer is -1, which no table index equals, so no row is
    // marked.
    return ZRN_Singleton<ZRN_TutorialSystem>::hasInstance() ? ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getClickIndex()
                                                             : -1;
}

void ZRN_PartnerDataSource::refresh()
{
    m_nClickIndex = readClickIndex();
    collectPartners(m_vPartners);
    // Resolved after the list is filled because it needs the new size: 5 partners give 4, an empty
    // list gives -1, again no row. It stays a position, so a later sort changes which partner it
    // marks.
    if (m_nClickIndex == -2)
        m_nClickIndex = static_cast<int>(m_vPartners.size()) - 1;
}

void ZRN_PartnerDataSource::collectPartners(engine::RefVector<ZRN_PartnerData>& out) const
{
    ZRN_PartnerDataCenter::getInstance()->getPartnerArray(out);
}

bool ZRN_PartnerDataSource::sortCallBack(ZRN_PartnerData* left, ZRN_PartnerData* right)
{
    return left->getUid() > right->getUid();
}

void ZRN_PartnerDataSource::sort()
{
    // Goes through the virtual sortCallBack, so a subclass can change the default order by
    // overriding that alone.
    sort([this](ZRN_PartnerData* left, ZRN_PartnerData* right) { return sortCallBack(left, right); });
}

void ZRN_PartnerDataSource::sort(const Comparator& less)
{
    // An empty comparator leaves the list as it is; calling one would throw. The stable sort keeps
    // partners that compare equal in their previous order.
    if (less)
        std::stable_sort(m_vPartners.begin(), m_vPartners.end(), less);
}

bool ZRN_PartnerDataSource::initCell(ZRN_PartnerNodeMain* cell, ZRN_PartnerData* partner, int index)
{
    cell->setData(partner);
    // Named by the partner, by which a replayed walk finds its row wherever the list puts it.
    cell->setName(partner ? "partner_" + std::to_string(partner->getUid()) : std::string());
    cell->setUsage(m_nUsage);
    cell->setEnhanceCallBack(m_enhanceCallback);
    cell->setUpdateLvCallBack(m_updateLvCallback);
    cell->setSelectCallBack(m_selectCallback);
    cell->setPolishCallBack(m_polishCallback);
    if (index == m_nClickIndex)
        cell->raiseTutroialNodes();
    return true;
}

engine::TableViewCell* ZRN_PartnerDataSource::tableCellAtIndex(engine::TableView* table, ssize_t index)
{
    ZRN_PartnerData* partner = m_vPartners.at(static_cast<std::size_t>(index));
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell)
    {
        if (auto* row = dynamic_cast<ZRN_PartnerNodeMain*>(cell->getChildByTag(kCellTag)))
        {
            // A reused row still shows another partner, so it is reset before initCell fills it.
            row->reset();
            initCell(row, partner, static_cast<int>(index));
            m_pLastCell = cell;
            return cell;
        }
        // A cell without the expected row is emptied and then given a new one below, like a fresh
        // cell.
        cell->removeAllChildren();
    }
    else
        cell = engine::TableViewCell::create();
    if (ZRN_PartnerNodeMain* row = ZRN_PartnerNodeMain::create())
    {
        row->setPosition(engine::Vec2(m_cellSize.width / 2, m_cellSize.height / 2));
        initCell(row, partner, static_cast<int>(index));
        // Set at creation only, while initCell passes the other four callbacks again on each
        // reuse. It captures this source, which must therefore outlive the row's clicks.
        row->setChouTiCallBack([this](ZRN_PartnerNodeMain* clicked) { onChouTiClick(clicked); });
        cell->addChild(row, 0, kCellTag);
    }
    m_pLastCell = cell;
    return cell;
}

void ZRN_PartnerDataSource::onChouTiClick(ZRN_PartnerNodeMain* clicked)
{
    if (!m_pLastCell)
        return;
    for (engine::Node* child : m_pLastCell->getChildren())
        if (auto* row = dynamic_cast<ZRN_PartnerNodeMain*>(child); row && row != clicked)
            row->resetOpenStatus();
}
