#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BodyWriter.h"
#include "GameFrame.h"
#include "HomeFixture.h"
#include "TrainerRoadMessages.h"

class ZRN_FunctionTrainerRoad;
class ZRN_MsgDeliver;
class ZRN_TrainerRoadLayerMain;

// The home fixture on the stand-in game server with the shipped road table, the real road
// controller and the sample player, and the road's replies built as that server writes them.
class TrainerRoadFixture : public ServerFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    // The body reaches the receiver as the dispatcher hands it.
    static void deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame);
    // The frame to the controller first, then to the road's main window when it is open.
    void deliverAll(const zrntest::GameFrame& frame);

    using Holders = std::vector<std::pair<std::string, uint16_t>>;
    static zrntest::GameFrame roadInfo(uint8_t resets, uint16_t stage, uint8_t status, uint8_t ext,
                                       const Holders& holders = {});
    struct Opponent
    {
        uint8_t result = 1;
        uint32_t roleId = 0;
        uint32_t head = 0;
        std::string name;
        uint32_t power = 0;
        std::vector<std::pair<uint8_t, uint16_t>> team;
    };
    static zrntest::GameFrame opponent(const Opponent& o);

    // Asks for the road as the loading does and waits for the stand-in's answer.
    bool loadRoad();
    // Enters the road; its main window, or null.
    ZRN_TrainerRoadLayerMain* enterRoad();
    ZRN_TrainerRoadLayerMain* currentRoadWindow() const;

    ZRN_FunctionTrainerRoad* m_pRoad = nullptr;
    std::shared_ptr<zrntest::SampleTrainerRoad> m_road;
};
