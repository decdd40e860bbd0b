/*
 * Shows a drawn card and reports once when its flip timeline has ended. onFinishedInitialize hooks
 * onFlipEnded to the timeline, and onFlipEnded unhooks itself, marks the card flipped and calls
 * the owner's callback. The owner fills in picture, name and colour through the setters.
 */
#include "shops/ZRN_ToyReward10_1.h"

#include "framework/windows/NSGameHelper.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

using namespace engine;

ZRN_ToyReward10_1::ZRN_ToyReward10_1()
    : m_bFlipped(false)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_ToyReward10_1::~ZRN_ToyReward10_1()
{
    // The hook captures a bare this, so it must not stay behind in an animation manager that
    // outlives the node.
    if (AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
}

bool ZRN_ToyReward10_1::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeReward1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRewardCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeName);
    return false;
}

void ZRN_ToyReward10_1::onFinishedInitialize()
{
    if (m_pLabelName)
        m_pLabelName->enableOutline(Color4B::BLACK, 2);
    if (AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback([this] { onFlipEnded(); });
    onResetWnd();
}

void ZRN_ToyReward10_1::onFlipEnded()
{
    // Unhooked first, so a timeline played later on this node does not report a second time.
    if (AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
    // Set ahead of the callback, which can therefore already rely on isFlipped.
    m_bFlipped = true;
    // The callback may take the card away: keep it while it runs.
    RefPtr<ZRN_ToyReward10_1> keep(this);
    // Called through a copy, so the callback may set another one through animationCallBack without
    // destroying the function being run.
    const AnimationCallback callback = m_animationCallback;
    if (callback)
        callback(this);
}

void ZRN_ToyReward10_1::setSpriteFile(const std::string& file)
{
    // Without the bound sprite the file name is dropped, not kept for later, so the layout must be
    // loaded before this call. The text and font setters behave alike.
    if (m_pRewardCard)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pRewardCard.get(), file.c_str());
}

void ZRN_ToyReward10_1::setLabelString(const std::string& text)
{
    if (m_pLabelName)
        m_pLabelName->setString(text);
}

void ZRN_ToyReward10_1::setFontSize(float size)
{
    if (m_pLabelName)
        m_pLabelName->setSystemFontSize(size);
}

void ZRN_ToyReward10_1::setStar(uint8_t star)
{
    NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, star);
}

void ZRN_ToyReward10_1::setPartnerType(const std::string&) {}

void ZRN_ToyReward10_1::showReward(bool show)
{
    if (m_pRewardCard)
        m_pRewardCard->setVisible(show);
    if (m_pNodeName)
        m_pNodeName->setVisible(show);
}
