#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_BookItemData;
class ZRN_BookPartnerData;

// The controller of the handbook (function type 404): every partner and every piece of
// equipment of "config/books.xml", in file order, with their collected states. The file is
// read when the controller is built (once per login, with the function manager); the login
// asks which entries are collected and later pushes add to them. Main thread only.
//
// Messages:
//   11601 request  u8 kind (1 partners, 3 equipment)
//   11602 reply    u8 kind, u16 n, n x u16 template id (collected)
//   11603 push     as 11602 (newly collected)
class ZRN_FunctionHandBook : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 404;
    static constexpr const char* kBookFile = "config/books.xml";
    static constexpr uint16_t kGatherList = 11601;
    static constexpr uint16_t kGatherListReply = 11602;
    static constexpr uint16_t kGatherNew = 11603;
    // The kinds of 11601; the replies' kind less one is what activat takes.
    static constexpr int kKindPartner = 1;
    static constexpr int kKindEquip = 3;

    ZRN_FunctionHandBook();
    ~ZRN_FunctionHandBook() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // Asks for the collected equipment, then the collected partners.
    void onLoading() override;
    // Empties both entry lists.
    void onDestroy() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    static void send_gather_get_list(int kind);
    // Kind 0 partners, 2 equipment (any other: nothing): the first entry of that template id
    // becomes collected; an unknown id changes nothing.
    void activat(uint8_t kind, uint16_t tid);

    // Appends the entries whose template has that star, in file order.
    void getPartnerByStar(engine::RefVector<ZRN_BookPartnerData>& out, uint8_t star) const;
    void getEquipByStar(engine::RefVector<ZRN_BookItemData>& out, uint8_t star) const;
    const engine::RefVector<ZRN_BookPartnerData>& getPartners() const { return m_vPartners; }
    const engine::RefVector<ZRN_BookItemData>& getEquips() const { return m_vEquips; }
    // The template ids of the collected partners, in file order (the head picker's heads).
    std::vector<uint32_t> getCollectedPartnerIds() const;
    const std::map<int8_t, std::string>& getBackgrounds() const { return m_mBackgrounds; }

private:
    void loadBook();
    // 11602 and 11603.
    void recv_gather_list(ZRN_MsgBuffer& body);

    engine::RefVector<ZRN_BookItemData> m_vEquips;
    engine::RefVector<ZRN_BookPartnerData> m_vPartners;
    std::map<int8_t, std::string> m_mBackgrounds;
};
