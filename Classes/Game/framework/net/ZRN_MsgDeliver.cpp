/*
 * Keeps a receiver's list of message numbers in step with its registrations at the client.
 * msgRegister adds to both, while msgUnRegister and removeAllProtocol take from both. An arriving
 * reply enters at onServerMsgRecv, which reads its number and passes the body on to onMsgDeliver.
 */
#include "framework/net/ZRN_MsgDeliver.h"

#include "base/Log.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_SocketResponse.h"

#include <algorithm>
#include <string>

ZRN_MsgDeliver::ZRN_MsgDeliver() = default;

ZRN_MsgDeliver::~ZRN_MsgDeliver()
{
    // The client was given a raw pointer to this receiver, so it has to be withdrawn before the
    // object dies. Inside a destructor the call runs this class's version, even if a derived class
    // overrides it.
    removeAllProtocol();
}

void ZRN_MsgDeliver::onServerMsgRecv(engine::Node*, ZRN_SocketResponse* reply)
{
    if (reply == nullptr)
        return;
    ZRN_MsgBuffer* body = reply->getMsgBuffer();
    // An earlier reader may have left the position anywhere, so it restarts at 0; three skipped
    // bytes and the two-byte number then leave it at 5, the first body byte.
    body->setReadPosition(0);
    body->skipU16().skipU8();
    uint16_t number = 0;
    body->readU16(number);
    onMsgDeliver(number, body);
}

void ZRN_MsgDeliver::removeAllProtocol()
{
    if (m_vProtocols.empty())
        return;
    // After logout the client is gone and holds no registrations; do not bring it back.
    if (ZRN_ClientSocket* client = ZRN_ClientSocket::peekInstance())
        for (int number : m_vProtocols)
            client->unregisterResponseObject(static_cast<uint16_t>(number), this);
    m_vProtocols.clear();
}

void ZRN_MsgDeliver::msgRegister(int number)
{
    if (number < 0 || number > 0xFFFF)
    {
        engine::log(engine::LogLevel::Error, "msgRegister: no message number " + std::to_string(number));
        return;
    }
    if (protocolRegisted(number))
        return;
    ZRN_ClientSocket::getInstance()->registerResponseObject(static_cast<uint16_t>(number),
                                                             &ZRN_MsgDeliver::onServerMsgRecv, this);
    m_vProtocols.push_back(number);
}

void ZRN_MsgDeliver::msgUnRegister(int number)
{
    const int index = queryProtocol(number);
    if (index < 0)
        return;
    // A window leaving the scene after logout must not bring the client back.
    if (ZRN_ClientSocket* client = ZRN_ClientSocket::peekInstance())
        client->unregisterResponseObject(static_cast<uint16_t>(number), this);
    m_vProtocols.erase(m_vProtocols.begin() + index);
}

int ZRN_MsgDeliver::queryProtocol(int number) const
{
    auto found = std::find(m_vProtocols.begin(), m_vProtocols.end(), number);
    return found == m_vProtocols.end() ? -1 : static_cast<int>(found - m_vProtocols.begin());
}

bool ZRN_MsgDeliver::protocolRegisted(int number) const
{
    return queryProtocol(number) >= 0;
}
