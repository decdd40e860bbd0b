#ifndef ZRN_FRAMEWORK_ZRN_OUTGOINGREQUEST_H
#define ZRN_FRAMEWORK_ZRN_OUTGOINGREQUEST_H

#include <cstdint>

class ZRN_MsgBuffer;
class ZRN_SocketRequest;

// Builds one request on the stack: the frame header is written at once, the sender writes
// the body into buffer() and calls send(). Main thread only.
class ZRN_OutgoingRequest
{
public:
    ZRN_OutgoingRequest(uint16_t number, uint16_t reply);
    ~ZRN_OutgoingRequest();
    ZRN_OutgoingRequest(const ZRN_OutgoingRequest&) = delete;
    ZRN_OutgoingRequest& operator=(const ZRN_OutgoingRequest&) = delete;

    ZRN_MsgBuffer& buffer();
    // Closes the frame and hands it to the message client; false when it was not queued.
    bool send(bool force);

private:
    ZRN_SocketRequest* m_pRequest;
};

#endif
