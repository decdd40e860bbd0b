/*
 * Builds the equipment view from one of three sources: a single owned piece, a template, or a
 * six-slot list. The setter for each source stores it, then refreshes the arrows, the picture
 * strip and finally, through onResetWnd, the texts and the block list. The selection is kept as a
 * piece, a 0-based list index and a 1-based page among the non-null entries, and showEquipData
 * moves all three together. Swipes, arrows and the upgrade window's callback end in that method.
 * Items are held as raw pointers, so they must stay alive while the window uses them.
 */
#include "items/ZRN_ItemLayerDetailMain.h"

#include <algorithm>
#include <cmath>

#include "base/RefArray.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "items/ZRN_EquipLayerUpdate.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemLayerExchangeEquip.h"
#include "items/ZRN_ItemNodeBasicDesc.h"
#include "items/ZRN_ItemNodeBasicEnhance.h"
#include "items/ZRN_ItemNodeDetailDesc.h"
#include "items/ZRN_ItemNodeDetailSuit.h"
#include "items/ZRN_ItemNodeDetailScrollIcon.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "scene/Layer.h"
#include "scene/LayerColor.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/ScrollView.h"

using namespace engine;

namespace
{
constexpr int kLoadingSeconds = 15;
} // namespace

// Slot index -1 means that no six-slot list is in use, and page 0 that no page has been chosen
// yet.
ZRN_ItemLayerDetailMain::ZRN_ItemLayerDetailMain()
    : m_nSlotIndex(-1)
    , m_nCurrentPage(0)
    , m_pCurrentItem(nullptr)
    , m_pCurrentTemplate(nullptr)
    , m_nTemplateFirst(0)
    , m_nTemplateSecond(0)
    , m_bScrolling(false)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

// The views were given this window as their delegate. A view that something else still holds would
// otherwise call back into a destroyed object.
ZRN_ItemLayerDetailMain::~ZRN_ItemLayerDetailMain()
{
    for (ScrollView* view : {m_pPictureView.get(), m_pDetailView.get()})
        if (view)
            view->setDelegate(nullptr);
}

ZRN_ItemLayerDetailMain* ZRN_ItemLayerDetailMain::create()
{
    return initialised(new (std::nothrow) ZRN_ItemLayerDetailMain());
}

void ZRN_ItemLayerDetailMain::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelEquipType.get(), 0, 2);
    // Runs before the detail view is created, because that view copies the container's content
    // size as it stands at that moment.
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.0f);
    if (m_pNodeScrollSize)
    {
        m_pPictureView = ScrollView::create(m_pNodeScrollSize->getContentSize());
        m_pPictureView->setDirection(ScrollView::Direction::Horizontal);
        // Both views report to this window, so scrollViewDidScroll runs for the picture strip and
        // for the detail list.
        m_pPictureView->setDelegate(this);
        m_pNodeScrollSize->addChild(m_pPictureView.get());
    }
    if (m_pNodeContainer)
    {
        m_pDetailView = ScrollView::create(m_pNodeContainer->getContentSize());
        m_pDetailView->setDirection(ScrollView::Direction::Vertical);
        m_pDetailView->setDelegate(this);
        // Order -1 puts the list beneath siblings of the container that have order 0 or higher.
        m_pNodeContainer->addChild(m_pDetailView.get(), -1);
    }
    msgRegister(kUnloadReply);
}

// The list and index are reset first, so updateArrows finds nothing to page through and hides both
// arrows. Clearing the template makes a null item end in onResetWnd's early return instead of
// drawing the previous template again.
void ZRN_ItemLayerDetailMain::setItemData(ZRN_ItemData* item)
{
    m_vItems.clear();
    m_nSlotIndex = -1;
    m_pCurrentTemplate = nullptr;
    m_pCurrentItem = item;
    updateArrows();
    rebuildStrip();
    onResetWnd();
}

void ZRN_ItemLayerDetailMain::setItemTemplate(ZRN_ItemTemplate* itemTemplate, uint16_t first, uint16_t second)
{
    m_vItems.clear();
    m_nSlotIndex = -1;
    // The item must be cleared, since onResetWnd replaces the template with the current item's own
    // whenever there is one.
    m_pCurrentItem = nullptr;
    m_pCurrentTemplate = itemTemplate;
    m_nTemplateFirst = first;
    m_nTemplateSecond = second;
    updateArrows();
    rebuildStrip();
    onResetWnd();
}

// A rejected call leaves the window's state untouched. Null entries are kept, because the list
// index plus one is the equipment position sent with an unload and used to find pieces for an
// exchange.
void ZRN_ItemLayerDetailMain::setItemVector(const std::vector<ZRN_ItemData*>& items, int index)
{
    if (items.size() != kPositions || index < 0 || index >= kPositions)
        return;
    m_vItems = items;
    m_nSlotIndex = index;
    m_pCurrentItem = items[static_cast<size_t>(index)];
    updateArrows();
    rebuildStrip();
    onResetWnd();
}

void ZRN_ItemLayerDetailMain::setExchangeVisible(bool visible)
{
    if (m_pNodeOperat)
        m_pNodeOperat->setVisible(visible);
}

// With a single piece the slot index is -1 and only the current item changes. The arrows need no
// update, as they depend on the other slots and not on the one replaced here.
void ZRN_ItemLayerDetailMain::setRefreshItemData(ZRN_ItemData* item)
{
    if (m_nSlotIndex >= 0 && m_nSlotIndex < static_cast<int>(m_vItems.size()))
        m_vItems[static_cast<size_t>(m_nSlotIndex)] = item;
    m_pCurrentItem = item;
    rebuildStrip();
    onResetWnd();
}

void ZRN_ItemLayerDetailMain::pushNode(Node* node)
{
    if (node && m_pNodeContainer)
        m_pNodeContainer->addChild(node);
}

void ZRN_ItemLayerDetailMain::getLeftHeight(float& out) const
{
    // Without a container the caller's value in out stays as it was.
    if (!m_pNodeContainer)
        return;
    out = m_pNodeContainer->getContentSize().height;
    for (Node* child : m_pNodeContainer->getChildren())
        out -= child->getContentSize().height;
}

Node* ZRN_ItemLayerDetailMain::getLeftArrow() const
{
    return m_pMenuLeft.get();
}

Node* ZRN_ItemLayerDetailMain::getRightArrow() const
{
    return m_pMenuRight.get();
}

// Counts the non-null entries up to the item. For the list A, null, B, null, null, C the pages of
// A, B and C are 1, 2 and 3. A null item gives 0, because empty slots are skipped before the
// comparison.
int ZRN_ItemLayerDetailMain::pageOf(const ZRN_ItemData* item) const
{
    int page = 0;
    for (ZRN_ItemData* entry : m_vItems)
    {
        if (!entry)
            continue;
        ++page;
        if (entry == item)
            return page;
    }
    return 0;
}

// The inverse of pageOf: in the list A, null, B, null, null, C page 2 is index 2 and page 3 is
// index 5. The count is raised before it is compared, so page 0 never matches and gives -1.
int ZRN_ItemLayerDetailMain::indexOfPage(int page) const
{
    int seen = 0;
    for (size_t i = 0; i < m_vItems.size(); ++i)
        if (m_vItems[i] && ++seen == page)
            return static_cast<int>(i);
    return -1;
}

// An arrow shows only if some slot on its side of the current one is filled. With pieces at
// indexes 0, 2 and 5 and index 2 current, both show; at index 5 only the left one does.
void ZRN_ItemLayerDetailMain::updateArrows()
{
    const bool paging = m_vItems.size() == kPositions && m_nSlotIndex >= 0 && m_nSlotIndex < kPositions;
    const auto before = m_vItems.begin() + (paging ? m_nSlotIndex : 0);
    const bool left = paging && std::any_of(m_vItems.begin(), before, [](ZRN_ItemData* item) { return item; });
    // The test of paging must come first: without a list, before + 1 would step past the end of an
    // empty vector.
    const bool right = paging && std::any_of(before + 1, m_vItems.end(), [](ZRN_ItemData* item) { return item; });
    if (m_pMenuLeft)
        m_pMenuLeft->setVisible(left);
    if (m_pMenuRight)
        m_pMenuRight->setVisible(right);
}

// Lays out one picture per worn piece, leaving no gap for empty slots, so that strip pages agree
// with pageOf and indexOfPage. The tag records the list index, or one of the two constants when
// there is no list.
void ZRN_ItemLayerDetailMain::rebuildStrip()
{
    if (!m_pPictureView || !m_pNodeScrollSize)
        return;
    const Size page = m_pNodeScrollSize->getContentSize();
    Layer* strip = Layer::create();
    struct Picture
    {
        const ZRN_ItemTemplate* kind;
        int tag;
    };
    std::vector<Picture> pictures;
    if (!m_vItems.empty())
    {
        for (size_t i = 0; i < m_vItems.size(); ++i)
            if (m_vItems[i])
                pictures.push_back({m_vItems[i]->getItemTemplate(), static_cast<int>(i)});
    }
    else if (m_pCurrentItem)
        pictures.push_back({m_pCurrentItem->getItemTemplate(), kSingleItemTag});
    else if (m_pCurrentTemplate)
        pictures.push_back({m_pCurrentTemplate, kTemplateTag});
    for (size_t i = 0; i < pictures.size(); ++i)
    {
        ZRN_ItemNodeDetailScrollIcon* icon = ZRN_ItemNodeDetailScrollIcon::create();
        if (!icon)
            continue;
        // A piece without a template still gets its node, which keeps the following pictures on
        // their own pages.
        if (pictures[i].kind)
        {
            icon->setIcon(pictures[i].kind->getIcon());
            icon->setStar(pictures[i].kind->getItemStar());
        }
        icon->setTag(pictures[i].tag);
        // Placed by its centre, so each picture fills its own page of the strip.
        icon->ignoreAnchorPointForPosition(false);
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        // With pages 300 wide the third picture has i = 2 and its centre at 600 + 150 = 750.
        icon->setPosition(Vec2(page.width * static_cast<float>(i) + page.width / 2, page.height / 2));
        strip->addChild(icon);
    }
    strip->setContentSize(Size(page.width * static_cast<float>(pictures.size()), page.height));
    m_pPictureView->setContainer(strip);
    scrollToCurrent();
}

// Jumps without animation. Page 1 lies at offset 0 and later pages at negative offsets: with a
// width of 300, page 3 lies at -600.
void ZRN_ItemLayerDetailMain::scrollToPage(int page)
{
    if (!m_pPictureView || !m_pNodeScrollSize || page < 1)
        return;
    const float width = m_pNodeScrollSize->getContentSize().width;
    // An animation still running on the strip would go on moving it after the new offset is set.
    if (Node* strip = m_pPictureView->getContainer())
        strip->stopAllActions();
    // While the flag is set scrollViewDidScroll returns at once, so an offset change made here
    // cannot start another page choice.
    m_bScrolling = true;
    m_pPictureView->setContentOffset(Vec2(-width * static_cast<float>(page - 1), 0), false);
    m_bScrolling = false;
    m_nCurrentPage = page;
}

void ZRN_ItemLayerDetailMain::scrollToCurrent()
{
    if (!m_pCurrentItem)
        return;
    // pageOf gives 0 for an item missing from the list; the maximum turns that into the first
    // page.
    scrollToPage(m_vItems.empty() ? 1 : std::max(1, pageOf(m_pCurrentItem)));
}

// The common end of every page change. A page that matches no worn piece is ignored, so an arrow
// click past either end does nothing.
void ZRN_ItemLayerDetailMain::showEquipData(int page)
{
    if (m_vItems.size() != kPositions)
        return;
    const int index = indexOfPage(page);
    if (index < 0)
        return;
    // Done before the comparison, so a short swipe that falls back to the same page still snaps
    // into place without rebuilding the blocks.
    scrollToPage(page);
    ZRN_ItemData* item = m_vItems[static_cast<size_t>(index)];
    if (item == m_pCurrentItem)
        return;
    m_pCurrentItem = item;
    m_nSlotIndex = index;
    updateArrows();
    onResetWnd();
}

void ZRN_ItemLayerDetailMain::onLeftEquipClick(Ref*)
{
    showEquipData(m_nCurrentPage - 1);
}

void ZRN_ItemLayerDetailMain::onRightEquipClick(Ref*)
{
    showEquipData(m_nCurrentPage + 1);
}

// Turns the strip's resting offset into the nearest page and shows it. The page is computed from
// the picture strip, whichever view reported the scroll.
void ZRN_ItemLayerDetailMain::scrollViewDidScroll(ScrollView* view)
{
    // While the touch is still moving nothing is settled, which lets the strip follow the finger.
    if (m_bScrolling || !view || view->isTouchMoved() || !m_pPictureView || !m_pNodeScrollSize)
        return;
    view->unscheduleAllCallbacks();
    const Node* strip = m_pPictureView->getContainer();
    if (!strip)
        return;
    const float x = m_pPictureView->getContentOffset().x;
    const float total = strip->getContentSize().width;
    const int pictures = static_cast<int>(strip->getChildrenCount());
    const int width = static_cast<int>(m_pNodeScrollSize->getContentSize().width);
    int page = 1;
    // A positive offset means that the strip was pulled beyond its first picture; one below -total
    // means that it went beyond its whole width.
    if (x > 0)
        page = 1;
    else if (x < -total)
        page = pictures;
    else if (width > 0)
    {
        // With a width of 300 an offset of -440 gives 440 / 300 + 1 = 2 and a remainder of 140, so
        // page 2. At -460 the remainder 160 exceeds 150 and the page becomes 3. Exactly half a
        // page stays on the lower one.
        const int d = -static_cast<int>(x);
        page = d / width + 1 + ((d % width) > width / 2 ? 1 : 0);
    }
    // A strip caught between pages past its last picture stays on the last one.
    page = std::max(1, std::min(page, pictures));
    m_nCurrentPage = page;
    showEquipData(page);
}

// Refreshes all that depends on the template, but neither the strip nor the arrows. An owned item
// decides the template; a window opened on a template keeps the one it was given.
void ZRN_ItemLayerDetailMain::onResetWnd()
{
    if (m_pCurrentItem)
        m_pCurrentTemplate = m_pCurrentItem->getItemTemplate();
    // rebuildStack uses the template without a test and relies on this return.
    if (!m_pCurrentTemplate)
        return;
    const uint8_t star = m_pCurrentTemplate->getItemStar();
    if (ZRN_ItemTemplateData::hasInstance() && m_pSprType)
    {
        const std::string icon = ZRN_ItemTemplateData::getInstance()->getItemTypeIcon(m_pCurrentTemplate->getType());
        // A type without an icon name leaves the sprite's present frame in place.
        if (!icon.empty())
            NSGameHelper::setSpriteFrameWithFrameCache(m_pSprType.get(), icon.c_str());
    }
    if (m_pLabelEquipType)
    {
        m_pLabelEquipType->setString(ZRN_IconDecorationData::getEquipTypeByStar(star));
        NSGameHelper::setLabelColor(m_pLabelEquipType.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, star);
    }
    if (m_pLabelTitle)
    {
        m_pLabelTitle->setString(m_pCurrentTemplate->getName());
        NSGameHelper::setLabelColor(m_pLabelTitle.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM, star);
    }
    rebuildStack();
}

// Creates the blocks anew from top to bottom, measures them, then stacks them in a fresh container
// that replaces the old one. It needs a current template.
void ZRN_ItemLayerDetailMain::rebuildStack()
{
    if (!m_pDetailView)
        return;
    LayerColor* stack = LayerColor::create(Color4B(128, 0, 0, 0));
    std::vector<ZRN_ResWindow*> blocks;
    if (ZRN_ItemNodeBasicDesc* basic = ZRN_ItemNodeBasicDesc::create())
    {
        basic->setOwner(this);
        basic->setCallback([this](Ref*) { openUpgrade(ZRN_EquipLayerUpdate::kPanelStrengthen); });
        if (m_pCurrentItem)
            basic->setItemData(m_pCurrentItem);
        else
            basic->setItemTemplate(m_pCurrentTemplate);
        blocks.push_back(basic);
    }
    // Refine properties belong to an owned piece, so a window on a mere template has no such
    // block.
    if (m_pCurrentItem)
        if (ZRN_ItemNodeBasicEnhance* refine = ZRN_ItemNodeBasicEnhance::create())
        {
            refine->setOwner(this);
            refine->setCallback([this](Ref*) { openUpgrade(ZRN_EquipLayerUpdate::kPanelRefine); });
            refine->setItemData(m_pCurrentItem);
            blocks.push_back(refine);
        }
    if (m_pCurrentTemplate->getSuitID() != 0)
        if (ZRN_ItemNodeDetailSuit* suit = ZRN_ItemNodeDetailSuit::create())
        {
            suit->setSuitID(m_pCurrentTemplate->getSuitID());
            // Without an owned piece the suit is listed but no activation is attempted.
            if (m_pCurrentItem)
                suit->try2ActivateSuitProperties(m_pCurrentItem);
            blocks.push_back(suit);
        }
    if (ZRN_ItemNodeDetailDesc* description = ZRN_ItemNodeDetailDesc::create())
    {
        description->setDescrible(m_pCurrentTemplate->getDesc());
        blocks.push_back(description);
    }
    // The total must be known before placing the blocks, as it sizes the container and sets the
    // starting offset.
    float height = 0;
    for (const ZRN_ResWindow* block : blocks)
        height += block->getContentSize().height;
    const float width = m_pNodeSize ? m_pNodeSize->getContentSize().width : m_pDetailView->getViewSize().width;
    stack->setContentSize(Size(width, height));
    // From the bottom up: the description last in the list lies lowest.
    float y = 0;
    // For blocks of height 200, 100 and 50 the last gets its centre at 25, the middle one at 100
    // and the first at 250, in a stack 350 high.
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
    {
        const Size size = (*block)->getContentSize();
        (*block)->ignoreAnchorPointForPosition(false);
        (*block)->setAnchorPoint(Vec2(0.5f, 0.5f));
        (*block)->setPosition(Vec2(size.width / 2, y + size.height / 2));
        y += size.height;
        stack->addChild(*block);
    }
    m_pDetailView->setContainer(stack);
    // Aligns the top of the stack with the top of the view. A view 300 high over a stack of 350
    // gives -50, and over a stack of 200 gives 100, which leaves the gap at the bottom.
    m_pDetailView->setContentOffset(Vec2(0, m_pDetailView->getViewSize().height - height), false);
}

// Hands over the whole six-slot list with the current index when there is one, so the upgrade
// window can page as well; otherwise just the single piece.
void ZRN_ItemLayerDetailMain::openUpgrade(int panel)
{
    ZRN_EquipLayerUpdate* window = ZRN_EquipLayerUpdate::create();
    if (!window)
        return;
    if (m_vItems.size() == kPositions)
    {
        window->setItemVector(m_vItems, m_nSlotIndex);
        // The callback captures this window as a raw pointer, so it may run only while the window
        // exists. An unchanged page needs no work.
        window->m_backCallBack = [this](int page) {
            if (page != m_nCurrentPage)
            {
                m_nCurrentPage = page;
                showEquipData(page);
            }
        };
    }
    else
        window->pushCard(m_pCurrentItem);
    window->switch2Panel(panel);
    pushWindow(window);
}

// Opens the exchange window only if some piece of the slot's type is worn by nobody, which a
// target partner ID of 0 marks. Otherwise the player just gets a message.
void ZRN_ItemLayerDetailMain::onEquipExchangeClicked(Ref*, ControlEvent)
{
    const uint8_t type = ZRN_ItemDataCenter::getTypeByEquipPos(static_cast<uint8_t>(m_nSlotIndex + 1));
    const RefArray* pieces =
        ZRN_ItemDataCenter::hasInstance() ? ZRN_ItemDataCenter::getInstance()->getEquipArrayByType(type) : nullptr;
    bool free = false;
    // Stops at the first free piece. A missing data centre leaves the array null, which ends in
    // the same message as having no free piece.
    for (size_t i = 0; pieces && i < pieces->count() && !free; ++i)
    {
        const auto* piece = dynamic_cast<const ZRN_ItemData*>(pieces->objectAtIndex(i));
        if (!piece)
            break;
        free = piece->getTargetPartnerID() == 0;
    }
    if (!free)
    {
        showMessage("暂无可更换装备");
        return;
    }
    ZRN_ItemLayerExchangeEquip* window = ZRN_ItemLayerExchangeEquip::create();
    if (!window)
        return;
    // The owner must be set first: setItemData refreshes at once and passes the owner on to the
    // list it builds.
    window->setOwner(this);
    window->setItemData(m_pCurrentItem);
    pushWindow(window);
}

// Only sends the request, with the position as index plus one. The window stays open until
// onMsgDeliver sees the reply.
void ZRN_ItemLayerDetailMain::onUnLoadClick(Ref*, ControlEvent)
{
    if (!m_pCurrentItem || !ZRN_ItemDataCenter::hasInstance())
        return;
    showLoading(kLoadingSeconds, nullptr);
    ZRN_ItemDataCenter::getInstance()->send_item_down_equip(m_pCurrentItem->getTargetPartnerID(),
                                                            static_cast<uint8_t>(m_nSlotIndex + 1));
}

void ZRN_ItemLayerDetailMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number != kUnloadReply)
        return;
    // Done before the result is read, so a refused or unreadable reply also ends the loading
    // display. In those cases the window stays open.
    removeLoading();
    uint8_t result = 0;
    if (body && body->readU8(result) && result == 1)
    {
        showMessage("卸载装备成功");
        popWindow();
    }
}

void ZRN_ItemLayerDetailMain::onCloseClicked(Ref*)
{
    popWindow();
}

// A node the layout does not supply leaves its member null, which the null tests in the other
// methods allow for.
bool ZRN_ItemLayerDetailMain::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelEquipType);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuLeft);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeScrollSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMaxSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprType);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeOperat);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    return false;
}

MenuHandler ZRN_ItemLayerDetailMain::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ItemLayerDetailMain, onCloseClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ItemLayerDetailMain, onLeftEquipClick);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ItemLayerDetailMain, onRightEquipClick);
    return nullptr;
}

ControlHandler ZRN_ItemLayerDetailMain::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ItemLayerDetailMain, onEquipExchangeClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ItemLayerDetailMain, onUnLoadClick);
    return nullptr;
}
