#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "social/ZRN_FriendProcess.h"

namespace engine
{
class Label;
class Menu;
class Sprite;
} // namespace engine

// What the friend rows share: the window's callback bundle (not owned), the members every
// row's layout names and the way a row shows a player's head, level, name, power and whether
// the player is online. Each row keeps its own record and layout.
//
// Common layout members (each row's layout adds its own):
//   m_pNodeSize        node    the row's size
//   m_pSpriteRoleIcon  sprite  head
//   m_pLabelLevel      label
//   m_pLabelPower      label
//   m_pNodeShade       node    shown while the player is offline
class ZRN_FriendNodeBase : public ZRN_ResWindow
{
public:
    ~ZRN_FriendNodeBase() override;

    virtual void setProcessCallBack(ZRN_FriendProcess* process) { m_pProcess = process; }
    ZRN_FriendProcess* getProcessCallBack() const { return m_pProcess; }

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;

protected:
    ZRN_FriendNodeBase();

    // The row's record id, 0 without one.
    virtual uint32_t getRoleID() const = 0;
    // Calls the bundle's entry with the record's id, when the bundle, the entry and the record
    // are there.
    template <class Entry>
    void call(Entry ZRN_FriendProcess::*entry)
    {
        if (m_pProcess && (m_pProcess->*entry) && getRoleID() != 0)
            (m_pProcess->*entry)(getRoleID());
    }

    // Head, "Lv: %d" (or `levelFormat`), name and power ("%lld").
    void showPlayer(engine::Label* nameLabel, bool male, uint32_t head, uint8_t title, uint8_t level,
                    const std::string& name, uint64_t power, bool dotLevel);
    // Offline (logout time not 0): the shade, "how long ago" in the offline colour and the
    // last-login caption left of it; online: "在线" in the online colour, no shade or caption.
    void showOnline(uint32_t logoutTime, engine::Label* timeLabel, engine::Node* lastLogin);
    // Lets the table scroll through the row's menu.
    static void passTouches(engine::Menu* menu);
    static void show(engine::Node* node, bool visible);

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Sprite> m_pSpriteRoleIcon;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Node> m_pNodeShade;
    ZRN_FriendProcess* m_pProcess = nullptr;
};
