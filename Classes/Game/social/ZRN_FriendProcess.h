#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What a friend row asks of its window: ten callables, set by the friends window. A row calls
// an entry only when it is set and the row holds a record. The tenth is set by nobody.
struct ZRN_FriendProcess
{
    using RoleCall = std::function<void(uint32_t roleId)>;

    RoleCall chat;
    RoleCall remove;
    RoleCall roleDetail;
    RoleCall drawEnergy;
    RoleCall givenEnergy;
    std::function<void(uint32_t roleId, const std::string& name)> chanllenge;
    RoleCall agree;
    RoleCall refuse;
    RoleCall add;
    RoleCall unused;
};
