#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

class ZRN_FunctionFormation;
class ZRN_TeamPartner;

// The formation's button of the bottom bar. Its red dot shows that a slot could wear better
// equipment, or that a free seat could take a partner of a kind not yet in the team.
//
// Messages (each marks the button dirty): 10408, 10107, 10641, 10612, 10610.
class ZRN_FormationNodeEntrance : public ZRN_FunctionEntrance
{
public:
    static ZRN_FormationNodeEntrance* create(ZRN_Function* function);

    // Keeps the controller; true when it is the formation's.
    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    void onEntranceClicked(engine::Ref* sender) override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The red dot's rule over the controller's slots.
    static bool needsAttention(const ZRN_FunctionFormation* formation);
    // True when the inventory holds an unworn item better than what the slot wears at some
    // equipment position (or any item of the position's kind where nothing is worn).
    static bool canWearBetter(const ZRN_TeamPartner* slot);

protected:
    ZRN_FormationNodeEntrance();

    ZRN_FunctionFormation* m_pFormation;
};
