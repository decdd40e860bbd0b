#include "social/ZRN_ChatFriendDataSource.h"

std::unordered_map<uint32_t, bool> ZRN_ChatFriendDataSource::mapNewMsg;
