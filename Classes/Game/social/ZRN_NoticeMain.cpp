/*
 * Shows the notice store's text in a scroll view built over the layout's container node.
 * onFinishedInitialize creates the scroll view and then calls onResetWnd, which builds a new text
 * element from the store, so a later reset picks up changed text. The button closes the window and
 * hands control to the tutorial.
 */
#include "social/ZRN_NoticeMain.h"

#include "framework/windows/ZRN_RichText.h"
#include "framework/windows/ZRN_ScrollContent.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Director.h"
#include "social/ZRN_NoticeData.h"
#include "sprites/NineSliceSprite.h"
#include "ui/ScrollView.h"

ZRN_NoticeMain* ZRN_NoticeMain::create()
{
    return initialised(new (std::nothrow) ZRN_NoticeMain());
}

ZRN_NoticeMain::ZRN_NoticeMain()
{
    m_szResPath = "res/notice_layer_01.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_NoticeMain::~ZRN_NoticeMain() = default;

void ZRN_NoticeMain::onFinishedInitialize()
{
    m_pScrollView = ZRN_ScrollContent::attachTo(m_pNodeContainel.get());
    onResetWnd();
}

void ZRN_NoticeMain::onResetWnd()
{
    // The scroll view is created in onFinishedInitialize, so a reset that comes earlier has
    // nothing to fill.
    if (!m_pScrollView)
        return;
    ZRN_RichText* text = ZRN_RichText::create();
    text->setFontSize(kFontSize);
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(m_pNodeContainel->getContentSize());
    text->setRichText(ZRN_NoticeData::getInstance()->getNotice());
    // The offset is view height minus real text height: a 300 high view with 500 high text gives
    // -200, with 120 high text 180.
    m_pScrollView->setContainer(text);
    // From the top of the text, however long it is.
    m_pScrollView->setContentOffset(
        engine::Vec2(0.f, m_pScrollView->getViewSize().height - text->getRealSize().height), false);
}

bool ZRN_NoticeMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pScaleSpriteFrame);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainel);
    return false;
}

engine::ControlHandler ZRN_NoticeMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NoticeMain, onNextClicked);
    return nullptr;
}

void ZRN_NoticeMain::onNextClicked(engine::Ref*, engine::ControlEvent)
{
    // The tutorial is called only if it already exists, so closing the notice does not create it;
    // the running scene is looked up when the callback runs.
    callThenClose(std::function<void()>([] {
        if (ZRN_Singleton<ZRN_TutorialSystem>::hasInstance())
            ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onFirstEnterGameScene(
                engine::Director::getInstance()->getRunningScene());
    }));
}
