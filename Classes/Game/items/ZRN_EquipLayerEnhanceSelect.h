#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_ItemData;

namespace engine
{
class ControlButton;
class Label;
class MenuItem;
class Sprite;
} // namespace engine

// The chooser of a one-key refine: which attributes must not fall (a mask: 8 the first listed
// attribute, 4 the second, 2 the third, 1 the fourth, 15 all), the mode and the count (from
// ZRN_EnhanceSwitchConfigure), with the cost of the whole run against what the player has.
// OK calls back with (mode, count, mask) and closes, unless the player cannot pay.
//
// Layout "res/select_mode_layer_enhance.ccbi" (touch blocker: all but the bottom strip):
//   m_pMenuSelect1..5   menu items (tags 1..5)  handler onSelectClicked
//   m_pSprGou1..5       sprites   1 all attributes, 2..5 one attribute each
//   m_pMenuLeft1, m_pMenuRight1   menu items  handlers onLeftClicked1, onRightClicked1 (mode)
//   m_pMenuLeft2, m_pMenuRight2   menu items  handlers onLeftClicked2, onRightClicked2 (count)
//   m_pBtnOk            control button  handler onOkClicked
//   m_pLabelEnhanceType, m_pLabelEnhanceCount, m_pLabelCostItem, m_pLabelCostMoney   labels
//   m_pCostType1 (coin), m_pCostType2 (gold)   sprites
//   m_pNodeCostMoney    node
//   m_pLabelAtt1..4     labels
//   a menu item                    handler onCloseClicked
class ZRN_EquipLayerEnhanceSelect : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/select_mode_layer_enhance.ccbi";
    static constexpr int kMarks = 5;
    static constexpr int kAttributes = 4;
    static constexpr uint8_t kAllAttributes = 15;

    using OkCallback = std::function<void(uint8_t mode, uint16_t count, uint8_t mask)>;
    enum Status : uint8_t
    {
        kAffordable = 0,
        kStonesShort = 1,
        kCoinsShort = 2,
        kGoldShort = 3,
    };

    ~ZRN_EquipLayerEnhanceSelect() override;

    // Null when the layout cannot be loaded.
    static ZRN_EquipLayerEnhanceSelect* create();

    void setSettingType(uint8_t mask);
    void setEnhanceType(uint8_t mode);
    // Selects the first entry holding the count; another count keeps index and count.
    void setCount(uint16_t count);
    void setItemData(ZRN_ItemData* item);
    void setOkCallback(OkCallback callback) { m_okCallback = std::move(callback); }

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onSelectClicked(engine::Ref* sender);
    void onLeftClicked1(engine::Ref* sender);
    void onRightClicked1(engine::Ref* sender);
    void onLeftClicked2(engine::Ref* sender);
    void onRightClicked2(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);
    void onOkClicked(engine::Ref* sender, engine::ControlEvent event);

    uint8_t getMask() const { return m_nMask; }
    uint8_t getMode() const { return m_nMode; }
    uint16_t getCount() const { return m_nCount; }
    uint8_t getIndex() const { return m_nIndex; }
    uint8_t getStatus() const { return m_nStatus; }

protected:
    ZRN_EquipLayerEnhanceSelect();

private:
    void applyMask(uint8_t mask);
    void showMode();
    void showCount();
    void moveCount(int step);
    // Colour 2 when affordable, else 4, and the shortage into the status.
    void showCost(engine::Label* label, uint32_t cost, uint32_t owned, Status shortage);

    uint8_t m_nMode;
    uint8_t m_nIndex;
    uint16_t m_nCount;
    uint8_t m_nMask;
    OkCallback m_okCallback;
    uint8_t m_nStatus;
    ZRN_ItemData* m_pItem;
    engine::RefPtr<engine::MenuItem> m_pMenuSelect[kMarks];
    engine::RefPtr<engine::Sprite> m_pSprGou[kMarks];
    engine::RefPtr<engine::MenuItem> m_pMenuLeft1;
    engine::RefPtr<engine::MenuItem> m_pMenuRight1;
    engine::RefPtr<engine::MenuItem> m_pMenuLeft2;
    engine::RefPtr<engine::MenuItem> m_pMenuRight2;
    engine::RefPtr<engine::ControlButton> m_pBtnOk;
    engine::RefPtr<engine::Label> m_pLabelEnhanceType;
    engine::RefPtr<engine::Label> m_pLabelEnhanceCount;
    engine::RefPtr<engine::Label> m_pLabelCostItem;
    engine::RefPtr<engine::Label> m_pLabelCostMoney;
    engine::RefPtr<engine::Sprite> m_pCostType1;
    engine::RefPtr<engine::Sprite> m_pCostType2;
    engine::RefPtr<engine::Node> m_pNodeCostMoney;
    engine::RefPtr<engine::Label> m_pLabelAtt[kAttributes];
};
