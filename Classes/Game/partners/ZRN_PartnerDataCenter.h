#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/RefVector.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_Singleton.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerFateInfo.h"

class ZRN_PartnerTemplate;

// The player's partners and their fate progress. Only the server changes them: the list
// arrives after login (10402), later changes as replies and pushes. Main thread only.
class ZRN_PartnerDataCenter : public ZRN_MsgDeliver, public ZRN_Singleton<ZRN_PartnerDataCenter>
{
public:
    using Filter = std::function<bool(ZRN_PartnerData*)>;

    ZRN_PartnerDataCenter();
    ~ZRN_PartnerDataCenter() override;

    // Asks for the list (10401).
    void onLoading() override;
    // Empties the partner list; the fate list stays.
    void onDestroy() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Requests, each awaiting the number plus one.
    static void send_pet_info();                                 // 10401, empty
    static void send_partner_detail(uint64_t uid);               // 10416, u64 uid
    static void send_partner_levelup(uint64_t uid, uint8_t mode); // 10422, u64 uid, u8 mode (1 all, 2 one)
    static void send_pet_up_rank(uint64_t uid, uint64_t unused);  // 10424, u64 uid
    static void send_pet_down_rank(uint64_t uid);                // 10475, u64 uid
    static void send_partner_fate(uint64_t uid);                 // 10480, u64 uid

    const engine::RefVector<ZRN_PartnerData>& getPartnerArray() const { return m_vPartners; }
    void getPartnerArray(engine::RefVector<ZRN_PartnerData>& out) const { out = m_vPartners; }
    void getPartnerArray(std::vector<ZRN_PartnerData*>& out) const { out = m_vPartners.data(); }
    // Appends the partners the filter accepts, in store order.
    void getPartnerArray(std::vector<ZRN_PartnerData*>& out, const Filter& filter) const;
    ZRN_PartnerData* getPartnerDataByUid(uint64_t uid) const;
    int getPartnerNumByTypeId(uint16_t typeId) const;
    // Partners of the type whose in-team flag equals inTeam.
    int getPartnerCountByTypeID(uint16_t typeId, bool inTeam) const;
    // Appends the partners of that template star except exceptUid, without team members when
    // skipTeam is set.
    void getArrayByStar(engine::RefVector<ZRN_PartnerData>& out, uint8_t star, uint64_t exceptUid, bool skipTeam) const;
    // True when some partner's type is not in the list.
    bool queryMoreThanContainer(const std::vector<uint16_t>& types) const;
    ZRN_PartnerFateInfo* getPartnerFateInfoByUid(uint64_t uid) const;

    // Releases the first partner of that uid; nothing when absent.
    void removePartnerByUID(uint64_t uid);
    void updateFate(uint64_t uid, uint32_t value);

    // base x (1 + 0.1 (level - 1)) x 2^(0.1 rank), truncated.
    static int calPartnerAttack(int base, uint16_t level, uint16_t rank);
    static int calPartnerHP(int base, uint16_t level, uint16_t rank);
    // An autoreleased record of the template, uid 0; null for a null template.
    static ZRN_PartnerData* createInstance(ZRN_PartnerTemplate* partner, uint16_t rank, uint16_t level);

private:
    // u16 n, n partner records; a record whose uid is listed already replaces it in place.
    void readPartners(ZRN_MsgBuffer& body);
    void addPartner(ZRN_PartnerData* partner);
    void recv_partner_update(ZRN_MsgBuffer& body);
    void recv_partner_removed(ZRN_MsgBuffer& body);
    void recv_fate_list(ZRN_MsgBuffer& body);

    engine::RefVector<ZRN_PartnerData> m_vPartners;
    engine::RefVector<ZRN_PartnerFateInfo> m_vFates;
};
