/*
 * Shows one attribute, with both icon and value text looked up by type in the attribute table.
 * create initialises the window before it calls setAttribute, since the sprite and the label
 * arrive through doAssignCCBMember and are null until then.
 */
#include "framework/windows/ZRN_NodeIconProperty.h"

#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"

#include "sprites/Sprite.h"
#include "ui/Label.h"

using namespace engine;

ZRN_NodeIconProperty::ZRN_NodeIconProperty()
{
    m_szResPath = "res/item_icon_property.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_NodeIconProperty::~ZRN_NodeIconProperty() = default;

ZRN_NodeIconProperty* ZRN_NodeIconProperty::create(uint8_t type, float value)
{
    ZRN_NodeIconProperty* node = initialised(new ZRN_NodeIconProperty());
    if (node)
        node->setAttribute(type, value);
    return node;
}

bool ZRN_NodeIconProperty::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pAttribute);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pAttributeIcon);
    return false;
}

void ZRN_NodeIconProperty::setAttribute(uint8_t type, float value)
{
    NSGameHelper::setSpriteFrameWithFrameCache(m_pAttributeIcon.get(), ZRN_Attribute::getIconByType(type).c_str());
    if (m_pAttribute)
        m_pAttribute->setString(ZRN_Attribute::getValueString(type, value));
}

Size ZRN_NodeIconProperty::getNodeSize()
{
    // A negative width marks the size as not yet measured. The first window that has a sizing node
    // fills it for the rest of the process; after a failure the next call builds another window.
    // That window gets no attribute, because only its sizing node is read.
    static Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return initialised(new ZRN_NodeIconProperty()); },
                       [](ZRN_NodeIconProperty* node) { return node->m_pNodeSize.get(); });
}
