/*
 * Turns a delivered message number into one virtual refresh call. The constructor registers the
 * numbers of kProtocols, onMsgDeliver hands each number to runHook, and the matching row of
 * kRoutes names the hook. The message body is ignored.
 */
#include "player/ZRN_RoleDetailBasic.h"

namespace
{
struct Route
{
    int number;
    void (ZRN_RoleDetailBasic::*hook)();
};

const Route kRoutes[] = {
    {10114, &ZRN_RoleDetailBasic::onUpdateTili},     {10186, &ZRN_RoleDetailBasic::onUpdateTili},
    {10109, &ZRN_RoleDetailBasic::onUpdateCoin},     {10111, &ZRN_RoleDetailBasic::onUpdateGold},
    {10112, &ZRN_RoleDetailBasic::onUpdateGold},     {10120, &ZRN_RoleDetailBasic::onUpdateGold},
    {10142, &ZRN_RoleDetailBasic::onUpdateName},     {10115, &ZRN_RoleDetailBasic::onUpdateJingli},
    {10107, &ZRN_RoleDetailBasic::onUpdateLevel},    {10113, &ZRN_RoleDetailBasic::onUpdateVipLevel},
    {10108, &ZRN_RoleDetailBasic::onUpdateExp},      {10158, &ZRN_RoleDetailBasic::onUpdateRoleHead},
    {10440, &ZRN_RoleDetailBasic::onUpdatePower},    {10408, &ZRN_RoleDetailBasic::onUpdatePower},
    {10405, &ZRN_RoleDetailBasic::onUpdatePower},
};
} // namespace

// Holds the same numbers as kRoutes, and the two must change together: a number found only here
// would be registered but run no hook.
const int ZRN_RoleDetailBasic::kProtocols[] = {10114, 10186, 10109, 10111, 10112, 10120, 10142, 10115,
                                               10107, 10113, 10108, 10158, 10440, 10408, 10405};
const int ZRN_RoleDetailBasic::kProtocolCount = sizeof(kProtocols) / sizeof(kProtocols[0]);

ZRN_RoleDetailBasic::ZRN_RoleDetailBasic()
{
    for (int number : kProtocols)
        msgRegister(number);
}

ZRN_RoleDetailBasic::~ZRN_RoleDetailBasic() = default;

void ZRN_RoleDetailBasic::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    runHook(number);
}

bool ZRN_RoleDetailBasic::runHook(int number)
{
    // The member pointers name virtual methods, so a derived class's override is what runs: 10112
    // ends in its onUpdateGold.
    for (const Route& route : kRoutes)
        if (route.number == number)
        {
            (this->*route.hook)();
            return true;
        }
    return false;
}
