/*
 * Shows the attributes of one suit bonus, coloured when the bonus is active and grey when not.
 * create checks the bonus and picks a layout by the number of parts it needs; once the layout is
 * ready, onResetWnd fills the lines and calls activate to colour them. activate can also be called
 * alone, as it remembers its state for later resets.
 */
#include "items/ZRN_NodeSuitProperty.h"

#include <cstdio>

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "items/ZRN_SuitActivateData.h"
#include "items/ZRN_SuitAttribute.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

namespace
{
// Mid grey at about half opacity.
const engine::Color4B kInactiveColour(127, 127, 127, 127);
} // namespace

ZRN_NodeSuitProperty::ZRN_NodeSuitProperty()
{
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_NodeSuitProperty::~ZRN_NodeSuitProperty() = default;

ZRN_NodeSuitProperty* ZRN_NodeSuitProperty::create(const std::shared_ptr<ZRN_SuitActivateData>& bonus, uint8_t quality)
{
    auto* node = new ZRN_NodeSuitProperty();
    if (!node->init(bonus, quality))
    {
        // Not yet handed to the autorelease pool, so a rejected node is deleted directly.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ZRN_NodeSuitProperty::init(const std::shared_ptr<ZRN_SuitActivateData>& bonus, uint8_t quality)
{
    // The needed amount becomes part of the layout's file name, so one outside the range is
    // refused before a path is built.
    if (!bonus || bonus->getNeedAmount() < kFewestParts || bonus->getNeedAmount() > kMostParts)
        return false;
    char file[40];
    std::snprintf(file, sizeof(file), kLayoutFormat, bonus->getNeedAmount());
    // Path, bonus and quality are stored before the base init, because onFinishedInitialize draws
    // from them.
    m_szResPath = file;
    m_pBonus = bonus;
    m_nQuality = quality;
    return ZRN_ResWindow::init();
}

engine::Size ZRN_NodeSuitProperty::getNodeSize()
{
    static engine::Size cache(-1.f, -1.f);
    return measureOnce(
        cache,
        [] {
            // The probe gets a fixed layout and no bonus: onResetWnd returns early for it, and one
            // size serves for every bonus.
            auto* probe = new ZRN_NodeSuitProperty();
            probe->m_szResPath = kMeasureLayout;
            return initialised(probe);
        },
        [](ZRN_NodeSuitProperty* probe) { return probe->m_pNodeSize.get(); });
}

bool ZRN_NodeSuitProperty::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpActivated);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpUnActivated);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTTFProperty1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTTFProperty2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTTFProperty3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTTFProperty4);
    return false;
}

void ZRN_NodeSuitProperty::onFinishedInitialize()
{
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
    onResetWnd();
}

engine::Label* ZRN_NodeSuitProperty::getProperty(int line) const
{
    const engine::RefPtr<engine::Label>* lines[kLines] = {&m_pTTFProperty1, &m_pTTFProperty2, &m_pTTFProperty3,
                                                          &m_pTTFProperty4};
    // Lines count from 1; a number outside 1 to kLines gives null, as does an unbound label.
    return line >= 1 && line <= kLines ? lines[line - 1]->get() : nullptr;
}

void ZRN_NodeSuitProperty::onResetWnd()
{
    if (!m_pBonus)
        return;
    // The attributes fill the first column's lines before the second's: 1, 3, then 2, 4.
    const int order[kLines] = {1, 3, 2, 4};
    const auto& attributes = m_pBonus->getActivateAttr();
    for (int i = 0; i < kLines; ++i)
    {
        engine::Label* line = getProperty(order[i]);
        if (!line)
            continue;
        const bool filled = i < static_cast<int>(attributes.size());
        line->setVisible(filled);
        if (filled)
            line->setString(attributes[i]->getAttrDescribe());
    }
    // Applies the remembered state again, so a redraw keeps the node on or off.
    activate(m_bActivated);
}

void ZRN_NodeSuitProperty::activate(bool on)
{
    m_bActivated = on;
    if (m_pSpUnActivated)
        m_pSpUnActivated->setVisible(!on);
    if (m_pSpActivated)
        m_pSpActivated->setVisible(on);
    if (on)
    {
        // Every line takes the quality's colour, the first attribute's too: it was greyed
        // when the node was last off.
        NSGameHelper::setLabelColor(m_pTTFProperty3.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM, m_nQuality);
        if (m_pTTFProperty3)
            for (engine::Label* line : {m_pTTFProperty1.get(), m_pTTFProperty2.get(), m_pTTFProperty4.get()})
                if (line)
                    line->setTextColor(m_pTTFProperty3->getTextColor());
        return;
    }
    for (int i = 1; i <= kLines; ++i)
        if (engine::Label* line = getProperty(i))
            line->setTextColor(kInactiveColour);
}
