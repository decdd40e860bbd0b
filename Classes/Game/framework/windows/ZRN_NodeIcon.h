#ifndef ZRN_FRAMEWORK_ZRN_NODEICON_H
#define ZRN_FRAMEWORK_ZRN_NODEICON_H

#include "framework/windows/ZRN_ResWindow.h"

#include <cstdint>
#include <functional>

namespace engine
{
class Label;
class Menu;
class Sprite;
} // namespace engine

// Base of icons bound by a unique id or a template id, which the subclass draws. A touch calls
// the unique-id callback when one is set and bound, else the template-id callback.
//
// Layout "res/item_node_icon.ccbi":
//   m_pMenu        menu    its item's handler onIconClicked
//   m_pNodeShadow  node
//   m_pNodeDetail  node
//   m_pIcon        sprite  the picture
//   m_pFrame       sprite  the quality frame (the suit effect goes into it)
//   m_pRank, m_pLevel, m_pCount   labels
class ZRN_NodeIcon : public ZRN_ResWindow
{
public:
    static constexpr int kSuitEffectTag = 10;
    static constexpr const char* kSuitEffectFile = "res/eff_node_suit.ccbi";
    using TidCallback = std::function<void(uint16_t)>;
    using UidCallback = std::function<void(uint64_t)>;

    ~ZRN_NodeIcon() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    virtual void onIconClicked(engine::Ref* sender);
    virtual void refreshByUid(uint64_t uid) = 0;
    virtual void refreshByTid(uint16_t tid) = 0;
    virtual void setUidWithoutReset(uint64_t uid) { m_nUid = uid; }
    virtual void setTidWithoutReset(uint16_t tid) { m_nTid = tid; }
    virtual void setUid(uint64_t uid);
    virtual void setTid(uint16_t tid);
    virtual void onShapeChanged(uint8_t shape) = 0;
    virtual void onShapeReset() = 0;
    virtual void onTouchedIcon(engine::Ref* sender);

    void setTidCallback(const TidCallback& callback) { m_tidCallback = callback; }
    void setUidCallback(const UidCallback& callback) { m_uidCallback = callback; }
    // Also switches the menu.
    void setTouchEnable(bool enable);
    void activateSuitEffective();
    void unActivateSuitEffective();
    // A changed shape is stored and handed to onShapeChanged.
    void showIconShap(uint8_t shape);

    engine::Sprite* getFrame() const { return m_pFrame.get(); }
    engine::Label* getCount() const { return m_pCount.get(); }
    engine::Menu* getMenu() const { return m_pMenu.get(); }

protected:
    ZRN_NodeIcon();

    TidCallback m_tidCallback;
    UidCallback m_uidCallback;
    bool m_bTouchEnabled;
    uint64_t m_nUid;
    uint16_t m_nTid;
    uint8_t m_nShape;
    engine::RefPtr<engine::Menu> m_pMenu;
    engine::RefPtr<engine::Node> m_pNodeShadow;
    engine::RefPtr<engine::Node> m_pNodeDetail;
    engine::RefPtr<engine::Sprite> m_pIcon;
    engine::RefPtr<engine::Sprite> m_pFrame;
    engine::RefPtr<engine::Label> m_pRank;
    engine::RefPtr<engine::Label> m_pLevel;
    engine::RefPtr<engine::Label> m_pCount;
};

#endif
