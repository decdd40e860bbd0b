#pragma once

#include <cstdint>

#include "adventure/ZRN_BuyTimesData.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// The gold prices of the daily purchases ("config/role_dailybuy.xml"), one list each, priced
// per purchase number:
//   rolebuy|rolebuyenergy|energybuy      energy
//   rolebuy|rolebuydiscover|discoverbug  explore attempts
//   rolebuy|rolebuyPVPtime|PVP           arena attempts
//   rolebuy|rolebuycoin|coinbug          coin exchanges
class ZRN_BuyTimesManager : public ZRN_NativeData, public ZRN_Singleton<ZRN_BuyTimesManager>
{
public:
    static constexpr const char* kFile = "config/role_dailybuy.xml";
    using List = engine::RefVector<ZRN_BuyTimesData>;

    ZRN_BuyTimesManager();
    ~ZRN_BuyTimesManager() override;

    // Each path with elements replaces its list, in file order; a path without elements, or
    // a missing file, leaves its list as it was.
    bool load() override;
    void destroy() override;

    // The gold of the first step of the list whose purchase number is n; 0 without one.
    static uint32_t getBuyTimes(const List& list, short n);
    uint32_t getEnergyNeedGlod(short n) const { return getBuyTimes(m_vEnergy, n); }
    uint32_t getFishingNeedGlod(short n) const { return getBuyTimes(m_vFishing, n); }
    uint32_t getPvpNeedGlod(short n) const { return getBuyTimes(m_vPvp, n); }
    uint32_t getChangeCoinNeedGlod(short n) const { return getBuyTimes(m_vCoin, n); }

private:
    List m_vCoin;
    List m_vFishing;
    List m_vPvp;
    List m_vEnergy;
};
