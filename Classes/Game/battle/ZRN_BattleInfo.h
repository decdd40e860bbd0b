#pragma once

#include <string>

#include "base/Ref.h"

class ZRN_BattleData;

// The kind of a battle, which picks its skip rules and whether fighters show their rank.
enum BattleType
{
    BattleType_Normal = 1,     // campaign dungeons, friend challenges, arena replays, debug replay
    BattleType_Arena = 2,      // arena fights
    BattleType_WorldBoss = 3,
    BattleType_TrainerRoad = 4,
    BattleType_Tournament = 5, // tournament replays
    BattleType_Daily = 6,      // gold challenge and the second daily challenge
    BattleType_Tutorial = 7,   // the guide's demonstration fight
    BattleType_Default = 8,
};

// How a battle is shown: its record, kind, skip rules, texts and background. Main thread.
class ZRN_BattleInfo : public engine::Ref
{
public:
    static constexpr int kBossFlags = 7;

    static ZRN_BattleInfo* create();
    ~ZRN_BattleInfo() override;

    virtual const std::string& getTopText() const { return m_strTopText; }
    virtual void setTopText(const std::string& text) { m_strTopText = text; }
    virtual bool getShowSkipBattle() const { return m_bShowSkipBattle; }
    virtual void setShowSkipBattle(bool show) { m_bShowSkipBattle = show; }
    virtual const std::string& getButtomText() const { return m_strButtomText; }
    virtual void setButtomText(const std::string& text) { m_strButtomText = text; }
    virtual bool getCanSkipBattle() const { return m_bCanSkipBattle; }
    virtual void setCanSkipBattle(bool can) { m_bCanSkipBattle = can; }
    virtual int getBattleType() const { return m_nBattleType; }
    virtual void setBattleType(int type) { m_nBattleType = type; }
    virtual float getSpeedScale() const { return m_fSpeedScale; }
    virtual void setSpeedScale(float scale) { m_fSpeedScale = scale; }
    // The background picture; empty keeps the stage's own.
    virtual const std::string& getBattleScene() const { return m_strBattleScene; }
    virtual void setBattleScene(const std::string& path) { m_strBattleScene = path; }

    // Retains the record and releases the previous one.
    void setBattleData(ZRN_BattleData* record);
    ZRN_BattleData* getBattleData() const { return m_pBattleData; }
    bool hasBoss() const;
    // Whether skipping may go on; when not, the text to show goes into `message`.
    bool skipBattle(std::string& message) const;
    // Arena and trainer-road fighters show their rank.
    bool showRank() const;

private:
    ZRN_BattleInfo();

    char m_szBoss[kBossFlags] = {};
    ZRN_BattleData* m_pBattleData = nullptr;
    std::string m_strTopText;
    bool m_bShowSkipBattle = true;
    std::string m_strButtomText;
    bool m_bCanSkipBattle = true;
    int m_nBattleType = BattleType_Default;
    float m_fSpeedScale = 1.0f;
    std::string m_strBattleScene;
};
