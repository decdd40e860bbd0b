#ifndef ZRN_FRAMEWORK_ZRN_ICONNODEUNIT_H
#define ZRN_FRAMEWORK_ZRN_ICONNODEUNIT_H

#include "framework/windows/ZRN_ResWindow.h"

#include <cstdint>
#include <string>

namespace engine
{
class Label;
}

// A plain icon-and-text unit: an icon holder with one text line below.
//
// Layout "res/item_node.ccbi":
//   m_pNodeSize  node    its size is the unit's size
//   m_pNodeIcon  node    holder of the icon
//   m_pText      label   the text line
class ZRN_IconNodeUnit : public ZRN_ResWindow
{
public:
    ENGINE_CREATE_FUNC(ZRN_IconNodeUnit)
    ~ZRN_IconNodeUnit() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    virtual void setTitle(const std::string& title);
    // Nothing here.
    virtual void setDetail(uint16_t level, uint16_t rank, uint32_t count, int textFlags);
    virtual void setTextShowType(int type);

    engine::Node* getIconHolder() const { return m_pNodeIcon.get(); }
    engine::Label* getText() const { return m_pText.get(); }
    // The unit's size, from a first unit built once; (-1, -1) while none can be built.
    static engine::Size getNodeSize();

protected:
    ZRN_IconNodeUnit();

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeIcon;
    engine::RefPtr<engine::Label> m_pText;
};

#endif
