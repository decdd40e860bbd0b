#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// Named game constants from "config/data_configure.xml": every element under the root with a
// "name" and a "value" attribute; the first element of a name wins. The table is read when the
// instance is created; load() adds nothing.
class ZRN_DataConfigure : public ZRN_NativeData, public ZRN_Singleton<ZRN_DataConfigure>
{
public:
    ZRN_DataConfigure();
    ~ZRN_DataConfigure() override;

    bool load() override;
    void destroy() override;

    // Item ids that stand for currencies and other rewards. Every getter converts the value text
    // to a number and keeps its low 16 bits ("70000" gives 4464); a missing name gives 0.
    uint16_t getItemZhaomuID() const;
    uint16_t getItemHammerID() const;
    uint16_t getItemCoinID() const;
    uint16_t getItemGoldID() const;
    uint16_t getItemReputationID() const;
    uint16_t getItemIntegrateID() const;
    uint16_t getRoleExpID() const;
    uint16_t getItemChangeNameID() const;
    uint16_t getPvpLimitCount() const;
    uint16_t getTiliTypeID() const;
    uint16_t getJingliTypeID() const;
    uint16_t getMaxEnergy() const;
    uint16_t getAddTiliValue() const;
    uint16_t getAddJingliValue() const;
    uint16_t getShopShowLimit() const;

    // The value text of a name, "0" when the table lacks it.
    std::string findValue(const std::string& name) const;
    // The value text stored under the decimal text of the id (names of special items).
    std::string getUseTitleByID(int id) const;

private:
    uint16_t getNumber(const char* name) const;

    std::unordered_map<std::string, std::string> m_mapValues;
};
