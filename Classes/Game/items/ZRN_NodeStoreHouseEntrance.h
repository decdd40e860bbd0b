#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

// The bag's button of the bottom bar (function 104). Its red dot shows while the bag holds a
// box. Messages 10613, 10619 and 10614 (the inventory changed) reset it at once.
class ZRN_NodeStoreHouseEntrance : public ZRN_FunctionEntrance
{
public:
    static constexpr int kFunctionType = 104;

    static ZRN_NodeStoreHouseEntrance* create(ZRN_Function* function);

    // True for the bag's controller only.
    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_NodeStoreHouseEntrance();
    // Whether the red dot shows.
    virtual bool needsAttention() const;
    // The function the entrance serves.
    virtual int servedFunction() const { return kFunctionType; }
};

// The equipment's button (function 106): its red dot shows while some equipment debris can be
// combined. Messages 10613, 10619 and 10614 mark it dirty. The home screen uses its building
// entrance for function 106 instead.
class ZRN_NodeEquipEntrance : public ZRN_NodeStoreHouseEntrance
{
public:
    static constexpr int kEquipFunctionType = 106;

    static ZRN_NodeEquipEntrance* create(ZRN_Function* function);

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_NodeEquipEntrance() = default;
    bool needsAttention() const override;
    int servedFunction() const override { return kEquipFunctionType; }
};
