#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/functions/ZRN_Function.h"

// The controller of the festival exchange (function type 320): while a festival runs, its
// token (an item), where the token is found, the end time, and the welfare activity of the
// exchange type where the tokens are spent. Reached only through the activity centre
// (activity 10017); no window or entrance of its own.
//
//   20430 request (empty)  loading; awaits 20431
//   20431 reply   u16 festival count; when not 0: u16 festival id, str icon (picture file),
//                 str description (rich text), u32 end time, u16 exchange activity id,
//                 u16 token item id, u16 n, n x u16 obtain-way id
class ZRN_FunctionFestival : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 320;
    static constexpr int kInfoRequest = 20430;
    static constexpr int kInfoReply = 20431;

    ZRN_FunctionFestival();
    ~ZRN_FunctionFestival() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // A festival runs.
    bool actived() const { return m_nCount != 0; }

    bool SendFestivalInfo();
    void RecvFestivalInfo(ZRN_MsgBuffer* body);

    virtual uint16_t getFestivalID() const { return m_nFestivalID; }
    virtual const std::string& getIcon() const { return m_strIcon; }
    virtual const std::string& getDes() const { return m_strDes; }
    virtual uint32_t getEndTime() const { return m_nEndTime; }
    virtual uint16_t getExchangeID() const { return m_nExchangeID; }
    virtual uint16_t getItemID() const { return m_nItemID; }
    // The banner's red dot: set by every festival reply, cleared when the pane opens.
    virtual bool getIsActived() const { return m_bActived; }
    virtual void setIsActived(bool actived) { m_bActived = actived; }
    virtual uint16_t getCount() const { return m_nCount; }
    const std::vector<uint16_t>& getWays() const { return m_vWays; }

private:
    uint16_t m_nCount = 0;
    uint16_t m_nFestivalID = 0;
    std::string m_strIcon;
    std::string m_strDes;
    uint32_t m_nEndTime = 0;
    uint16_t m_nExchangeID = 0;
    uint16_t m_nItemID = 0;
    std::vector<uint16_t> m_vWays;
    bool m_bActived = false;
};
