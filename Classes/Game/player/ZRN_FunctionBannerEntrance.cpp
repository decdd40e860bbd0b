/*
 * Shows one challenge as a picture button and turns a click into entry of its function. Once the
 * layout is loaded, onFinishedInitialize looks up the function's item row and onResetWnd derives
 * the pictures, the lock text and the red dot from it. A click takes one of three ways: the
 * tournament handles it itself, the arena waits for its list, and other functions are entered
 * through enterNextFrame. The arena way spans two calls, joined by m_bWaitingArenaList, which
 * onEnterClicked sets and onMsgDeliver clears.
 */
#include "player/ZRN_FunctionBannerEntrance.h"

#include <string>

#include "arena/ZRN_FunctionPvp.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "framework/windows/EffectOutline.h"
#include "framework/windows/EffectSprite.h"
#include "framework/windows/FilterSprite.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/functions/ZRN_EntranceGate.h"
#include "framework/functions/ZRN_Function.h"
#include "framework/functions/ZRN_FunctionItem.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"

namespace
{
constexpr float kPressedScale = 0.98f;
// The pressed picture: the frame with a cyan outline, or plain when the outline shader is
// missing.
engine::Sprite* outlinedCopy(engine::SpriteFrame* frame)
{
    EffectSprite* sprite = EffectSprite::create(frame);
    // The plain sprite also keeps the caller going, since onResetWnd uses the result without a
    // null check.
    if (!sprite)
        return engine::Sprite::createWithSpriteFrame(frame);
    // Without an outline the effect sprite is still returned, just with no effect set.
    if (EffectOutline* outline = EffectOutline::create())
    {
        outline->setOutline(0.3254902f, 1.0355556f, 1.0f, 0.0001f);
        sprite->setDefaultEffect(outline);
    }
    return sprite;
}
} // namespace

ZRN_FunctionBannerEntrance::ZRN_FunctionBannerEntrance() : m_pFunctionItem(nullptr), m_bWaitingArenaList(false)
{
    m_szResPath = "res/functions_node_banner_entrance.ccbi";
    setForceTutorial(false);
}

ZRN_FunctionBannerEntrance::~ZRN_FunctionBannerEntrance() = default;

ZRN_FunctionBannerEntrance* ZRN_FunctionBannerEntrance::create(ZRN_Function* function)
{
    auto* banner = new (std::nothrow) ZRN_FunctionBannerEntrance();
    // The function is set before initialisation because onFinishedInitialize reads it to find the
    // item row. A failed allocation passes null on to initialised.
    if (banner)
        banner->setFunctionInterface(function);
    return initialised(banner);
}

engine::Size ZRN_FunctionBannerEntrance::getNodeSize()
{
    return ZRN_EntranceGate::measuredBannerSize<ZRN_FunctionBannerEntrance>();
}

bool ZRN_FunctionBannerEntrance::setFunctionInterface(ZRN_Function* function)
{
    // On the first call, from create, m_pFunctionItem is still null, so the row lookup below is
    // skipped and left to onFinishedInitialize. The pictures change only at the next onResetWnd.
    ZRN_FunctionWindow::setFunctionInterface(function);
    // A banner reused for another function shows that function's row.
    if (m_pFunctionItem)
        m_pFunctionItem = ZRN_EntranceGate::functionItemOf(function);
    return function != nullptr;
}

bool ZRN_FunctionBannerEntrance::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    // The member names serve as the layout's node names, so the spelling m_pSpirteIcon has to
    // match the layout.
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeBanner);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuRoot);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuBanner);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeEnable);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelEnableLevel);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpirteIcon);
    return false;
}

engine::MenuHandler ZRN_FunctionBannerEntrance::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_FunctionBannerEntrance, onEnterClicked);
    return nullptr;
}

void ZRN_FunctionBannerEntrance::onFinishedInitialize()
{
    // Each banner registers for the list reply, whichever function it shows; the waiting flag
    // later tells whether the reply concerns it.
    msgRegister(ZRN_FunctionPvp::kPvpListReply);
    NSGameHelper::setLabelOutLineColor(m_pLabelEnableLevel.get(), 0, 2);
    if (m_pSpirteIcon)
        m_pSpirteIcon->setLocalZOrder(1);
    if (m_pMenuBanner)
        m_pMenuBanner->setActivationStyle(0);
    // The row must be known before onResetWnd, which draws no picture without it.
    m_pFunctionItem = ZRN_EntranceGate::functionItemOf(m_pTargetFunction);
    onResetWnd();
}

void ZRN_FunctionBannerEntrance::onResetWnd()
{
    if (!m_pTargetFunction)
        return;
    // The red dot is set before the row is checked, so it stays current even for a function that
    // has no row.
    if (m_pSpirteIcon)
        m_pSpirteIcon->setVisible(m_pTargetFunction->activated());
    if (!m_pFunctionItem || !m_pMenuBanner)
        return;
    if (engine::SpriteFrame* frame =
            NSGameHelper::createSpriteFrameWithFrameCache(m_pFunctionItem->getEnableFile().c_str()))
    {
        FilterSprite* grey = FilterSprite::createWithSpriteFrame(frame);
        grey->setGray(true);
        m_pMenuBanner->setDisabledImage(grey);
        m_pMenuBanner->setNormalSpriteFrame(frame);
        engine::Sprite* pressedCopy = outlinedCopy(frame);
        // The shrunken picture sits centred in a node of the full size, so the item keeps its size
        // while pressed. A 200 x 100 picture is drawn at 196 x 98 with its centre at (100, 50),
        // leaving 2 units free at the left and right and 1 above and below.
        engine::Node* pressed = engine::Node::create();
        const engine::Size& size = pressedCopy->getContentSize();
        pressed->setContentSize(size);
        pressedCopy->setScale(kPressedScale);
        pressedCopy->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        pressed->addChild(pressedCopy);
        m_pMenuBanner->setSelectedImage(pressed);
    }
    const bool open = ZRN_EntranceGate::isOpen(m_pFunctionItem);
    if (m_pNodeEnable)
        m_pNodeEnable->setVisible(!open);
    if (!open)
    {
        // A needed level of 30 gives "30级开启". Once the function is open the old text stays in the
        // label, hidden along with m_pNodeEnable.
        if (m_pLabelEnableLevel)
            m_pLabelEnableLevel->setString(std::to_string(m_pFunctionItem->getNeedLevel()) + "级开启");
    }
    // A disabled item shows the grey copy and takes no clicks, so a closed function can't be
    // entered from here.
    m_pMenuBanner->setEnabled(open);
}

void ZRN_FunctionBannerEntrance::onEnterClicked(engine::Ref*)
{
    // The callback runs first and even when no function is set, so the owner hears of each click.
    if (m_clickCallback)
        m_clickCallback(this);
    if (!m_pTargetFunction)
        return;
    // The tournament asks for its state first; the reply opens its sign-up or its bracket.
    if (auto* race = dynamic_cast<ZRN_PerfectRaceInterface*>(m_pTargetFunction))
    {
        race->onEntryClicked(this);
        return;
    }
    if (m_pTargetFunction->getFunctionType() != kArenaType)
    {
        enterNextFrame();
        return;
    }
    // The arena controller is fetched only to make sure it is registered; without it no request
    // goes out and no overlay appears.
    auto* arena = dynamic_cast<ZRN_FunctionPvp*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionPvp::kFunctionType));
    if (!arena)
        return;
    // Set before the request is sent, so that the reply finds the banner waiting.
    m_bWaitingArenaList = true;
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    ZRN_FunctionPvp::SendPvpList();
}

void ZRN_FunctionBannerEntrance::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    // Only the list this banner asked for leads into the arena.
    if (number != ZRN_FunctionPvp::kPvpListReply || !m_bWaitingArenaList)
        return;
    // Cleared before entering, so a later list reply that this banner didn't ask for is ignored.
    m_bWaitingArenaList = false;
    ZRN_ResWindow::removeLoading();
    enterNextFrame();
}

void ZRN_FunctionBannerEntrance::enterNextFrame()
{
    // Needs m_pTargetFunction to be set. The type is copied now, so a change of function before
    // the next frame doesn't alter what is entered. The delay lets the click or message handler
    // return before the current window is replaced.
    const int type = m_pTargetFunction->getFunctionType();
    // On the banner's own schedule: it ends with the banner.
    scheduleOnce(
        [this, type](float) { ZRN_FunctionManager::getInstance()->enterFunction(type, this, nullptr, nullptr, true); },
        0.f, "enterFunction");
}
