#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_Singleton.h"

class ZRN_ItemData;
class ZRN_MsgFieldReader;

// The client's copy of the player's inventory: one container per item type, filled after
// login and kept current by the item replies and pushes. It decides nothing; it applies what
// the server says, before any window sees the same message (it registers at construction).
// Reached through ZRN_Singleton<ZRN_ItemDataCenter>; rebuilt for every loading. Main thread only.
//
// Container types: 1, 34, 2, 33, 36, 35 equipment of positions 1..6; 11..16 equipment debris;
// 17 partner debris; 19 materials and cost items; 24 boxes; 37; 38 energy and stamina
// supplements; 39 partner experience items.
class ZRN_ItemDataCenter : public ZRN_MsgDeliver, public ZRN_Singleton<ZRN_ItemDataCenter>
{
public:
    using ItemPredicate = std::function<bool(ZRN_ItemData*)>;

    ZRN_ItemDataCenter();
    ~ZRN_ItemDataCenter() override;

    // Sends 10601 and 10604.
    void onLoading() override;
    // Empties every container.
    void onDestroy() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // An autoreleased item of the template with uid 0; null without a template.
    static ZRN_ItemData* createItemData(uint16_t templateId, uint8_t level, uint8_t rank);

    // Queries. Arrays hold ZRN_ItemData; null for a type without a container.
    engine::RefArray* queryItemsByType(int type) const;
    engine::RefArray* getEquipArrayByType(uint8_t type) const { return queryItemsByType(type); }
    // Appends the container's items; false without a container.
    bool getItemsByType(engine::RefArray* array, int type) const;
    // Containers 1, 2, 33, 34, 35, 36 in this order.
    void getEquips(engine::RefArray* array) const;
    // Containers 11..16.
    void getDebris(engine::RefArray* array) const;
    // Containers 24, 39, 38, 19 in this order.
    void getTreasures(engine::RefArray* array) const;
    ZRN_ItemData* queryItemByUid(uint64_t uid) const;
    ZRN_ItemData* queryItemByTypeAndUid(int type, uint64_t uid) const;
    // Summed counts of the template's items in one container; 0 when none.
    uint32_t getItemCountByTid(uint8_t type, uint16_t templateId) const;
    // The same in the container of the template's own type; 0 without a template.
    uint32_t getItemCountOnlyByTid(uint16_t templateId) const;
    ZRN_ItemData* pickItemByTid(uint16_t templateId, int type) const;
    // Item type of equipment position 1..6; 0 for any other position.
    static uint8_t getTypeByEquipPos(uint8_t position);
    // Position 1..6 of an equipment type; 0 when it is none.
    static uint8_t getEquipPosByType(uint8_t type);
    bool hasComposeEquipType(int type) const;
    bool hasComposeCard() const { return hasComposeEquipType(17); }
    bool hasComposeEquip() const;
    // False at once from star 6; else whether an unworn item of the type has a higher star.
    bool queryBetterEquip(uint8_t type, uint8_t star) const;
    // Adds to target every item of source the predicate accepts (stopping at the first
    // element that is not an item); false when an argument is missing, else whether target
    // is non-empty.
    static bool getItemDataByCondition(const engine::RefArray* source, engine::RefArray* target,
                                       const ItemPredicate& predicate);
    bool getEquipDataByCondition(engine::RefArray* target, const ItemPredicate& predicate) const;
    // The level gain of each step of the last strengthen reply.
    virtual const std::vector<uint16_t>& getEnhanceLevelList() const { return m_vEnhanceLevels; }

    // Changes.
    void addItemByType(int type, ZRN_ItemData* item);
    void removeItemByUid(uint64_t uid);
    // Takes n off the item's count, removing it when the count is not above n.
    void removeItem(uint64_t uid, uint8_t n);
    void cleanItemsByType(int type);
    void cleanAllItems();

    // Requests; none shows the loading overlay (the callers do).
    void send_item_bag();
    void send_item_equip();
    void send_item_use(uint64_t itemUid, uint8_t count);
    void send_item_down_equip(uint64_t partnerUid, uint8_t position);
    void send_item_up_equip(uint64_t partnerUid, uint8_t position, uint64_t itemUid, uint64_t wearerUid);
    void send_item_reinforce(uint64_t itemUid, uint64_t wearerUid);
    void send_item_max_reinforce(uint64_t itemUid, uint64_t wearerUid);
    void send_item_up_rank(uint64_t first, uint64_t second, uint64_t third, uint64_t fourth);
    void send_item_combine(uint16_t debrisTemplateId);
    void send_box_item(uint16_t boxTemplateId, uint8_t count);
    void send_item_refine(uint64_t itemUid, uint64_t wearerUid, uint8_t mode);
    void send_item_refine_replace(uint64_t itemUid, uint64_t wearerUid);

private:
    // Reads u16 n records and stores each whose template has a container.
    void recvItemRecords(ZRN_MsgBuffer& body, bool worn);
    // Stores a record read by the caller; a record without a template is dropped and logged.
    void storeItem(ZRN_ItemData* item);
    void recvCountUpdates(ZRN_MsgBuffer& body);
    void recvRemovals(ZRN_MsgBuffer& body);
    void recvEquipDown(ZRN_MsgBuffer& body);
    void recvEquipUp(ZRN_MsgBuffer& body);
    void recvReinforce(ZRN_MsgBuffer& body);
    void recvMaxReinforce(ZRN_MsgBuffer& body);
    void recvOnekeyStrengthen(ZRN_MsgBuffer& body);
    void recvRankChange(ZRN_MsgBuffer& body);
    void recvRankUpgrade(ZRN_MsgBuffer& body);
    void recvRefine(ZRN_MsgBuffer& body);
    void recvRefineReplace(ZRN_MsgBuffer& body);
    void recvRefinePush(ZRN_MsgBuffer& body);
    // Takes a worn material off its wearer's formation slot; nothing when the wearer has none.
    static void takeOffWearer(ZRN_ItemData* item);

    std::unordered_map<int, engine::RefPtr<engine::RefArray>> m_mContainers;
    std::vector<uint16_t> m_vEnhanceLevels;
};
