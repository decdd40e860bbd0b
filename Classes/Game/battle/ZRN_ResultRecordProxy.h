#pragma once

#include "battle/ZRN_ResultLayerProxy.h"

class ZRN_ResultLayerBase;

// The result of an arena or tournament replay: the team comparison takes the result
// window's place, and closing it leaves the battle as the window would.
class ZRN_ResultRecordProxy : public ZRN_ResultLayerProxy
{
public:
    ZRN_ResultRecordProxy();
    ~ZRN_ResultRecordProxy() override;

    void onWinRefresh(ZRN_ResultLayerWin* window) override;
    void onLoseRefresh(ZRN_ResultLayerLose* window) override;

    void setRecord(ZRN_BattleData* record) { m_pRecord = record; }
    ZRN_BattleData* getRecord() const { return m_pRecord; }

private:
    void replaceByCompare(ZRN_ResultLayerBase* window);

    ZRN_BattleData* m_pRecord = nullptr;
};
