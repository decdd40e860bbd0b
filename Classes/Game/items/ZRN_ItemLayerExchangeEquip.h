#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_ItemData;
class ZRN_ItemLayerDetailMain;

// The pop-up that swaps the piece of one position for a free piece of the same type: it holds
// the list of free pieces (ZRN_LayerEquipExchange) for the target partner. The detail window
// sets itself as owner and gives the worn piece; the formation sets the position and the
// partner for an empty position and gives a free piece.
//
// Layout "res/item_layer_exchange_equip.ccbi" (full-screen touch blocker):
//   m_pNodeContainer  node       the list area
//   a menu item                  handler onCloseClicked
class ZRN_ItemLayerExchangeEquip : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/item_layer_exchange_equip.ccbi";

    ~ZRN_ItemLayerExchangeEquip() override;

    static ZRN_ItemLayerExchangeEquip* create();

    // Keeps the piece; a partner uid or position still 0 is taken from it. Then refreshes.
    void setItemData(ZRN_ItemData* item);
    void setOwner(ZRN_ItemLayerDetailMain* owner) { m_pOwner = owner; }
    ZRN_ItemLayerDetailMain* getOwner() const { return m_pOwner; }

    void onCloseClicked(engine::Ref* sender);
    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    uint8_t m_nEquipPos;
    uint64_t m_nTargetPartnerUid;

protected:
    ZRN_ItemLayerExchangeEquip();

private:
    ZRN_ItemData* m_pItem;
    ZRN_ItemLayerDetailMain* m_pOwner;
    engine::RefPtr<engine::Node> m_pNodeContainer;
};
