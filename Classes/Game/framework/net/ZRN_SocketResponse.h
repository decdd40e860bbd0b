#ifndef ZRN_FRAMEWORK_ZRN_SOCKETRESPONSE_H
#define ZRN_FRAMEWORK_ZRN_SOCKETRESPONSE_H

#include "base/Ref.h"
#include "framework/net/ZRN_MsgBuffer.h"

#include <ctime>

class ZRN_SocketRequest;

// One received frame for one receiver: its own copy of the frame in received form, the
// carrier request naming the receiver (retained), and the time the frame arrived.
class ZRN_SocketResponse : public engine::Ref
{
public:
    explicit ZRN_SocketResponse(ZRN_SocketRequest* request);
    ~ZRN_SocketResponse() override;

    // Copies a whole wire frame in; false (and nothing kept) for a malformed one.
    bool setFrame(const unsigned char* frame, size_t n, std::time_t receivedAt);

    ZRN_MsgBuffer* getMsgBuffer() { return &m_Buffer; }
    ZRN_SocketRequest* getRequest() const { return m_pRequest; }
    bool isSucceeded() const { return m_bSucceeded; }
    // Seconds of the system clock.
    std::time_t getReceiveTime() const { return m_nReceiveTime; }

private:
    ZRN_MsgBuffer m_Buffer;
    ZRN_SocketRequest* m_pRequest;
    bool m_bSucceeded;
    std::time_t m_nReceiveTime;
};

#endif
