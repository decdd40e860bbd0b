#pragma once

#include <cstdint>
#include <unordered_map>

// The chat partner list's shared marks.
class ZRN_ChatFriendDataSource
{
public:
    // New-message marks: key 0 is the world channel, any other key a private-chat partner's
    // role id. A missing key reads as false. Emptied with the chat store at every login.
    static std::unordered_map<uint32_t, bool> mapNewMsg;
};
