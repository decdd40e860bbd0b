/*
 * Offers up to two shortcuts to places where an entry's products can be obtained. onResetWnd turns
 * the entry's id list into ways held in m_pWays and has ZRN_ItemNodeCollect draw each into the
 * widgets of the same index. A tap goes the other way: the button's tag is that index, getWay
 * finds the way, and its function is entered. The widgets must therefore be bound before a reset
 * can draw them, and the button tags must match the indexes.
 */
#include "items/ZRN_DebrisNodeNone.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "actions/CallFunc.h"
#include "adventure/ZRN_AbsolvedEntry.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_CollectionInfo.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemNodeCollect.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

using namespace engine;

ZRN_DebrisNodeNone::ZRN_DebrisNodeNone() : m_nEntry(1)
{
    m_szResPath = "res/debris_node_none.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_DebrisNodeNone::~ZRN_DebrisNodeNone() = default;

Size ZRN_DebrisNodeNone::getNodeSize()
{
    // Measured once from a temporary node and kept for later calls. If that node or its size node
    // is missing, the width stays -1 and the next call tries again.
    static Size s_size(-1, -1);
    if (s_size.width < 0)
    {
        RefPtr<ZRN_DebrisNodeNone> node(create());
        if (node && node->m_pNodeSize)
            s_size = node->m_pNodeSize->getContentSize();
    }
    return s_size;
}

void ZRN_DebrisNodeNone::setID(uint16_t entry)
{
    m_nEntry = entry;
    onResetWnd();
}

const ZRN_CollectionInfo* ZRN_DebrisNodeNone::getWay(int shortcut) const
{
    return shortcut >= 0 && shortcut < kShortcuts ? m_pWays[shortcut].get() : nullptr;
}

ControlButton* ZRN_DebrisNodeNone::getGoButton(int shortcut) const
{
    return shortcut >= 0 && shortcut < kShortcuts ? m_shortcuts[shortcut].go.get() : nullptr;
}

Label* ZRN_DebrisNodeNone::getLimitLabel(int shortcut) const
{
    return shortcut >= 0 && shortcut < kShortcuts ? m_shortcuts[shortcut].limit.get() : nullptr;
}

void ZRN_DebrisNodeNone::onFinishedInitialize()
{
    if (m_pNodeSize)
    {
        const Size size = m_pNodeSize->getContentSize();
        setContentSize(size);
        // Puts the root at the middle of the node: a size of 600 by 100 gives (300, 50).
        if (Node* root = getRootNode())
            root->setPosition(Vec2(size.width / 2, size.height / 2));
    }
    // Draws entry 1, the constructor's default, unless another was set before; setID redraws
    // later.
    onResetWnd();
}

// The entry's way ids in their order; the first two the collection knows fill the shortcuts.
// A shortcut without a way keeps its layout state.
void ZRN_DebrisNodeNone::onResetWnd()
{
    // Old ways are dropped before anything can return, so a shortcut that gets no way this time
    // has none for a tap to enter.
    for (auto& way : m_pWays)
        way.reset();
    if (!ZRN_ItemCollection::hasInstance())
        return;
    const ZRN_ItemCollection* collection = ZRN_ItemCollection::getInstance();
    int filled = 0;
    std::vector<std::string> ids;
    NSGameHelper::splitEx(collection->getDebrisProduct(m_nEntry), ",", ids);
    for (const std::string& part : ids)
    {
        if (filled == kShortcuts)
            break;
        // Ids the collection does not know use up no shortcut: for "7,9,12" with 9 unknown, way 7
        // takes index 0 and way 12 index 1. A part that does not start with a number reads as 0.
        const int id = std::atoi(part.c_str());
        for (const std::shared_ptr<ZRN_CollectionInfo>& way : collection->getCollectionInfo())
            if (way && way->getwayID() == id)
            {
                m_pWays[filled++] = way;
                break;
            }
    }
    for (int i = 0; i < filled; ++i)
    {
        const Shortcut& shortcut = m_shortcuts[i];
        ZRN_ItemNodeCollect::showWay(*m_pWays[i], shortcut.icon.get(), shortcut.name.get(), shortcut.des.get(),
                                     shortcut.go.get(), shortcut.limit.get());
    }
}

void ZRN_DebrisNodeNone::onEnterClicked(Ref* sender, ControlEvent)
{
    auto* button = dynamic_cast<Node*>(sender);
    // A tag outside the shortcuts, or a shortcut left unfilled, gives null and the tap is ignored.
    const ZRN_CollectionInfo* way = button ? getWay(button->getTag()) : nullptr;
    if (!way)
        return;
    const int function = way->getFunctionID();
    if (function == ZRN_ItemNodeCollect::kActivityFunction)
    {
        showMessage("请关注近期活动");
        return;
    }
    const bool campaign = function == ZRN_ItemNodeCollect::kCampaignFunction;
    const ZRN_AbsolvedEntry entry = ZRN_ItemNodeCollect::campaignEntry(*way);
    // Entered from an action of this node: the function replaces the window that holds it.
    runAction(CallFunc::create([this, function, campaign, entry] {
        ZRN_AbsolvedEntry data = entry;
        ZRN_FunctionManager::getInstance()->enterFunction(function, this, campaign ? &data : nullptr, nullptr, true);
    }));
}

bool ZRN_DebrisNodeNone::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    const std::string name(memberName);
    // back() must not be called on an empty string, so an empty name becomes '\0' and fails the
    // test below.
    const char last = name.empty() ? '\0' : name.back();
    if (last != '1' && last != '2')
        return false;
    // The final digit selects the shortcut and the rest the widget: "m_pLabelDes2" gives index 1
    // and the stem "m_pLabelDes".
    Shortcut& shortcut = m_shortcuts[last - '1'];
    const std::string stem = name.substr(0, name.size() - 1);
    if (stem == "m_pLabelDes")
        return assignMember(shortcut.des, node, memberName, __FILE__, __func__, __LINE__);
    if (stem == "m_pLabelName")
        return assignMember(shortcut.name, node, memberName, __FILE__, __func__, __LINE__);
    if (stem == "m_pSprIcon")
        return assignMember(shortcut.icon, node, memberName, __FILE__, __func__, __LINE__);
    if (stem == "m_pMenuGoto")
        return assignMember(shortcut.go, node, memberName, __FILE__, __func__, __LINE__);
    if (stem == "m_pLabelLimit")
        return assignMember(shortcut.limit, node, memberName, __FILE__, __func__, __LINE__);
    return false;
}

ControlHandler ZRN_DebrisNodeNone::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_DebrisNodeNone, onEnterClicked);
    return nullptr;
}
