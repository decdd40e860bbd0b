#pragma once

#include <map>
#include <string>

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// Battle backgrounds by asset id (config/assets.xml), with the ids of the fixed battle
// modes. Main thread; loaded by the data centre.
class ZRN_AssetsManager : public ZRN_NativeData, public ZRN_Singleton<ZRN_AssetsManager>
{
public:
    static constexpr const char* kTableFile = "config/assets.xml";

    ZRN_AssetsManager();
    ~ZRN_AssetsManager() override;

    // The root element's mode ids (0 when absent) and its "asset" children; the first path
    // of an id wins, an "asset" without "res" is skipped. False when the file cannot be read.
    bool load() override;
    void destroy() override;

    // "" for an id the table lacks.
    const std::string& getAssetById(int id) const;
    // Arena fights and replays, friend challenges.
    const std::string& getWuLingDaHuiBattleBackground() const { return getAssetById(m_nWuLingDaHui); }
    // The gold challenge.
    const std::string& getQianRuGongTingBattleBackground() const { return getAssetById(m_nQianRuGongTing); }
    // The second daily challenge.
    const std::string& getDiYuQingBingBattleBackground() const { return getAssetById(m_nDiYuQingBing); }
    // The world boss.
    const std::string& getWeiJiaoMoWangBattleBackground() const { return getAssetById(m_nWeiJiaoMoWang); }
    // The trainer road and the demonstration fight.
    const std::string& getWuDangLiLianBattleBackground() const { return getAssetById(m_nWuDangLiLian); }

private:
    std::map<int, std::string> m_mapAssets;
    int m_nWuLingDaHui = 0;
    int m_nQianRuGongTing = 0;
    int m_nDiYuQingBing = 0;
    int m_nWeiJiaoMoWang = 0;
    int m_nWuDangLiLian = 0;
};
