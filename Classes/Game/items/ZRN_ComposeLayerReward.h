#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_ItemTemplate;
class ZRN_PartnerTemplate;

namespace engine
{
class Label;
class Sprite;
} // namespace engine

// The product of a compose: its picture and name; tapping the picture opens the item's detail.
//
// Layout "res/compose_layer_reward.ccbi" (full-screen touch blocker):
//   m_pSpCard     sprite  the product's picture
//   m_pLabelName  label   its name, coloured by star
//   a menu item           handler onClcked
//   a control button      handler onCloseClicked
class ZRN_ComposeLayerReward : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/compose_layer_reward.ccbi";

    static ZRN_ComposeLayerReward* create();

    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void setItemTid(uint16_t templateId);
    void setPartnerTid(uint16_t templateId);
    void setCloseCallBack(const std::function<void()>& callback) { m_closeCallback = callback; }

    void onClcked(engine::Ref* sender);
    // The close callback, then the pop-up closes.
    void onCloseClicked(engine::Ref* sender, engine::ControlEvent event);

    ZRN_ItemTemplate* getItemTemplate() const { return m_pItemTemplate; }
    ZRN_PartnerTemplate* getPartnerTemplate() const { return m_pPartnerTemplate; }

protected:
    ZRN_ComposeLayerReward();

private:
    std::function<void()> m_closeCallback;
    ZRN_ItemTemplate* m_pItemTemplate;
    ZRN_PartnerTemplate* m_pPartnerTemplate;
    engine::RefPtr<engine::Sprite> m_pSpCard;
    engine::RefPtr<engine::Label> m_pLabelName;
};
