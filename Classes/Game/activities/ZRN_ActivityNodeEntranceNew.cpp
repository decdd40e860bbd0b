/*
 * Binds a layout's nodes to a banner and drives them. The setters for icon, name and selected
 * frame write straight to the nodes, while the red dot is worked out from the bound activity on a
 * reset or by refreshActived(). Binding an activity does not touch the dot by itself, so one of
 * those two has to follow. A click goes only to the stored callback, which receives the banner and
 * can ask it for its activity.
 */
#include "activities/ZRN_ActivityNodeEntranceNew.h"

#include "activities/ZRN_ActivityBasic.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"

namespace
{
constexpr NSGameHelper::LabelOutLineColor kNameOutline = 0;
constexpr uint8_t kNameOutlineWidth = 2;
} // namespace

ZRN_ActivityNodeEntranceNew::ZRN_ActivityNodeEntranceNew()
{
    // Set in the constructor so that the path is there before create() hands the banner to
    // initialised(); derived banners start from the same layout.
    m_szResPath = "res/activity_node_entrance.ccbi";
}

ZRN_ActivityNodeEntranceNew::~ZRN_ActivityNodeEntranceNew() = default;

ZRN_ActivityNodeEntranceNew* ZRN_ActivityNodeEntranceNew::create()
{
    return initialised(new ZRN_ActivityNodeEntranceNew());
}

engine::Size ZRN_ActivityNodeEntranceNew::getNodeSize()
{
    static engine::Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_ActivityNodeEntranceNew::create(); },
                       [](ZRN_ActivityNodeEntranceNew* banner) { return banner->m_pNodeSize.get(); });
}

bool ZRN_ActivityNodeEntranceNew::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // A name meant for another target must not overwrite this banner's nodes.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuItem);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSelect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeActive);
    return false;
}

engine::MenuHandler ZRN_ActivityNodeEntranceNew::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_ActivityNodeEntranceNew, onEventClick);
    return nullptr;
}

void ZRN_ActivityNodeEntranceNew::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelName.get(), kNameOutline, kNameOutlineWidth);
    // The strip scrolls under the banners.
    if (m_pMenu)
        m_pMenu->setTouchesSwallows(false);
}

void ZRN_ActivityNodeEntranceNew::onResetWnd()
{
    refreshActived();
}

void ZRN_ActivityNodeEntranceNew::onEventClick(engine::Ref*)
{
    if (m_callBack)
        m_callBack(this);
}

void ZRN_ActivityNodeEntranceNew::setSelect(bool selected)
{
    if (m_pNodeSelect)
        m_pNodeSelect->setVisible(selected);
}

void ZRN_ActivityNodeEntranceNew::active(bool shown)
{
    if (m_pNodeActive)
        m_pNodeActive->setVisible(shown);
}

void ZRN_ActivityNodeEntranceNew::setIcon(const std::string& frame)
{
    NSGameHelper::setSpriteFrameWithFrameCache(m_pSpIcon.get(), frame.c_str());
}

void ZRN_ActivityNodeEntranceNew::setActivityName(const std::string& name)
{
    if (m_pLabelName)
        m_pLabelName->setString(name);
}

void ZRN_ActivityNodeEntranceNew::refreshActived()
{
    // The locked pointer keeps the activity alive while actived() runs; once the centre has
    // released it, lock() gives null and the dot goes off.
    const std::shared_ptr<ZRN_ActivityBasic> activity = m_pActivity.lock();
    active(activity && activity->actived());
}

bool ZRN_ActivityNodeEntranceNew::isSelected() const
{
    // The node's own visibility is the only record of the selection, so a banner whose layout
    // lacks the node reports false even after setSelect(true).
    return m_pNodeSelect && m_pNodeSelect->isVisible();
}

bool ZRN_ActivityNodeEntranceNew::isActive() const
{
    return m_pNodeActive && m_pNodeActive->isVisible();
}
