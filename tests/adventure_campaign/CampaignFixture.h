#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "BodyWriter.h"
#include "CampaignMessages.h"
#include "GameFrame.h"
#include "HomeFixture.h"

class ZRN_AdventureLayerChapter;
class ZRN_AdventureLayerMain;
class ZRN_FunctionAbsolved;
class ZRN_MsgDeliver;

// The home fixture on the stand-in game server with the shipped chapter tables and the real
// campaign controller, and the campaign's replies built as that server writes them.
class CampaignFixture : public ServerFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;
    // The player the stand-in campaign plays.
    virtual zrntest::SamplePlayer campaignPlayer() const;

    // The body reaches the receiver as the dispatcher hands it.
    static void deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame);
    // The frame to the controller first, then to every campaign window open.
    void deliverAll(const zrntest::GameFrame& frame);

    struct Mode
    {
        uint8_t mode = 1;
        uint32_t dungeon = 0;
        uint32_t chapter = 0;
        uint32_t count = 0;
        bool allPassed = false;
    };
    static zrntest::GameFrame progress(const std::vector<Mode>& modes, const std::vector<uint32_t>& perfect = {});
    struct Fought
    {
        uint32_t id = 0;
        uint16_t left = 0;
        uint8_t best = 0;
        uint8_t resets = 0;
    };
    static zrntest::GameFrame chapterDetail(uint8_t mode, uint32_t chapter, uint8_t chests,
                                            const std::vector<Fought>& dungeons, uint32_t count);
    // A won or lost fight without a battle record.
    static zrntest::GameFrame fightWithoutRecord(uint8_t stars);

    // The player of the sample account (level, energy, VIP) as the server reports it.
    void loadSamplePlayer();
    // Enters the campaign from its home entrance; the chapter list, or null.
    ZRN_AdventureLayerMain* enterCampaign();
    // The current function window as a chapter map, or null.
    ZRN_AdventureLayerChapter* currentMap() const;
    // Opens the chapter's map from the chapter list through the stand-in server; null when it
    // did not open.
    ZRN_AdventureLayerChapter* openChapter(uint32_t chapter);

    ZRN_FunctionAbsolved* m_pCampaign = nullptr;
    std::shared_ptr<zrntest::SampleCampaign> m_campaign;
};
