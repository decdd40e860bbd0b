/*
 * Holds the suit id of one piece of equipment under one of two keys: an owned item's unique id or
 * a template id. Both factories go through made, which runs init and then the key setter, so
 * callers get a layer only once its key was accepted. Setting one key zeroes the other, and reset
 * chooses its path by the nonzero one. The item is looked up by id at each use, so no item pointer
 * is kept between calls.
 */
#include "items/ZRN_LayerSuitDetail.h"

#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_FunctionFormation.h"

namespace
{
ZRN_ItemData* itemOf(uint64_t uid)
{
    return ZRN_ItemDataCenter::hasInstance() ? ZRN_ItemDataCenter::getInstance()->queryItemByUid(uid) : nullptr;
}

const ZRN_ItemTemplate* templateOf(uint16_t tid)
{
    return ZRN_ItemTemplateData::getInstance()->getItemTemplate(tid);
}

template <class Key>
ZRN_LayerSuitDetail* made(ZRN_LayerSuitDetail* layer, Key key)
{
    // The key is applied only after init succeeds. A failure deletes the layer directly, which is
    // possible because autorelease has not been called yet.
    if (!layer->init() || !key(layer))
    {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
} // namespace

ZRN_LayerSuitDetail* ZRN_LayerSuitDetail::create(uint64_t uid)
{
    return made(new ZRN_LayerSuitDetail(), [uid](ZRN_LayerSuitDetail* layer) { return layer->setUid(uid); });
}

ZRN_LayerSuitDetail* ZRN_LayerSuitDetail::createByTid(uint16_t tid)
{
    return made(new ZRN_LayerSuitDetail(), [tid](ZRN_LayerSuitDetail* layer) { return layer->setTid(tid); });
}

bool ZRN_LayerSuitDetail::setUid(uint64_t uid)
{
    const ZRN_ItemData* item = itemOf(uid);
    const ZRN_ItemTemplate* itemTemplate = item ? item->getItemTemplate() : nullptr;
    if (!itemTemplate || itemTemplate->getSuitID() == 0)
        return false;
    m_nSuitId = itemTemplate->getSuitID();
    m_nUid = uid;
    // Must be cleared before reset, which tests m_nTid first: a leftover template id would win
    // over the new item.
    m_nTid = 0;
    reset();
    return true;
}

bool ZRN_LayerSuitDetail::setTid(uint16_t tid)
{
    const ZRN_ItemTemplate* itemTemplate = templateOf(tid);
    if (!itemTemplate || itemTemplate->getSuitID() == 0)
        return false;
    m_nSuitId = itemTemplate->getSuitID();
    m_nTid = tid;
    m_nUid = 0;
    reset();
    return true;
}

void ZRN_LayerSuitDetail::reset()
{
    setContentSize(engine::Size(kWidth, kHeight));
    if (m_nTid != 0)
        resetByTID(m_nTid);
    else if (m_nUid != 0)
        resetByUid();
}

void ZRN_LayerSuitDetail::resetByUid()
{
    if (const ZRN_ItemData* item = itemOf(m_nUid))
        resetByTID(item->getTypeID());
}

void ZRN_LayerSuitDetail::resetByTID(uint16_t) {}

bool ZRN_LayerSuitDetail::itemHasActivated(uint16_t tid) const
{
    // A layer keyed by template has m_nUid 0 and so answers false.
    const ZRN_ItemData* item = m_nUid != 0 ? itemOf(m_nUid) : nullptr;
    if (!item || item->getTargetPartnerID() == 0)
        return false;
    const ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    return formation && formation->partnerHasEquip(item->getTargetPartnerID(), tid);
}

void ZRN_LayerSuitDetail::adjustGuid()
{
    // Children of heights 50 and 30 get y positions 25 and 65, and the layer ends 80 high.
    float y = 0.f;
    for (engine::Node* child : getChildren())
    {
        const engine::Size size = child->getContentSize();
        child->setPosition(engine::Vec2(size.width / 2, y + size.height / 2));
        y += size.height;
    }
    setContentSize(engine::Size(getContentSize().width, y));
}
