/*
 * Draws an item's icon from its bound record, reading the item's properties through the installed
 * item source and choosing frames by star through the decoration data. The binding supplies a
 * template or an owned item, onResetWnd turns it into sprites, tip and count, and a click goes
 * through invokeClick to one of two static callbacks that open a detail window.
 */
#include "framework/windows/ZRN_ItemNodeIcon.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "framework/windows/ZRN_IconItemSource.h"
#include "framework/windows/ZRN_PushDetailWindow.h"

#include "sprites/Sprite.h"

ZRN_ItemNodeIcon::~ZRN_ItemNodeIcon() = default;

void ZRN_ItemNodeIcon::onFinishedInitialize()
{
    ZRN_IconNodeBase::onFinishedInitialize();
    setIconClicked(&ZRN_ItemNodeIcon::onItemTemplateClicked, &ZRN_ItemNodeIcon::onItemDataClicked);
}

void ZRN_ItemNodeIcon::onResetWnd()
{
    ZRN_ItemTemplate* itemTemplate = getBoundTemplate();
    const ZRN_IconItemSource* items = ZRN_IconItemSource::installed();
    // The empty picture appears both when nothing is bound and when no source is installed; the
    // return below then leaves the other sprites as they were.
    if (m_pSpriteEmpty)
        m_pSpriteEmpty->setVisible(!itemTemplate || !items);
    if (!itemTemplate || !items)
        return;

    const uint8_t star = items->getItemStar(itemTemplate);
    const uint8_t type = items->getType(itemTemplate);
    const bool equip = items->getIsEquip(itemTemplate);
    const ZRN_IconDecorationData* decorations = ZRN_IconDecorationData::getInstance();
    decorations->setItemIconFrame(m_pSpriteFrame.get(), star);
    decorations->setIconframeback(m_pSpriteBack.get(), star);

    // Type 12 shares the equipment sprite even when equip is false, while type 17 takes the other
    // sprite; both get the shadow.
    engine::Sprite* picture = (equip || isEquipDebris(type)) ? m_pSpriteEquip.get() : m_pSpriteNoEquip.get();
    NSGameHelper::setSpriteFrameWithPvrFile(picture, items->getIcon(itemTemplate).c_str());
    enableShadow(isDebris(type));

    if (equip)
    {
        setTip(formatString("%d", getBoundLevel()));
        setTipBarByStar(star);
        enableTip(true);
    }
    else
    {
        // The count is read only from an owned item. With a bare template it is left alone, so a
        // count set by the caller is not overwritten here.
        if (ZRN_ItemData* item = getBoundData())
            setCount(items->getCount(item));
        enableTip(false);
    }
}

void ZRN_ItemNodeIcon::setTipBarByStar(uint8_t star)
{
    ZRN_IconDecorationData::getInstance()->setItemTipBarByStar(m_pSpTipbar.get(), star);
}

void ZRN_ItemNodeIcon::showThisName()
{
    const ZRN_IconItemSource* items = ZRN_IconItemSource::installed();
    if (ZRN_ItemTemplate* itemTemplate = getBoundTemplate(); itemTemplate && items)
        setShowName(items->getName(itemTemplate).c_str(), items->getItemStar(itemTemplate));
}

void ZRN_ItemNodeIcon::invokeIconClick()
{
    invokeClick(this);
}

void ZRN_ItemNodeIcon::onRefresh()
{
    onResetWnd();
}

void ZRN_ItemNodeIcon::onItemTemplateClicked(ZRN_ItemNodeIcon*, ZRN_ItemTemplate* itemTemplate, uint16_t level,
                                             uint16_t rank)
{
    // Without an installed source the click does nothing.
    if (const ZRN_IconItemSource* items = ZRN_IconItemSource::installed())
        pushDetailWindow(items->createDetailWindow(itemTemplate, level, rank));
}

void ZRN_ItemNodeIcon::onItemDataClicked(ZRN_ItemNodeIcon*, ZRN_ItemData* item)
{
    if (const ZRN_IconItemSource* items = ZRN_IconItemSource::installed())
        pushDetailWindow(items->createDetailWindow(item));
}
