/*
 * Draws one figure that sits on an ellipse and keeps its card, name, lock and add picture in step
 * with a partner record. The geometry is the state m_center, the two radii and m_fAngle:
 * changeCenter(), rota() and directAngle() end in directAngle(), which alone sets the position.
 * The content runs separately: setData() stores the record and calls dirtyWindow(), and
 * onResetWnd() redraws from that record. Without a partner, setLock() chooses which placeholder
 * shows. Clicks leave either through the select callback or straight to the formation function.
 */
#include "partners/ZRN_FormationNodeShow.h"

#include <cmath>

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"

namespace
{
// Kept as a double so that the fmod calls below work in double precision and round to float once,
// at the end.
constexpr double kTwoPi = 2.0 * M_PI;
} // namespace

// With both radii at 0, directAngle() puts the figure on m_center itself until setFocus() gives
// the ellipse a size.
ZRN_FormationNodeShow::ZRN_FormationNodeShow()
    : m_fAngle(0), m_fRadiusX(0), m_fRadiusY(0)
{
    m_szResPath = "res/formation_node_show.ccbi";
}

ZRN_FormationNodeShow::~ZRN_FormationNodeShow() = default;

bool ZRN_FormationNodeShow::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeTalke);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelSpeak);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeShadow);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuSelectPartner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeAdd);
    return false;
}

engine::MenuHandler ZRN_FormationNodeShow::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_FormationNodeShow, onPartnerClicked);
    ZRN_RESOLVE_MENU(name, ZRN_FormationNodeShow, onAddClicked);
    return nullptr;
}

void ZRN_FormationNodeShow::onFinishedInitialize()
{
    // Both placeholders start hidden, so a seat without a partner shows neither until setLock() is
    // called.
    for (engine::Node* node : {m_pNodeAdd.get(), m_pNodeName.get(), m_pNode.get()})
        if (node)
            node->setVisible(false);
    if (m_pLabelName)
        m_pLabelName->setRotation(90);
}

// Visibility follows the partner record, while card picture and name need its template as well.
// The lock and the add picture are only ever hidden here, so after a partner is removed they stay
// hidden until setLock() picks one.
void ZRN_FormationNodeShow::onResetWnd()
{
    ZRN_PartnerTemplate* partner = m_pPartner ? m_pPartner->getPartnerTemplate() : nullptr;
    if (partner)
    {
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSpCard.get(), partner->getPartnerCard(1).c_str());
        if (m_pLabelName)
        {
            m_pLabelName->setString(partner->getPartnerName(1));
            NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, partner->getStar());
        }
    }
    if (m_pPartner)
        for (engine::Node* node : {m_pNode.get(), m_pNodeAdd.get()})
            if (node)
                node->setVisible(false);
    if (m_pSpCard)
        m_pSpCard->setVisible(m_pPartner != nullptr);
    for (engine::Node* node : {m_pNodeName.get(), m_pNodeShadow.get()})
        if (node)
            node->setVisible(m_pPartner != nullptr);
}

// The same record again is ignored, so a change inside a record that is already shown does not
// mark the window dirty from here.
void ZRN_FormationNodeShow::setData(ZRN_PartnerData* partner)
{
    if (partner == m_pPartner.get())
        return;
    m_pPartner = partner;
    dirtyWindow();
}

// Only stores the radii. The figure moves at the next directAngle(), rota() or changeCenter().
void ZRN_FormationNodeShow::setFocus(float rx, float ry)
{
    m_fRadiusX = rx;
    m_fRadiusY = ry;
}

void ZRN_FormationNodeShow::setLock(bool locked)
{
    if (m_pNode)
        m_pNode->setVisible(locked);
    if (m_pNodeAdd)
        m_pNodeAdd->setVisible(!locked);
}

// With center (100, 50), radii 200 and 80 and an angle of pi/2, the figure lands at about (100,
// 130).
void ZRN_FormationNodeShow::directAngle(float angle)
{
    m_fAngle = angle;
    setPosition(engine::Vec2(m_center.x + m_fRadiusX * std::cos(angle), m_center.y + m_fRadiusY * std::sin(angle)));
}

// From 6.0 a turn of 1.0 gives 7.0, kept as about 0.717. From 0 a turn of -1.0 stays -1.0, so
// m_fAngle can be negative.
void ZRN_FormationNodeShow::rota(float delta)
{
    directAngle(static_cast<float>(std::fmod(static_cast<double>(m_fAngle) + delta, kTwoPi)));
}

void ZRN_FormationNodeShow::changeCenter(const engine::Vec2& center)
{
    m_center = center;
    directAngle(m_fAngle);
}

// The result lies between -2 pi and 2 pi and is not the shortest turn: angle 1 seen from m_fAngle
// 6 gives -5, not 1.28.
float ZRN_FormationNodeShow::getAngelOffset(float angle) const
{
    return static_cast<float>(std::fmod(static_cast<double>(angle) - m_fAngle, kTwoPi));
}

uint16_t ZRN_FormationNodeShow::getTypeId() const
{
    const ZRN_PartnerTemplate* partner = m_pPartner ? m_pPartner->getPartnerTemplate() : nullptr;
    return partner ? partner->getTypeID() : 0;
}

void ZRN_FormationNodeShow::speak()
{
    // Type id 0 stands for no partner or no template, and then no sound is requested.
    if (const uint16_t typeId = getTypeId())
        ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance()->playFunctionSound(typeId);
}

void ZRN_FormationNodeShow::visableTable(bool visible)
{
    if (m_pNodeTalke)
        m_pNodeTalke->setVisible(visible);
}

void ZRN_FormationNodeShow::setSpeakDetail(const std::string& text)
{
    if (m_pLabelSpeak)
        m_pLabelSpeak->setString(text);
}

void ZRN_FormationNodeShow::enableTouch(bool enabled)
{
    if (m_pMenuSelectPartner)
        m_pMenuSelectPartner->setEnabled(enabled);
}

void ZRN_FormationNodeShow::onAddClicked(engine::Ref*)
{
    // The tag is the only thing that tells the callback which seat was clicked, so the owner has
    // to give each figure its own tag.
    if (m_selectCallback)
        m_selectCallback(getTag());
}

void ZRN_FormationNodeShow::onPartnerClicked(engine::Ref*)
{
    ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    if (!m_pPartner || !formation)
        return;
    // A partner that stands in no slot yields 0, which is not a position, so the window is opened
    // for position 1 instead.
    uint8_t position = formation->getPosByPartnerData(m_pPartner.get());
    if (position == 0)
        position = 1;
    // The data is the address of a local byte, valid only until this method returns.
    // createMainWindow() reads its data as a uint8_t, so the variable must keep that type.
    ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionFormation::kFunctionType, this, &position, nullptr,
                                                      true);
}
