#pragma once

#include <cstdint>
#include <vector>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class ScrollView;
class Sprite;
struct Vec2;
} // namespace engine

// The head picker of the role centre: the default head, then the faces of the partners the
// player may show, four a row in a scroll list; a click asks the server for that head.
//
// Layout "res/role_layer_headportrait.ccbi"; handler "onCloseClick" (control button).
//
// Messages:
//   10157 head: u32 partner template id, 0 the default head  -> 10158 u8 result (1 changed,
//                                                               2 no such head, 3 below 4 stars)
class ZRN_LayerChangeHead : public ZRN_MsgWindow
{
public:
    static constexpr uint16_t kHeadRequest = 10157;
    static constexpr uint16_t kHeadReply = 10158;
    static constexpr float kCellSize = 110.f;
    static constexpr int kColumns = 4;

    static ZRN_LayerChangeHead* create();
    ~ZRN_LayerChangeHead() override;
    // Heads offered after the default one, in list order.
    static ZRN_LayerChangeHead* create(const std::vector<uint32_t>& partnerHeads);

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void onCloseClick(engine::Ref* sender, engine::ControlEvent event);
    void sendHead(uint32_t head);

    // Rows of a list of `count` icons, and the centre of icon m in content of that height.
    static int rowCount(size_t count);
    static engine::Vec2 iconPosition(size_t m, float contentHeight);
    static const char* replyText(int result);

    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

private:
    explicit ZRN_LayerChangeHead(std::vector<uint32_t> partnerHeads);

    engine::RefPtr<engine::Node> m_pNodeListPic;
    engine::RefPtr<engine::Sprite> m_pRoleCard;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    std::vector<uint32_t> m_vPartnerHeads;
};
