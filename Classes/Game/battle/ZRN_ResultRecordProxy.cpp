/*
 * Puts the team comparison in place of a replay's win or lose window; both refresh hooks share one
 * routine, which leaves the window as it is when no record was set.
 */
#include "battle/ZRN_ResultRecordProxy.h"

#include "battle/ZRN_ResultLayerLose.h"
#include "battle/ZRN_ResultLayerWin.h"

#include "base/RefPtr.h"

ZRN_ResultRecordProxy::ZRN_ResultRecordProxy() = default;
ZRN_ResultRecordProxy::~ZRN_ResultRecordProxy() = default;

void ZRN_ResultRecordProxy::onWinRefresh(ZRN_ResultLayerWin* window)
{
    replaceByCompare(window);
}

void ZRN_ResultRecordProxy::onLoseRefresh(ZRN_ResultLayerLose* window)
{
    replaceByCompare(window);
}

void ZRN_ResultRecordProxy::replaceByCompare(ZRN_ResultLayerBase* window)
{
    if (!window || !m_pRecord)
        return;
    // The comparison closes the battle through the window's own way out.
    engine::RefPtr<ZRN_ResultLayerBase> keep(window);
    // The lambda keeps its own reference, so the replaced window still exists when the comparison
    // closes.
    ZRN_Window* compare = createCompareWnd(m_pRecord, [keep] { keep->goClose(); });
    if (compare)
        window->replaceWindow(compare);
}
