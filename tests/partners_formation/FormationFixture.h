#pragma once

#include "GameFixture.h"
#include "GameServer.h"
#include "MsgRecorder.h"
#include "PartnerMessages.h"

#include <cstdint>
#include <functional>
#include <memory>

class ZRN_FunctionFormation;
class ZRN_TeamPartner;

// The shipped tables, the partner store, the inventory and a formation controller of its own,
// signed in to the stand-in game server, which answers from the first sample player's roster.
class FormationFixture : public GameFixture
{
protected:
    void SetUp() override;

    // The loading requests of the three, until the slots arrived; then the recorder, as a
    // window would, registers for the formation's replies.
    void login();
    // Sends, then steps frames until the reply reached the recorder; its result byte.
    uint8_t sendAndWait(const std::function<void()>& send, uint16_t reply);
    // How many requests of that number the server received.
    size_t requestsOf(uint16_t number) const { return server.framesOf(number).size(); }

    static ZRN_FunctionFormation* formation();
    ZRN_TeamPartner* slot(uint8_t position) const;

    zrntest::GameServer server;
    std::shared_ptr<zrntest::PartnerMessages::Roster> roster;
    MsgRecorder replies;
};
