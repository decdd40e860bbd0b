/*
 * Lays reward icons side by side in one row and keeps the row centred in whatever width it is
 * given. init passes the icon size and an icon maker to initWith, which adds one child per reward
 * and then sets the size; setContentSize counts the children and has setPostionOffset place them.
 * Children added later are therefore not positioned until the size is set again.
 */
#include "framework/windows/ZRN_LayerIconUnitContainer.h"

#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"

#include "base/RefArray.h"

using namespace engine;

namespace
{
template <class Icon>
Node* boundIcon(const ZRN_RewardData* reward)
{
    Icon* icon = Icon::create();
    if (!icon)
        return nullptr;
    // The id is bound first because showThisName needs a bound record: an item icon without a
    // template shows no name.
    icon->setTid(reward->getValue(), 1, 0);
    icon->setCount(reward->getCount());
    icon->setTouchesSwall(false);
    icon->showThisName();
    return icon;
}
} // namespace

ZRN_LayerIconUnitContainer::~ZRN_LayerIconUnitContainer() = default;

ZRN_LayerIconUnitContainer* ZRN_LayerIconUnitContainer::create()
{
    auto* layer = new ZRN_LayerIconUnitContainer();
    // The qualified call runs the base class's init directly; the init of this class would fail
    // without a reward list.
    if (!layer->Layer::init())
    {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ZRN_LayerIconUnitContainer* ZRN_LayerIconUnitContainer::create(RefArray* rewards)
{
    auto* layer = new ZRN_LayerIconUnitContainer();
    if (!layer->init(rewards))
    {
        // Not yet in the autorelease pool, so the failed layer is deleted directly. After
        // autorelease a caller must add or retain it to keep it.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

Node* ZRN_LayerIconUnitContainer::createRewardIcon(const ZRN_RewardData* reward)
{
    Node* icon = nullptr;
    if (reward && reward->getType() == ZRN_RewardData::kKindItem)
        icon = boundIcon<ZRN_ItemNodeIcon>(reward);
    else if (reward && reward->getType() == ZRN_RewardData::kKindPartner)
        icon = boundIcon<ZRN_PartnerNodeIcon>(reward);
    // An empty node replaces an icon for a null reward, another kind or a failed creation, so the
    // reward still takes up its place in the row.
    return icon ? icon : Node::create();
}

bool ZRN_LayerIconUnitContainer::init(RefArray* rewards)
{
    return initWith(rewards, ZRN_IconNodeBase::getNodeSize(), [](ZRN_RewardData* reward) { return createRewardIcon(reward); });
}

bool ZRN_LayerIconUnitContainer::initWith(RefArray* rewards, const Size& unit,
                                          const std::function<Node*(ZRN_RewardData*)>& make)
{
    if (!Layer::init() || !rewards || rewards->count() == 0)
        return false;
    m_unitSize = unit;
    const Size size(static_cast<float>(rewards->count()) * m_unitSize.width, m_unitSize.height);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    removeAllChildren();
    for (std::size_t i = 0; i < rewards->count(); ++i)
    {
        auto* reward = dynamic_cast<ZRN_RewardData*>(rewards->objectAtIndex(i));
        if (!reward)
            break;
        if (Node* node = make(reward))
            addChild(node);
    }
    // Comes after the children are added, because the override counts them. If the list of 5
    // stopped after 3 icons of width 100, the row stays 500 wide and the icons are centred in it.
    setContentSize(size);
    return true;
}

// Never makes the row narrower than its icons. Three icons of width 100 need 300: a width of 500
// is kept with an offset of 100, while a width of 200 is raised to 300 with an offset of 0.
void ZRN_LayerIconUnitContainer::setContentSize(const Size& size)
{
    const float needed = static_cast<float>(getChildrenCount()) * m_unitSize.width;
    Layer::setContentSize(Size(size.width < needed ? needed : size.width, size.height));
    setPostionOffset(size.width > needed ? (size.width - needed) / 2.f : 0.f);
}

void ZRN_LayerIconUnitContainer::setPostionOffset(float x)
{
    float i = 0.f;
    for (Node* child : getChildren())
    {
        // Places each child by its middle, hence the half unit: with an offset of 100 and units of
        // 100 the positions are 150, 250 and 350.
        child->setPosition(Vec2(x + m_unitSize.width * (i + 0.5f), m_unitSize.height * 0.5f));
        i += 1.f;
    }
}

void ZRN_LayerIconUnitContainer::setIsDeepBG(bool deep)
{
    for (Node* child : getChildren())
    {
        // Other children, such as the empty nodes, are skipped. The reset follows the new colour
        // type so that the icon is drawn again with it.
        if (auto* unit = dynamic_cast<ZRN_NodeIconUnit*>(child))
        {
            unit->setNameColorType(deep ? 1 : 0);
            unit->onResetWnd();
        }
    }
}
