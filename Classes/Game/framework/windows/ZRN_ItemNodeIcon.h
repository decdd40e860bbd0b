#ifndef ZRN_FRAMEWORK_ZRN_ITEMNODEICON_H
#define ZRN_FRAMEWORK_ZRN_ITEMNODEICON_H

#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_ItemAblity.h"

class ZRN_ItemData;
class ZRN_ItemTemplate;

// An item's icon: frame and background by the item's star, the picture (equipment and
// equipment debris in m_pSpriteEquip, the rest in m_pSpriteNoEquip), the debris shadow,
// and for equipment the level as tip, for other items the owned count. A touch opens the
// item's detail window unless other callbacks are set. Records come through the installed
// ZRN_IconItemSource through its item binding. Layout as ZRN_IconNodeBase.
class ZRN_ItemNodeIcon : public ZRN_IconNodeBase, public ZRN_ItemAblity
{
public:
    ENGINE_CREATE_FUNC(ZRN_ItemNodeIcon)
    ~ZRN_ItemNodeIcon() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    void setTipBarByStar(uint8_t star) override;
    void showThisName() override;
    void invokeIconClick() override;
    void onRefresh() override;

    // The default callbacks: the detail window of the template or of the item.
    static void onItemTemplateClicked(ZRN_ItemNodeIcon* icon, ZRN_ItemTemplate* itemTemplate, uint16_t level,
                                      uint16_t rank);
    static void onItemDataClicked(ZRN_ItemNodeIcon* icon, ZRN_ItemData* item);

    // Item types 11 to 16 are equipment debris, 17 partner debris.
    static bool isEquipDebris(uint8_t type) { return type >= 11 && type <= 16; }
    static bool isDebris(uint8_t type) { return type >= 11 && type <= 17; }

protected:
    ZRN_ItemNodeIcon() = default;
};

#endif
