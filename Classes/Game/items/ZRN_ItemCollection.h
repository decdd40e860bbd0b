#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

class ZRN_CollectionInfo;
class ZRN_ItemData;

namespace engine
{
class Node;
}

// Where items can be obtained, from "config/collect.xml": the ways, the way lists of single
// items ("items|item") and the default lists ("default|item"), the icons of the functions
// ("res|product"), the way lists of the empty debris page ("debris|item"). A way list is a
// comma-separated list of way ids in the order of its rows. In the maps the first row of a
// key wins.
//
// It also keeps the return memo: the function that sent the player to obtain an item, so that
// the function can reopen the where-to-obtain pop-up when the player comes back. The memo
// holds the item's uid and template id, never the record: getItemData looks the record up in
// the inventory again and drops the whole memo (function too) when the item is gone. Main thread only.
class ZRN_ItemCollection : public ZRN_NativeData, public ZRN_Singleton<ZRN_ItemCollection>
{
public:
    static constexpr const char* kFile = "config/collect.xml";
    static constexpr const char* kNoTexture = "notexture.png";

    // Empties every table, then reads the file; false when it cannot be read. The memo stays.
    bool load() override;
    void destroy() override;

    const std::vector<std::shared_ptr<ZRN_CollectionInfo>>& getCollectionInfo() const { return m_vWays; }
    // The first way with the id, or null.
    const ZRN_CollectionInfo* findWay(uint16_t wayId) const;
    // Empty texts for items without a row.
    std::string getItemProduct(uint16_t itemId) const;
    std::string getDefaultProduct(uint16_t itemId) const;
    // "notexture.png" for a function without a row.
    std::string getProductRes(int functionId) const;
    // Entry index counted from 1; empty for 0 or past the end.
    std::string getDebrisProduct(uint16_t index) const;
    // The smallest item id of the default table whose template exists and has the type; 0 when none.
    uint16_t getDefaultItemID(uint8_t type) const;
    // The ways of a way list in its order (unknown ids skipped, repeated ids repeated).
    std::vector<const ZRN_CollectionInfo*> waysOf(const std::string& wayList) const;

    // A node holding one way row (ZRN_ItemNodeCollect of enter type 0) per listed way of the
    // item's list (or its default list), the first at the top; an empty node for an empty list.
    // The level is not used.
    engine::Node* createCollectionListPanel(uint16_t itemId, int level, bool useDefault) const;

    // The return memo.
    uint16_t getfunctionID() const { return m_nMemoFunction; }
    void setfunctionID(uint16_t function) { m_nMemoFunction = function; }
    // The item of the memo as the inventory holds it now; null (and the memo dropped) when the
    // inventory no longer holds it.
    ZRN_ItemData* getItemData();
    // Remembers the item's uid and template id; null forgets the item.
    void setItemData(ZRN_ItemData* item);
    uint16_t getMemoTemplateId() const { return m_nMemoTemplate; }

private:
    std::vector<std::shared_ptr<ZRN_CollectionInfo>> m_vWays;
    std::map<uint16_t, std::string> m_mItemWays;
    std::map<uint16_t, std::string> m_mDefaultWays;
    std::map<int, std::string> m_mIcons;
    std::vector<std::string> m_vDebrisProducts;
    uint16_t m_nMemoFunction = 0;
    uint64_t m_nMemoUid = 0;
    uint16_t m_nMemoTemplate = 0;
    bool m_bMemoItem = false;
};
