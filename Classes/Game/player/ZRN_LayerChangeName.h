#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "ui/EditBoxDelegate.h"

namespace engine
{
class EditBox;
class Label;
} // namespace engine

// The rename dialog of the role centre: a name box, the count of rename cards and a confirm
// button. The last requested name is kept class-wide (ms_unusedName) for the windows that heard
// 10142 before this one: the home screen's header and the role centre take it from there.
//
// Layout "res/changename_layer.ccbi"; handlers "onBreakClicked" (menu item), "onConfirmClicked"
// (control button).
//
// Messages:
//   10141 rename: text name          -> 10142 u8 result: 0 renamed, 1 not enough gold,
//                                       3 name taken, 4 and 5 name too long
class ZRN_LayerChangeName : public ZRN_MsgWindow, public engine::EditBoxDelegate
{
public:
    static constexpr uint16_t kRenameRequest = 10141;
    static constexpr uint16_t kRenameReply = 10142;
    // Bytes of UTF-8 the box takes: 5 Chinese characters or 10 letters fit easily.
    static constexpr int kMaxNameBytes = 30;

    static std::string ms_unusedName;

    static ZRN_LayerChangeName* create();
    ~ZRN_LayerChangeName() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    void onBreakClicked(engine::Ref* sender);
    void onConfirmClicked(engine::Ref* sender, engine::ControlEvent event);

    // The confirm checks on a text (null: the box gave none); the message that refuses it, or
    // null when it may be sent.
    static const char* refusal(const char* text);
    // The text without its six-per-em spaces (U+2006).
    static std::string withoutSixPerEmSpaces(const std::string& text);
    // The floating message of a rename reply, or null.
    static const char* replyText(int result);
    const std::string& getLastSentName() const { return m_strLastName; }
    // Rename cards in the player's bag.
    static uint32_t renameCards();

private:
    ZRN_LayerChangeName();

    engine::RefPtr<engine::Label> m_pTTFItemNum;
    engine::RefPtr<engine::EditBox> m_pEditBox;
    std::string m_strLastName;
};
