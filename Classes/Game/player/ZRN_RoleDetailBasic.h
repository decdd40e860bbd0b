#pragma once

#include "framework/net/ZRN_MsgDeliver.h"

// Receiver of the pushes that change the player's resources: each push becomes one refresh
// hook, run in the frame it is delivered. The hooks read the player record, which hears every
// one of these pushes before any view does; the bodies are not read here.
//
// Messages (registered in this order):
//   10114 energy, 10186 maxima                  -> onUpdateTili
//   10109 coin                                  -> onUpdateCoin
//   10111 gold, 10112 bonus gold, 10120         -> onUpdateGold
//   10142 rename reply                          -> onUpdateName
//   10115 exploration attempts                  -> onUpdateJingli
//   10107 level                                 -> onUpdateLevel
//   10113 VIP level                             -> onUpdateVipLevel
//   10108 experience                            -> onUpdateExp
//   10158 head                                  -> onUpdateRoleHead
//   10440, 10408, 10405 partners and formation  -> onUpdatePower
class ZRN_RoleDetailBasic : public ZRN_MsgDeliver
{
public:
    ~ZRN_RoleDetailBasic() override;

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual void onUpdateCoin() {}
    virtual void onUpdateGold() {}
    // Reputation: no push routes here.
    virtual void onUpdateRepu() {}
    virtual void onUpdateTili() {}
    virtual void onUpdateJingli() {}
    virtual void onUpdateLevel() {}
    virtual void onUpdateRoleHead() {}
    virtual void onUpdatePower() {}
    virtual void onUpdateExp() {}
    virtual void onUpdateName() {}
    virtual void onUpdateVipLevel() {}

    // The pushes this receiver hears, in registration order.
    static const int kProtocols[];
    static const int kProtocolCount;

protected:
    ZRN_RoleDetailBasic();

    // The hook of a push; false for a number that is not one of kProtocols.
    bool runHook(int number);
};
