#pragma once

#include "AccountService.h"
#include "BodyWriter.h"
#include "GameConnection.h"
#include "StandInServices.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A client signed in as one account of the services.
class StandInClient {
public:
    StandInClient(StandInServices& services, const std::string& account) : m_connection(services.gamePort())
    {
        const zrntest::StandInTicket ticket = services.accountService()->book().issueTicket(account);
        m_connection.send(zrntest::BodyWriter()
                              .u32(ticket.accid)
                              .u32(ticket.validTime)
                              .str(account)
                              .str(ticket.ticket)
                              .str("")
                              .u16(1)
                              .str("dev")
                              .u16(0)
                              .frame(10001));
        const std::optional<zrntest::GameFrame> reply = answer(10002);
        m_signedIn = reply && reply->body.size() >= 2 && reply->body[1] == 1;
    }

    bool signedIn() const { return m_signedIn; }

    // Sends the request and gathers what comes back until the reply of that number.
    std::optional<zrntest::GameFrame> ask(const zrntest::GameFrame& request, uint16_t replyNumber)
    {
        m_connection.send(request);
        return answer(replyNumber);
    }
    // The last push of that number among the frames the last ask gathered.
    std::optional<zrntest::GameFrame> pushed(uint16_t number) const
    {
        std::optional<zrntest::GameFrame> last;
        for (const zrntest::GameFrame& frame : m_gathered)
            if (frame.number == number)
                last = frame;
        return last;
    }

    // Gathers what comes until the frame of that number.
    std::optional<zrntest::GameFrame> answer(uint16_t number)
    {
        m_gathered.clear();
        zrntest::GameFrame frame;
        while (m_connection.receive(frame, std::chrono::seconds(10))) {
            m_gathered.push_back(frame);
            if (frame.number == number)
                return frame;
        }
        return std::nullopt;
    }

    // The first byte of a reply: a status or result; -1 without one.
    static int first(const std::optional<zrntest::GameFrame>& frame)
    {
        return frame && !frame->body.empty() ? frame->body[0] : -1;
    }

private:
    GameConnection m_connection;
    bool m_signedIn = false;
    std::vector<zrntest::GameFrame> m_gathered;
};
