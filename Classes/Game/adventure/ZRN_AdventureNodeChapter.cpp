/*
 * Shows one chapter as three stacked pictures made from the same sprite frame, with the enabled
 * and highlighted flags picking the one that is visible. A new chapter marks the window dirty, and
 * onResetWnd then builds or re-frames the pictures and moves the marks to the places the chapter
 * gives. The setters for the marks and clouds act on the layout nodes directly, without a reset. A
 * touch hands the chapter to the stored callback.
 */
#include "adventure/ZRN_AdventureNodeChapter.h"

#include <cstring>

#include "actions/CallFunc.h"
#include "adventure/ZRN_AdventureNodeCloud.h"
#include "base/Random.h"
#include "framework/windows/EffectOutline.h"
#include "framework/windows/EffectSprite.h"
#include "framework/windows/FilterSprite.h"
#include "player/ZRN_ClickSound.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

namespace
{
engine::Size s_nodeSize(-1.f, -1.f);
}

ZRN_AdventureNodeChapter::ZRN_AdventureNodeChapter()
{
    m_szResPath = kLayout;
    m_bForceTutorial = false;
}

ZRN_AdventureNodeChapter* ZRN_AdventureNodeChapter::create()
{
    return initialised(new ZRN_AdventureNodeChapter());
}

engine::Size ZRN_AdventureNodeChapter::getNodeSize()
{
    // A negative width means not measured yet. If the node or its size holder is missing, the size
    // stays at -1 by -1 and the next call tries again.
    if (s_nodeSize.width < 0)
    {
        engine::RefPtr<ZRN_AdventureNodeChapter> node(create());
        if (node && node->m_pNodeSize)
            s_nodeSize = node->m_pNodeSize->getContentSize();
    }
    return s_nodeSize;
}

bool ZRN_AdventureNodeChapter::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeActivate);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeReward);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodePass);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeCloud);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeChapter);
    return false;
}

void ZRN_AdventureNodeChapter::onFinishedInitialize()
{
    if (m_pNodeCloud)
    {
        // The remainder is 0 or 1, so a chapter gets one or two clouds: a draw of 6 gives one, 7
        // gives two.
        const int clouds = 1 + static_cast<int>(engine::Random::shared().nextU32() % 2);
        for (int i = 0; i < clouds; ++i)
            if (ZRN_AdventureNodeCloud* cloud = ZRN_AdventureNodeCloud::create())
                m_pNodeCloud->addChild(cloud);
    }
    if (m_pNodeChapter)
        m_pNodeChapter->removeAllChildren();
}

void ZRN_AdventureNodeChapter::setChapterData(const std::shared_ptr<ZRN_ChapterXmlData>& chapter)
{
    // Compares pointers, so a chapter object altered in place does not cause a refresh.
    if (chapter == m_pChapter)
        return;
    m_pChapter = chapter;
    dirtyWindow();
}

void ZRN_AdventureNodeChapter::onResetWnd()
{
    if (!m_pChapter)
        return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(m_pChapter->getIcon()))
    {
        // The pictures are built from the first frame found; later resets only swap their frames
        // below.
        if (!m_pSprite && m_pNodeChapter)
        {
            m_pSprite = engine::Sprite::createWithSpriteFrame(frame);
            m_pOutlined = EffectSprite::create(frame);
            m_pGrey = FilterSprite::createWithSpriteFrame(frame);
            if (m_pOutlined)
            {
                if (EffectOutline* outline = EffectOutline::create())
                {
                    outline->setOutline(0.3254902f, 1.0355556f, 1.0f, 0.0f);
                    m_pOutlined->setDefaultEffect(outline);
                }
                m_pOutlined->setScale(0.95f);
                m_pNodeChapter->addChild(m_pOutlined.get());
            }
            if (m_pGrey)
            {
                m_pGrey->setGray(true);
                m_pNodeChapter->addChild(m_pGrey.get());
            }
            if (m_pSprite)
                m_pNodeChapter->addChild(m_pSprite.get());
        }
        // The casts give the list one element type; a picture that could not be made is null and
        // skipped.
        for (engine::Sprite* sprite : {m_pSprite.get(), static_cast<engine::Sprite*>(m_pOutlined.get()),
                                       static_cast<engine::Sprite*>(m_pGrey.get())})
            if (sprite)
                sprite->setSpriteFrame(frame);
        // Brings the pictures into line with flags that were set before they existed.
        updateStatus();
    }
    if (m_pNodeReward)
        m_pNodeReward->setPosition(m_pChapter->getDotPos());
    if (m_pNodeActivate)
        m_pNodeActivate->setPosition(m_pChapter->getActPos());
    if (m_pNodePass)
        m_pNodePass->setPosition(m_pChapter->getPassPos());
}

// A disabled chapter stays grey even while highlighted; the highlight shows only once it is
// enabled.
void ZRN_AdventureNodeChapter::updateStatus()
{
    if (m_pSprite)
        m_pSprite->setVisible(m_bEnabled && !m_bHighlighted);
    if (m_pOutlined)
        m_pOutlined->setVisible(m_bEnabled && m_bHighlighted);
    if (m_pGrey)
        m_pGrey->setVisible(!m_bEnabled);
}

void ZRN_AdventureNodeChapter::enableChapter(bool enabled)
{
    // Without a chapter the flag keeps its value, so setChapterData has to come first; the clouds
    // follow the argument either way.
    if (m_pChapter)
    {
        m_bEnabled = enabled;
        updateStatus();
    }
    if (m_pNodeCloud)
        m_pNodeCloud->setVisible(enabled);
}

void ZRN_AdventureNodeChapter::setPassed(bool passed)
{
    if (m_pNodePass)
        m_pNodePass->setVisible(passed);
}

void ZRN_AdventureNodeChapter::enableReward(bool reward)
{
    if (m_pNodeReward)
        m_pNodeReward->setVisible(reward);
}

void ZRN_AdventureNodeChapter::active(bool current)
{
    if (!m_pNodeActivate)
        return;
    // Clearing first keeps repeated calls from stacking effects.
    m_pNodeActivate->removeAllChildren();
    if (current)
        if (engine::Node* effect = loadSingleCcb(kCurrentEffect, nullptr))
            m_pNodeActivate->addChild(effect);
}

void ZRN_AdventureNodeChapter::onHighLight()
{
    m_bHighlighted = true;
    updateStatus();
}

void ZRN_AdventureNodeChapter::onUnHightLight()
{
    m_bHighlighted = false;
    updateStatus();
}

void ZRN_AdventureNodeChapter::onTouched()
{
    playClickSound(-1);
    // The chapter is read when the action runs, so one set in the meantime is the one passed on.
    runAction(engine::CallFunc::create([this] {
        if (m_clickCallback)
            m_clickCallback(m_pChapter);
    }));
}
