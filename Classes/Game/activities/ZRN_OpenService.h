#pragma once

#include <memory>
#include <vector>

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

class ZRN_OpenServiceFuli;
class ZRN_OpenServiceGold;

// The open-server fund's table, "config/activitys/openservice.xml": the fund's price and VIP
// requirement and the gold it pays back (attributes of the root), its fund tiers
// ("funds|funds") and welfare tiers ("welfares|welfares"), in file order. Read when the
// singleton is first used; load() reads it again, so a destroyed table can be refilled.
// Without the file everything is 0 and there are no tiers. Reached through
// ZRN_Singleton<ZRN_OpenService>. Main thread only.
class ZRN_OpenService : public ZRN_NativeData
{
public:
    static constexpr const char* kTableFile = "config/activitys/openservice.xml";

    using Gold = std::shared_ptr<ZRN_OpenServiceGold>;
    using Fuli = std::shared_ptr<ZRN_OpenServiceFuli>;

    ZRN_OpenService();
    ~ZRN_OpenService() override;

    // Reads the file again; true.
    bool load() override;
    // Empties both tier lists.
    void destroy() override;

    virtual int getNeedVip() const { return m_nNeedVip; }
    virtual int getNeedGold() const { return m_nNeedGold; }
    virtual int getTotalGold() const { return m_nTotalGold; }
    const std::vector<Gold>& getOpenServiceGold() const { return m_vGold; }
    const std::vector<Fuli>& getOpenServiceFuli() const { return m_vFuli; }

private:
    void read();

    std::vector<Gold> m_vGold;
    std::vector<Fuli> m_vFuli;
    int m_nNeedVip = 0;
    int m_nNeedGold = 0;
    int m_nTotalGold = 0;
};
