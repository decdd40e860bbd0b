#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "social/ZRN_ChatData.h"

namespace engine
{
class Label;
class Menu;
class NineSliceSprite;
class Sprite;
} // namespace engine

// One chat message as a bubble: the sender's head, a name line and the text in a stretchable
// background, mirrored for the player's own messages (told by the sender's role id). A tap on
// another player's head asks for his formation (private) or calls the head callback (world).
//
// Layouts "res/chat_node_unit1.ccbi" (another player's) and "res/chat_node_unit2.ccbi" (the
// player's own): m_pNodeSize (width reference), m_pContentSprite (nine-slice), m_pRoleName,
// m_pContent (labels), m_pRoleIcon (sprite), m_pMenu; handler "onClickRole".
class ZRN_NodeChatMessage : public ZRN_ResWindow
{
public:
    static constexpr const char* kOtherLayout = "res/chat_node_unit1.ccbi";
    static constexpr const char* kOwnLayout = "res/chat_node_unit2.ccbi";
    static constexpr float kMaxTextWidth = 300.f;
    static constexpr int kLoadingSeconds = 15;

    using HeadCallback = std::function<void(const std::string& name, uint32_t roleId)>;

    // A bubble for a world or private record; null for any other channel or a missing layout.
    static ZRN_NodeChatMessage* create(ZRN_ChatData* record);
    ~ZRN_NodeChatMessage() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    // (width of m_pNodeSize, text height + 70).
    engine::Size getNodeSize() const;
    void onClickRole(engine::Ref* sender);

    void setHeadCallback(HeadCallback callback) { m_headCallback = std::move(callback); }
    ZRN_ChatData* getRecord() const { return m_pRecord.get(); }
    bool isOther() const { return m_bOther; }
    // The name line: "你悄悄的对%s说", "%s悄悄的对你说" or the sender's name.
    static std::string nameLine(const ZRN_ChatData* record, bool other);
    engine::Label* getContentLabel() const { return m_pContent.get(); }
    engine::NineSliceSprite* getContentSprite() const { return m_pContentSprite.get(); }
    engine::Label* getRoleNameLabel() const { return m_pRoleName.get(); }

private:
    ZRN_NodeChatMessage(ZRN_ChatData* record, bool other);

    engine::RefPtr<ZRN_ChatData> m_pRecord;
    bool m_bOther;
    HeadCallback m_headCallback;

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::NineSliceSprite> m_pContentSprite;
    engine::RefPtr<engine::Label> m_pRoleName;
    engine::RefPtr<engine::Label> m_pContent;
    engine::RefPtr<engine::Sprite> m_pRoleIcon;
    engine::RefPtr<engine::Menu> m_pMenu;
};
