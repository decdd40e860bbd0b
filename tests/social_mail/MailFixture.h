#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameFrame.h"
#include "HomeFixture.h"
#include "MailMessages.h"
#include "SamplePlayer.h"

class ZRN_FunctionMail;
class ZRN_MsgDeliver;

// The home fixture on the stand-in game server with the real mail controller registered and
// the item and partner tables loaded; mails built as the stand-in writes them.
class MailFixture : public ServerFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    // The body reaches the receiver as the dispatcher hands it.
    static void deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame);
    // A mail of that uid, with items and partners as (template id, amount).
    static zrntest::SampleMail mail(uint64_t uid, std::vector<zrntest::SampleMail::Reward> items = {},
                                    std::vector<zrntest::SampleMail::Reward> partners = {});
    // 11402 in the mode, result 1.
    static zrntest::GameFrame list(uint8_t mode, const std::vector<zrntest::SampleMail>& mails, uint16_t unread);
    static zrntest::GameFrame reply(uint16_t number, uint8_t result);
    // The uids the controller holds, in order.
    std::vector<uint64_t> held() const;

    ZRN_FunctionMail* m_pMail = nullptr;
};
