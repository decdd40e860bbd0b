#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_Function.h"
#include "shops/ZRN_ShopBoxInfo.h"

class ZRN_MsgBuffer;

// The controller of the recruit draws (function type 203): the recruit box's prices and
// discounts, the free draws and the draw request. Its window opens above the function window
// that is showing.
//
// Messages: 12003 draw (reply 12004), 12007 box list (reply 12008), 12013 free-draw state
// (reply 12014), push 12012 of the token a token draw costs.
class ZRN_FunctionToy : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 203;
    static constexpr uint16_t kDraw = 12003;
    static constexpr uint16_t kDrawReply = 12004;
    static constexpr uint16_t kBoxInfo = 12007;
    static constexpr uint16_t kBoxInfoReply = 12008;
    static constexpr uint16_t kTokenPush = 12012;
    static constexpr uint16_t kFreeTime = 12013;
    static constexpr uint16_t kFreeTimeReply = 12014;
    // The one box every draw asks for.
    static constexpr uint32_t kBoxId = 24001;
    // Draw reply code of a success.
    static constexpr uint8_t kDrawSuccess = 1;
    // The container the recruit tokens are counted in.
    static constexpr uint8_t kTokenContainer = 19;

    // The kinds of draw sent in 12003.
    enum DrawKind : int8_t
    {
        kDrawToken = 0,
        kDrawSingle = 1,
        kDrawTen = 2,
        kDrawTwenty = 3,
    };

    ZRN_FunctionToy();
    ~ZRN_FunctionToy() override;

    // 12007, then 12013.
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // The recruit window bound to this controller.
    ZRN_Window* createMainWindow(void* data) override;
    // The recruit building of the home screen.
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // Pushes the recruit window as a child of the main scene's current function window; false
    // when there is none. The detail is left alone.
    bool enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace) override;

    // Not set or read by anything.
    virtual uint32_t getCriticTime() const { return m_nCriticTime; }
    virtual void setCriticTime(uint32_t time) { m_nCriticTime = time; }
    // The server time from which the single draw is free.
    virtual uint32_t getFreeBoxShopTime() const { return m_nFreeBoxShopTime; }
    virtual void setFreeBoxShopTime(uint32_t time) { m_nFreeBoxShopTime = time; }
    // Free token draws a day, and left today.
    virtual int8_t getItemFreeMaxTime() const { return m_nItemFreeMaxTime; }
    virtual void setItemFreeMaxTime(int8_t times) { m_nItemFreeMaxTime = times; }
    virtual int8_t getItemFreeCurTime() const { return m_nItemFreeCurTime; }
    virtual void setItemFreeCurTime(int8_t times) { m_nItemFreeCurTime = times; }
    // The box record; null only when someone set it so.
    virtual ZRN_ShopBoxInfo* getShopBoxInfo() const { return m_pShopBoxInfo.get(); }
    virtual void setShopBoxInfo(ZRN_ShopBoxInfo* info) { m_pShopBoxInfo = info; }

    // 12003: u32 box id (24001), u8 kind. The kind is kept for the reply.
    virtual void SendBoxShop(int8_t kind);
    // 12007, empty.
    virtual void SendBoxShopInfo();
    // 12013, empty.
    virtual void SendBoxFreeTime();

    // 12004: u8 code, then on code 1 u16 n, n x (u8 kind, u16 template id, u16 amount). A
    // successful token draw uses up one free token draw while any is left.
    virtual void recv_box_shop(ZRN_MsgBuffer& body);
    // 12008: u16 n, n boxes (see ZRN_ShopBoxInfo); the first is kept, the others dropped.
    virtual void RecvBoxShopInfo(ZRN_MsgBuffer& body);
    // 12012: u32 need call times, u32 ignored, u32 token item id, u32 tokens per draw,
    // u32 ignored, u32 ignored.
    virtual void RecvBoxGetSpiritEquipCount(ZRN_MsgBuffer& body);
    // 12014: u32 next free single draw, u8 free token draws left, u8 free token draws a day.
    virtual void RecvBoxFreeTime(ZRN_MsgBuffer& body);

    // The recruit tokens the player owns.
    virtual uint32_t getCostItem() const;
    // Whether the single draw is free now (server time at or past its free time).
    virtual bool hasFreetime() const;
    // The kind of the last draw sent.
    int8_t getLastDrawKind() const { return m_nLastDrawKind; }

private:
    uint32_t m_nCriticTime;
    uint32_t m_nFreeBoxShopTime;
    int8_t m_nItemFreeMaxTime;
    int8_t m_nItemFreeCurTime;
    engine::RefPtr<ZRN_ShopBoxInfo> m_pShopBoxInfo;
    int8_t m_nLastDrawKind;
};
