/*
 * Turns six figures on an ellipse with a drag and, on release, rolls the nearest one to the front.
 * setFunctionInterface has to come before init, because initTeamPos reads the formation's slots
 * while it lays out the figures. The end of a drag stores a signed target and schedules update,
 * which turns the ring step by step while new touches are refused. Each turn re-sorts m_vDepth, so
 * its last entry is the front figure. A selected figure leads through onSelect to the partner
 * picker, and the server's reply then fills an empty figure.
 */
#include "partners/ZRN_LayerTeamRound.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "events/Touch.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "partners/ZRN_FormationConfigure.h"
#include "partners/ZRN_FormationNodeShow.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_TeamPartner.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"

namespace
{
constexpr float kFront = static_cast<float>(3 * M_PI / 2);
// The angles lie π/3 apart, with the first figure in front. Values above 2π only add whole turns:
// 19π/6 is 570 degrees, so that figure stands at 210, next to the front at 270.
const float kInitialAngles[ZRN_LayerTeamRound::kFigures] = {
    kFront,
    static_cast<float>(19 * M_PI / 6),
    static_cast<float>(17 * M_PI / 6),
    static_cast<float>(5 * M_PI / 2),
    static_cast<float>(13 * M_PI / 6),
    static_cast<float>(11 * M_PI / 6),
};
} // namespace

ZRN_LayerTeamRound::ZRN_LayerTeamRound()
    : m_fSpeed(0), m_fTarget(0), m_fProgress(0), m_bSnapping(false), m_nSelectTag(-1), m_nTargetPos(0),
      m_pFormation(nullptr), m_nLastSpoken(0)
{
    msgRegister(ZRN_FunctionFormation::kStandUpReply);
}

ZRN_LayerTeamRound::~ZRN_LayerTeamRound() = default;

// Returns false for a function of another class; m_pFormation is then null and the figures are
// laid out without partners.
bool ZRN_LayerTeamRound::setFunctionInterface(ZRN_Function* function)
{
    ZRN_FunctionWindow::setFunctionInterface(function);
    m_pFormation = dynamic_cast<ZRN_FunctionFormation*>(function);
    return m_pFormation != nullptr;
}

bool ZRN_LayerTeamRound::init()
{
    if (!ZRN_Window::init())
        return false;
    const float width = engine::Director::getInstance()->getWinSize().width;
    m_pTouchArea = engine::LayerColor::create(engine::Color4B(125, 0, 0, 0), width, kBandHeight);
    addChild(m_pTouchArea.get());
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    initTeamPos();
    return true;
}

// Rebuilds the ring from the formation's current slots. New figures are centred on the layer, so
// setCenter has to follow a rebuild when another centre is wanted.
void ZRN_LayerTeamRound::initTeamPos()
{
    // The vector still holds its own references here, so the figures stay alive until it is
    // cleared below.
    for (ZRN_FormationNodeShow* figure : m_vFigures)
        figure->removeFromParent();
    m_pTouchArea->removeAllChildren();
    m_vFigures.clear();
    m_vDepth.clear();
    const engine::Size size = getContentSize();
    const int limit = ZRN_FormationConfigure::getInstance()->getLimitPartner();
    for (int i = 0; i < kFigures; ++i)
    {
        ZRN_FormationNodeShow* figure = ZRN_FormationNodeShow::create();
        if (!figure)
            return;
        figure->setFocus(kRadiusX, kRadiusY);
        figure->changeCenter(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        figure->setSelectCallBack([this](int tag) { onSelect(tag); });
        figure->directAngle(kInitialAngles[i]);
        figure->setTag(i + 1);
        m_vFigures.pushBack(figure);
        m_vDepth.pushBack(figure);
        addChild(figure);
    }
    // Partners are packed without gaps: with stand indexes 1, 3 and 4 taken, they go to entries 0,
    // 1 and 2 of m_vFigures.
    int filled = 0;
    for (uint8_t index = 1; index <= kFigures && m_pFormation; ++index)
        if (ZRN_TeamPartner* slot = m_pFormation->getTeamMemberByStandIndex(index))
            m_vFigures.at(filled++)->setData(slot->getPartnerData());
    // With 2 partners and a limit of 4, entries 2 and 3 are left open and entries 4 and 5 are
    // locked.
    for (int i = filled; i < kFigures; ++i)
        m_vFigures.at(i)->setLock(i >= limit);
    updateZoder();
}

// The sine is -1 in front and 1 at the back, giving 0.5 + 0.2 = 0.7 and 0.5 - 0.1 = 0.4. Both
// branches give 0.5 at the sides, so the scale does not jump there.
float ZRN_LayerTeamRound::scaleAt(float angle)
{
    const double s = std::sin(static_cast<double>(angle));
    return static_cast<float>(s < 0 ? 0.5 - s * 0.2 : 0.5 - s * 0.1);
}

void ZRN_LayerTeamRound::updateZoder()
{
    // Higher figures come first and so get the lower z-order. The stable sort keeps figures of
    // equal height in their former order, so they do not swap at random. Only m_vDepth is sorted;
    // m_vFigures keeps the order of the tags.
    std::stable_sort(m_vDepth.begin(), m_vDepth.end(), [](ZRN_FormationNodeShow* a, ZRN_FormationNodeShow* b) {
        return a->getPositionY() > b->getPositionY();
    });
    for (size_t j = 0; j < m_vDepth.size(); ++j)
    {
        ZRN_FormationNodeShow* figure = m_vDepth.at(j);
        figure->setLocalZOrder(static_cast<int>(j));
        if (engine::Node* root = figure->getRootNode())
            root->setScale(scaleAt(figure->getAngle()));
    }
}

void ZRN_LayerTeamRound::setCenter(const engine::Vec2& center)
{
    for (ZRN_FormationNodeShow* figure : m_vFigures)
        figure->changeCenter(center);
    // The band begins 220 points below the centre and, being 400 high, ends 180 above it: a centre
    // at y 480 gives 260 to 660.
    m_pTouchArea->setPositionY(center.y - 100 - 120);
    m_center = center;
    updateZoder();
}

// Tags start at 1, so tag 1 is entry 0.
ZRN_FormationNodeShow* ZRN_LayerTeamRound::getFigure(int tag) const
{
    return tag >= 1 && tag <= static_cast<int>(m_vFigures.size()) ? m_vFigures.at(static_cast<size_t>(tag - 1)) : nullptr;
}

void ZRN_LayerTeamRound::turn(float delta)
{
    for (ZRN_FormationNodeShow* figure : m_vFigures)
        figure->rota(delta);
    updateZoder();
}

bool ZRN_LayerTeamRound::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    const engine::Vec2 origin = m_pTouchArea->getPosition();
    const engine::Size size = m_pTouchArea->getContentSize();
    const engine::Vec2 point = touch->getLocation();
    const bool inside = point.x >= origin.x && point.x <= origin.x + size.width && point.y >= origin.y &&
                        point.y <= origin.y + size.height;
    // A touch during the snap is refused, as a drag would change the angles from which the target
    // was measured. Refused touches bring no moved or ended call.
    return inside && !m_bSnapping;
}

void ZRN_LayerTeamRound::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    // The drag factor gives 0.5 rad for a move of 50 points.
    turn(touch->getDelta().x * kDragFactor);
}

// Looks for the figure with the smallest offset from the front, whichever side it is on. This also
// runs after a touch that never moved, and update then does the finishing.
void ZRN_LayerTeamRound::onTouchEnded(engine::Touch*, engine::Event*)
{
    float offset = 100;
    for (ZRN_FormationNodeShow* figure : m_vFigures)
    {
        const float o = figure->getAngelOffset(kFront);
        if (std::fabs(offset) > std::fabs(o))
            offset = o;
    }
    // The speed takes the sign of the target, so that the steps in update run towards it.
    m_fSpeed = offset < 0 ? -kSnapSpeed : kSnapSpeed;
    m_fTarget = offset;
    m_fProgress = 0;
    m_bSnapping = true;
    scheduleUpdate();
}

void ZRN_LayerTeamRound::update(float dt)
{
    if (!m_bSnapping)
        return;
    const float step = dt * m_fSpeed;
    const float remaining = m_fTarget - m_fProgress;
    float delta = step;
    // The last step is cut to what remains, so the figure stops exactly in front. With a target of
    // 0.3 and steps of 0.125, the turns are 0.125, 0.125 and 0.05.
    if (std::fabs(step) > std::fabs(remaining))
    {
        m_bSnapping = false;
        delta = remaining;
    }
    else
        m_fProgress += step;
    turn(delta);
    if (m_bSnapping || m_vDepth.empty())
        return;
    unscheduleUpdate();
    // turn has just sorted the depth list, so its last entry is the figure that arrived in front.
    ZRN_FormationNodeShow* front = m_vDepth.back();
    // A figure of the same type id as the last speaker stays silent, for instance when a short
    // drag falls back to it.
    if (front->getTypeId() != m_nLastSpoken)
    {
        front->speak();
        m_nLastSpoken = front->getTypeId();
    }
}

void ZRN_LayerTeamRound::onSelect(int tag)
{
    if (tag < 0 || !m_pFormation)
        return;
    uint8_t position = m_pFormation->getUpablePos();
    // Position 0 means there is no place to fill, so no picker is opened.
    if (position == 0)
        return;
    m_nSelectTag = tag;
    if (ZRN_Window* picker = m_pFormation->createSelectPartnerWindow(&position))
    {
        // Read after the call, since the picker is created with the address of position and may
        // change it. The reply handler finds the slot by this value.
        m_nTargetPos = position;
        pushDetailWindow(picker);
    }
}

void ZRN_LayerTeamRound::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    // The number is tested first, so the body of another message is not read here.
    if (number != ZRN_FunctionFormation::kStandUpReply || !body || !body->readU8(result))
        return;
    removeLoading();
    if (result == 1)
    {
        ZRN_TeamPartner* slot = m_pFormation ? m_pFormation->getTeamMemberByPos(m_nTargetPos) : nullptr;
        if (m_nSelectTag < 1 || m_nSelectTag > kFigures || !slot)
            return;
        // The partner goes to the first figure without data, not to the one selected, which keeps
        // the packed order of initTeamPos. The selected tag only has to be in range.
        for (ZRN_FormationNodeShow* figure : m_vFigures)
            if (!figure->getData())
            {
                figure->setData(slot->getPartnerData());
                return;
            }
    }
    else if (const char* text = ZRN_FunctionFormation::standUpText(result))
        showMessage(text);
}
