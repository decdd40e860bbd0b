/*
 * Prices the day's money drawings from an XML table, sends the draw request and opens the drawing
 * window. onLoading fills the rows; until then each cost comes out as 0. Costs rise with the
 * number of drawings already made, so the two sums walk the rows from a starting number, and both
 * rely on the rows standing in ascending order.
 */
#include "shops/ZRN_FunctionChangeCoin.h"

#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_ChangeCoinNodeEntrance.h"
#include "shops/ZRN_MoneyDrawingLayerMain.h"

#include <limits>

ZRN_FunctionChangeCoin::ZRN_FunctionChangeCoin() = default;

ZRN_FunctionChangeCoin::~ZRN_FunctionChangeCoin() = default;

ZRN_Window* ZRN_FunctionChangeCoin::createMainWindow(void*)
{
    return ZRN_MoneyDrawingLayerMain::createFor(this);
}

engine::Node* ZRN_FunctionChangeCoin::createEntrance()
{
    return ZRN_ChangeCoinNodeEntrance::create(this);
}

void ZRN_FunctionChangeCoin::onLoading()
{
    loadNativateData();
}

bool ZRN_FunctionChangeCoin::enter(engine::Ref*, void* data, ZRN_ResultDetail*, bool)
{
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    ZRN_Window* below = scene ? scene->getCurrentFunctionWindow() : nullptr;
    if (!below)
        return false;
    ZRN_Window* window = createMainWindow(data);
    if (!window)
        return false;
    // Pushed on top of the current function window, so entering fails when there is none.
    below->pushWindow(window);
    return true;
}

void ZRN_FunctionChangeCoin::loadNativateData()
{
    // Emptied first, so loading again does not double the rows, and a missing file leaves no
    // prices.
    m_vRows.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTableFile);
    const tinyxml2::XMLElement* root = document ? document->FirstChildElement() : nullptr;
    if (!root)
        return;
    ZRN_XmlFile::readNodes4Tinyxml2Data(root, "item", [this](const tinyxml2::XMLElement* element) {
        auto row = engine::RefPtr<ZRN_ExchangeCoinItem>::adopt(new ZRN_ExchangeCoinItem());
        if (row->readXmlData(element))
            m_vRows.pushBack(row.get());
        return true;
    });
}

// Prices drawings one by one from the next number. With rows 1-2 at 10 and 3-5 at 20, one made
// today and a count of 3, it takes numbers 2, 3 and 4: 10 + 20 + 20 = 50. Past the last row it
// stops early, and drawings tells how many were priced.
ZRN_FunctionChangeCoin::Walk ZRN_FunctionChangeCoin::walkRows(const engine::RefVector<ZRN_ExchangeCoinItem>& rows,
                                                               int madeToday, int count)
{
    Walk walk;
    int n = madeToday + 1;
    for (const ZRN_ExchangeCoinItem* row : rows)
        while (walk.drawings < count && row->isInRound(n))
        {
            walk.gold += row->getCost();
            ++walk.drawings;
            ++n;
        }
    return walk;
}

int ZRN_FunctionChangeCoin::getCostByTimes(int count) const
{
    return walkRows(m_vRows, ZRN_RoleData::getInstance()->getCoinBuyTimes(), count).gold;
}

int ZRN_FunctionChangeCoin::getPricedDrawings() const
{
    // An unreachable count lets the walk run to the table's end, which gives the drawings still
    // priced today.
    return walkRows(m_vRows, ZRN_RoleData::getInstance()->getCoinBuyTimes(), std::numeric_limits<int>::max()).drawings;
}

// Sums whole stretches of a row at once, for numbers first to last inclusive. With the same rows,
// 2 to 4 gives 1 * 10, then first becomes 3 and the next row adds 2 * 20, in all 50. Numbers
// beyond the table add nothing.
int ZRN_FunctionChangeCoin::caculateTotalMoney(int first, int last) const
{
    int sum = 0;
    for (const ZRN_ExchangeCoinItem* row : m_vRows)
    {
        if (!row->isInRound(first))
            continue;
        if (row->getMax() >= last)
            return sum + (last - first + 1) * row->getCost();
        sum += (row->getMax() - first + 1) * row->getCost();
        first = row->getMax() + 1;
    }
    return sum;
}

void ZRN_FunctionChangeCoin::send_exchange_coin(uint16_t count)
{
    ZRN_OutgoingRequest request(kDrawRequest, kDrawReply);
    request.buffer().writeU16(count);
    request.send(false);
}
