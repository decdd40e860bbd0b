#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_ItemData;
class ZRN_ItemTemplate;

namespace engine
{
class Label;
}

// The small detail window of an item that is not equipment: its icon, name in its quality
// colour, description and, for anything but the four currencies, the count the player owns.
// Filled once by one of its setters; reads no server message.
//
// Layout "res/item_layer_container.ccbi" (full-screen touch blocker):
//   m_pNodeEquip          node     holds the item's icon
//   m_pLabelName          label
//   m_pLabelDescription   label
//   m_pLabelHave          label    "拥有:%d"; keeps its layout text for a currency
//   a control button               handler onCloseClicked
class ZRN_ItemLayerContainer : public ZRN_ResWindow
{
public:
    ZRN_ItemLayerContainer();
    ~ZRN_ItemLayerContainer() override;

    // An initialised, autoreleased window; null when its layout cannot be loaded.
    static ZRN_ItemLayerContainer* create();

    // Keeps the item and its template, then refreshes.
    virtual void setItemData(ZRN_ItemData* item);
    // Clears the item, keeps the template and the two numbers (they change nothing shown),
    // then refreshes.
    virtual void setItemTemplate(ZRN_ItemTemplate* itemTemplate, int level, int rank);

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onCloseClicked(engine::Ref* sender, engine::ControlEvent event);

    ZRN_ItemData* getItemData() const { return m_pItemData; }
    ZRN_ItemTemplate* getItemTemplate() const { return m_pItemTemplate; }

private:
    // Puts the template's picture into m_pNodeEquip, replacing what it held.
    void showIcon();

    ZRN_ItemData* m_pItemData;
    ZRN_ItemTemplate* m_pItemTemplate;
    uint16_t m_nLevel;
    uint16_t m_nRank;
    engine::RefPtr<engine::Node> m_pNodeEquip;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelDescription;
    engine::RefPtr<engine::Label> m_pLabelHave;
};
