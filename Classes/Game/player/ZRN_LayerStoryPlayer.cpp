/*
 * Steps through a list of story lines, typing each one out while its head and voice are presented.
 * setData starts the first line, a per-frame tick reveals the text, and a tap either finishes the
 * reveal or asks setNextDialogue for the next line. Running out of lines and the skip button both
 * end in over(), which closes the window once. The tick and the tap share two counters,
 * m_nTypedPos and m_nShown, and these decide whether a line is still being typed.
 */
#include "player/ZRN_LayerStoryPlayer.h"

#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SynopsisConfig.h"
#include "player/ZRN_SystemAudio.h"

#include "actions/CallFunc.h"
#include "base/Utf.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "sprites/Sprite.h"
#include "ui/ClippingNode.h"
#include "ui/DrawNode.h"
#include "ui/Label.h"

namespace
{
constexpr const char* kTypingKey = "tickShowText";
// The id is kept in 64 bits, so -1 cannot equal any 32-bit sound id.
constexpr int64_t kNoVoice = -1;
} // namespace

ZRN_LayerStoryPlayer* ZRN_LayerStoryPlayer::create()
{
    return initialised(new ZRN_LayerStoryPlayer());
}

ZRN_LayerStoryPlayer::ZRN_LayerStoryPlayer()
    : m_nNextLine(0)
    , m_nTypedPos(0)
    , m_nShown(0)
    , m_nVoice(kNoVoice)
    , m_bOver(false)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_LayerStoryPlayer::~ZRN_LayerStoryPlayer() = default;

// The layout's names left, right and text differ from their members' names, so they are compared
// by hand.
bool ZRN_LayerStoryPlayer::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    if (std::strcmp(memberName, "left") == 0)
        return assignMember(m_pLeft, node, memberName, __FILE__, __func__, __LINE__);
    if (std::strcmp(memberName, "right") == 0)
        return assignMember(m_pRight, node, memberName, __FILE__, __func__, __LINE__);
    if (std::strcmp(memberName, "text") == 0)
        return assignMember(m_pText, node, memberName, __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeBackground);
    return false;
}

engine::MenuHandler ZRN_LayerStoryPlayer::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerStoryPlayer, onNextStepClicked);
    return nullptr;
}

engine::ControlHandler ZRN_LayerStoryPlayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerStoryPlayer, onPlotOverClicked);
    return nullptr;
}

// An empty list goes straight to over(), since 0 >= 0 already counts as the end.
void ZRN_LayerStoryPlayer::setData(const engine::RefVector<ZRN_Plot>& plots)
{
    m_vPlots = plots;
    m_nNextLine = 0;
    setNextDialogue();
}

void ZRN_LayerStoryPlayer::setNextDialogue()
{
    if (m_nNextLine >= static_cast<int>(m_vPlots.size()))
    {
        over();
        return;
    }
    const ZRN_Plot* plot = m_vPlots.at(static_cast<size_t>(m_nNextLine++));
    // The old tick must go first: an empty line schedules none of its own, and the previous one
    // would run on.
    unschedule(kTypingKey);
    m_strText = lineText(plot);
    // Stays 0 during normal typing and jumps to the byte length when a tap completes the line;
    // m_nShown does the counting.
    m_nTypedPos = 0;
    m_wText.clear();
    engine::Utf::utf8ToUtf16(m_strText, m_wText);
    m_nShown = 0;
    if (m_pText)
        m_pText->setString("");
    showHead(plot);
    playVoice(plot);
    if (m_nTypedPos < m_strText.size())
        schedule([this](float dt) { tickShowText(dt); }, kTypingKey);
}

// The name goes in before the cut, so its bytes count towards kMaxLineBytes. Position and length
// are both in bytes, as std::string measures them.
std::string ZRN_LayerStoryPlayer::lineText(const ZRN_Plot* plot)
{
    std::string text = plot->getText();
    const size_t word = text.find(kPlayerWord);
    if (word != std::string::npos)
        text.replace(word, std::strlen(kPlayerWord), ZRN_RoleData::getInstance()->getRoleName());
    return engine::Utf::truncateUtf8(text, kMaxLineBytes);
}

void ZRN_LayerStoryPlayer::showHead(const ZRN_Plot* plot)
{
    std::string picture = plot->getHeadIcon();
    // A line without a picture is spoken by the player: the head is chosen by the role's sex.
    if (picture.empty())
    {
        const ZRN_SynopsisConfig* table = ZRN_Singleton<ZRN_SynopsisConfig>::getInstance();
        picture = ZRN_RoleData::getInstance()->getIsMale() ? table->getMale() : table->getFaMale();
    }
    engine::Sprite* head = engine::Sprite::create();
    NSGameHelper::setSpriteFrameWithPvrFile(head, picture.c_str());
    // Both sides are emptied, or a speaker on the left would stay visible when the next one
    // appears on the right.
    for (engine::Node* holder : {m_pLeft.get(), m_pRight.get()})
        if (holder)
            holder->removeAllChildren();
    // Any other position shows no head at all.
    engine::Node* holder = plot->getHeadPos() == ZRN_Plot::kHeadLeft    ? m_pLeft.get()
                           : plot->getHeadPos() == ZRN_Plot::kHeadRight ? m_pRight.get()
                                                                        : nullptr;
    if (holder)
        holder->addChild(head);
}

void ZRN_LayerStoryPlayer::playVoice(const ZRN_Plot* plot)
{
    ZRN_SystemAudio* audio = ZRN_Singleton<ZRN_SystemAudio>::getInstance();
    // The previous line's voice is cut off even when the new line has none, so two voices never
    // overlap.
    if (m_nVoice != kNoVoice)
        audio->stopSound(static_cast<uint32_t>(m_nVoice));
    if (!plot->getSound().empty())
        m_nVoice = audio->playSoundEx(plot->getSound().c_str(), false);
}

// A character outside the basic plane takes two UTF-16 units. For "A" plus an emoji, three units,
// a count of 2 would end on the first half of the pair, so it drops to 1 and gives "A"; a count of
// 3 gives both.
std::string ZRN_LayerStoryPlayer::leadingText(size_t count) const
{
    count = std::min(count, m_wText.size());
    // Never split a surrogate pair.
    if (count > 0 && count < m_wText.size() && m_wText[count - 1] >= 0xD800 && m_wText[count - 1] < 0xDC00)
        --count;
    std::string text;
    engine::Utf::utf16ToUtf8(m_wText.substr(0, count), text);
    return text;
}

bool ZRN_LayerStoryPlayer::isTyping() const
{
    return m_nTypedPos < m_strText.size() && m_nShown < m_wText.size();
}

// The text is set before the counter rises, and the test uses <= so that the full line is drawn
// too. For three characters the ticks draw 0, 1, 2 and 3 of them, m_nShown ends at 4, and the
// fifth tick unschedules itself.
void ZRN_LayerStoryPlayer::tickShowText(float)
{
    if (m_nTypedPos < m_strText.size() && m_nShown <= m_wText.size())
    {
        if (m_pText)
            m_pText->setString(leadingText(m_nShown));
        ++m_nShown;
        return;
    }
    unschedule(kTypingKey);
}

void ZRN_LayerStoryPlayer::onNextStepClicked(engine::Ref*)
{
    if (!isTyping())
    {
        setNextDialogue();
        return;
    }
    // Both counters go to their ends, so isTyping() turns false and the next tap moves on.
    m_nTypedPos = m_strText.size();
    m_nShown = m_wText.size();
    if (m_pText)
        m_pText->setString(m_strText);
    unschedule(kTypingKey);
}

void ZRN_LayerStoryPlayer::onPlotOverClicked(engine::Ref*, engine::ControlEvent)
{
    over();
}

void ZRN_LayerStoryPlayer::over()
{
    // The window lives on until its action runs, and a further tap or skip may arrive by then; the
    // flag keeps the removal and the callback to a single run.
    if (m_bOver)
        return;
    m_bOver = true;
    unschedule(kTypingKey);
    // On the next frame, from the window itself, so it cannot outlive the call.
    runAction(engine::CallFunc::create([this] {
        // Removal from the parent may drop the last reference, so this one keeps the window alive
        // for the callback, which receives it as its argument.
        retain();
        removeFromParent();
        if (m_fnCallback)
        {
            // A copy is called, so the callback may replace m_fnCallback through setTarget without
            // destroying the function that is running.
            const std::function<void(engine::Ref*)> callback = m_fnCallback;
            callback(this);
        }
        // This may destroy the window; no member may be touched after it.
        release();
    }));
}

// Builds a dark layer clipped by an inverted stencil: it is drawn everywhere except where the
// rectangle lies. The place is computed once, so the opening does not follow a node that moves
// later.
void ZRN_LayerStoryPlayer::bindTutorial(engine::Node* node)
{
    if (!node)
        return;
    const engine::Size size = node->getContentSize();
    engine::DrawNode* hole = engine::DrawNode::create();
    hole->drawSolidRect(engine::Vec2(0.f, 0.f), engine::Vec2(size.width, size.height),
                        engine::Color4F(0.f, 0.f, 0.f, 1.f));
    engine::Node* stencil = engine::Node::create();
    stencil->addChild(hole);
    engine::ClippingNode* clipping = engine::ClippingNode::create(stencil);
    clipping->setInverted(true);
    clipping->setAlphaThreshold(1.f);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    clipping->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 120), win.width, win.height));
    addChild(clipping, -1);
    // A node's position is in its parent's space, so it goes through world space into this
    // window's. Without a parent it is taken as a world position.
    engine::Vec2 world = node->getPosition();
    if (node->getParent())
        world = node->getParent()->convertToWorldSpace(world);
    const engine::Vec2 centre = convertToNodeSpace(world);
    // The rectangle is drawn from its lower left corner, hence the half size: a centre of (200,
    // 100) and a size of 80 by 40 put it at (160, 80). This fits a node anchored at its centre.
    stencil->setPosition(engine::Vec2(centre.x - size.width / 2, centre.y - size.height / 2));
    if (m_pNodeBackground)
        m_pNodeBackground->setVisible(false);
}
