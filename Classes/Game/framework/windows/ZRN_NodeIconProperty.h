#ifndef ZRN_FRAMEWORK_ZRN_NODEICONPROPERTY_H
#define ZRN_FRAMEWORK_ZRN_NODEICONPROPERTY_H

#include "framework/windows/ZRN_ResWindow.h"

#include <cstdint>

namespace engine
{
class Label;
class Sprite;
} // namespace engine

// An attribute's icon with its value.
//
// Layout "res/item_icon_property.ccbi":
//   m_pNodeSize       node    its size is the unit's size
//   m_pNode1          node
//   m_pAttribute      label   the value text
//   m_pAttributeIcon  sprite  the attribute's icon
class ZRN_NodeIconProperty : public ZRN_ResWindow
{
public:
    // Null when the layout cannot be read.
    static ZRN_NodeIconProperty* create(uint8_t type, float value);
    ~ZRN_NodeIconProperty() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The attribute table's icon frame and value text of the type.
    void setAttribute(uint8_t type, float value);

    engine::Label* getAttribute() const { return m_pAttribute.get(); }
    engine::Sprite* getAttributeIcon() const { return m_pAttributeIcon.get(); }
    static engine::Size getNodeSize();

protected:
    ZRN_NodeIconProperty();

private:
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNode1;
    engine::RefPtr<engine::Label> m_pAttribute;
    engine::RefPtr<engine::Sprite> m_pAttributeIcon;
};

#endif
