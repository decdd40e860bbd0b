/*
 * Builds the scrolling list of challenge banners. Once the layout is loaded, onFinishedInitialize
 * collects the registered controllers of the challenge types, sorts them and hands them to a table
 * view through m_source, whose callbacks come back to createEntrance and resetEntrance for the
 * cells. m_functions is therefore filled and sorted before the table loads. A click on a banner
 * stores the scroll offset in the hall controller, and a later window of that hall can start from
 * it.
 */
#include "player/ZRN_FunctionsLayerMain.h"

#include <algorithm>
#include <string>

#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_FunctionBannerEntrance.h"
#include "player/ZRN_FunctionWorld.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "player/ZRN_TutorialSystem.h"
#include "ui/TableView.h"

ZRN_FunctionsLayerMain::ZRN_FunctionsLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
}

ZRN_FunctionsLayerMain::~ZRN_FunctionsLayerMain() = default;

ZRN_FunctionsLayerMain* ZRN_FunctionsLayerMain::create(ZRN_FunctionWorld* hall)
{
    auto* window = new ZRN_FunctionsLayerMain();
    window->setFunctionInterface(hall);
    return initialised(window);
}

ZRN_FunctionWorld* ZRN_FunctionsLayerMain::hall() const
{
    // Gives null when no controller is set or it is of another type, so callers test the result
    // before use.
    return dynamic_cast<ZRN_FunctionWorld*>(m_pTargetFunction);
}

bool ZRN_FunctionsLayerMain::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeContainer);
    return false;
}

void ZRN_FunctionsLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail1* strip = ZRN_RoleLayerDetail1::create())
        pushWindow(strip);
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1);
    for (int type : ZRN_FunctionWorld::kChallengeTypes)
        try2AddFunction(type);
    // Read before the table is filled, because resetEntrance compares it with the index of each
    // banner it sets up.
    m_nClickIndex = ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getClickIndex();
    sort();

    m_unitSize = ZRN_FunctionBannerEntrance::getNodeSize();
    m_source.setCellSize(m_unitSize);
    // Returns the vector by reference, so the source sees m_functions as it stands at the time of
    // the call, not a copy made here.
    m_source.setItems([this]() -> const std::vector<ZRN_Function*>& { return m_functions; });
    m_source.setCreate([this](ZRN_Function* function, int index) { return createEntrance(function, index); });
    m_source.setReset(
        [this](engine::Node* node, ZRN_Function* function, int index) { resetEntrance(node, function, index); });
    m_source.setReverse(true);
    // Without the list area no table is made; m_pTableView stays null, which scrollToClickIndex
    // and the click callback both test.
    if (!m_pNodeContainer)
        return;
    m_pTableView = engine::TableView::create(&m_source, m_pNodeContainer->getContentSize());
    m_pNodeContainer->addChild(m_pTableView.get());
    m_pTableView->reloadData();
    // The remembered offset goes in after the reload and before the guide scroll, which moves on
    // from wherever the list then stands.
    if (ZRN_FunctionWorld* world = hall(); world && world->getRememberPos())
        m_pTableView->setContentOffset(world->getOffset());
    scrollToClickIndex(m_nClickIndex);
}

void ZRN_FunctionsLayerMain::scrollToClickIndex(int clickIndex)
{
    if (clickIndex < 1 || !m_pTableView)
        return;
    engine::Vec2 offset = m_pTableView->getContentOffset();
    // With banners 120 high and an offset of -500, index 2 gives 240 - 500 = -260; index 5 would
    // give 100 and is held at 0.
    offset.y = std::min(0.f, clickIndex * m_unitSize.height + offset.y);
    m_pTableView->setContentOffset(offset);
}

void ZRN_FunctionsLayerMain::try2AddFunction(int type)
{
    if (ZRN_Function* function = ZRN_FunctionManager::getInstance()->queryFunctionByType(type))
        m_functions.push_back(function);
}

void ZRN_FunctionsLayerMain::sort()
{
    const ZRN_FunctionConfigure* table = ZRN_FunctionConfigure::getInstance();
    std::stable_sort(m_functions.begin(), m_functions.end(), [table](ZRN_Function* x, ZRN_Function* y) {
        // The comparison is strictly less, as std::stable_sort requires; "less or equal" would
        // break its ordering contract for equal levels.
        return table->getFunctionLimitLevel(x->getFunctionType()) < table->getFunctionLimitLevel(y->getFunctionType());
    });
}

engine::Node* ZRN_FunctionsLayerMain::createEntrance(ZRN_Function* function, int index)
{
    ZRN_FunctionBannerEntrance* banner = ZRN_FunctionBannerEntrance::create(function);
    // The table still gets a node for this cell; resetEntrance ignores it, since it is not a
    // banner.
    if (!banner)
        return engine::Node::create();
    // The table is this window's: the banner goes with it.
    banner->setClickCallback([this](ZRN_FunctionBannerEntrance*) {
        if (ZRN_FunctionWorld* world = hall(); world && m_pTableView)
            world->setOffset(m_pTableView->getContentOffset());
    });
    banner->setPosition(engine::Vec2(m_unitSize.width / 2, m_unitSize.height / 2));
    // A new banner gets its content by the same path as a refilled one, so both end up set up
    // alike.
    resetEntrance(banner, function, index);
    return banner;
}

void ZRN_FunctionsLayerMain::resetEntrance(engine::Node* node, ZRN_Function* function, int index)
{
    auto* banner = dynamic_cast<ZRN_FunctionBannerEntrance*>(node);
    if (!banner)
        return;
    if (index == m_nClickIndex)
        banner->raiseTutroialNodes();
    // The controller is replaced before dirtyWindow asks for the redraw, so the banner draws the
    // new function.
    banner->setFunctionInterface(function);
    // A name by its function, by which a replayed walk finds the banner wherever the list stands.
    if (function)
        banner->setName("function_banner_" + std::to_string(function->getFunctionType()));
    banner->dirtyWindow();
}
