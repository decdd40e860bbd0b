#ifndef ZRN_FRAMEWORK_ZRN_NODEPLAYERICON_H
#define ZRN_FRAMEWORK_ZRN_NODEPLAYERICON_H

#include "framework/windows/ZRN_ResWindow.h"

#include <cstdint>

namespace engine
{
class Menu;
class Sprite;
} // namespace engine

// A player's head icon: the head of a partner face or the default head of the sex.
//
// Layout "res/item_node_icon.ccbi":
//   m_pNodeShadow, m_pNodeDetail   nodes    hidden
//   m_pMenu                        menu     handler "onIconClicked"
//   m_pIcon                        sprite   the head
//   m_pFrame, m_pRank, m_pLevel    nodes
//   m_pCount                       node     the shared layout's count, not used by a head
class ZRN_NodePlayerIcon : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/item_node_icon.ccbi";
    static constexpr uint8_t kNoShape = 255;

    static ZRN_NodePlayerIcon* create(uint64_t uid, bool male, uint32_t head, uint8_t title);
    // The player's own head (unique id 0), from the installed self-head source; the default
    // male head without one.
    static ZRN_NodePlayerIcon* createSelfIcon();
    ~ZRN_NodePlayerIcon() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    // What a click does; nothing here.
    virtual void onIconClicked(engine::Ref* sender);
    // The menu's handler: onIconClicked while touches are on.
    virtual void onTouchedIcon(engine::Ref* sender);
    virtual uint64_t getUID() const { return m_nUid; }
    virtual bool getIsMail() const { return m_bMale; }
    virtual uint8_t getTitle() const { return m_nTitle; }
    virtual uint32_t getHeadID() const { return m_nHead; }

    void setIconInfo(uint64_t uid, bool male, uint32_t head, uint8_t title);
    void setTouchEnable(bool enable) { m_bTouchEnable = enable; }
    bool getTouchEnable() const { return m_bTouchEnable; }
    // Keeps a changed shape and redraws the frame.
    void showIconShap(uint8_t shape);
    uint8_t getShape() const { return m_nShape; }
    engine::Sprite* getIcon() const { return m_pIcon.get(); }

protected:
    ZRN_NodePlayerIcon();
    // The frame of the shape; nothing is drawn for it yet.
    virtual void resetFrame() {}

private:
    engine::RefPtr<engine::Node> m_pNodeShadow;
    engine::RefPtr<engine::Node> m_pNodeDetail;
    engine::RefPtr<engine::Menu> m_pMenu;
    engine::RefPtr<engine::Sprite> m_pIcon;
    engine::RefPtr<engine::Node> m_pFrame;
    engine::RefPtr<engine::Node> m_pRank;
    engine::RefPtr<engine::Node> m_pLevel;
    engine::RefPtr<engine::Node> m_pCount;
    uint64_t m_nUid;
    bool m_bMale;
    uint32_t m_nHead;
    uint8_t m_nTitle;
    bool m_bTouchEnable;
    uint8_t m_nShape;
};

#endif
