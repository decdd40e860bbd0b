#ifndef ZRN_FRAMEWORK_ZRN_LAYERICONUNITCONTAINER_H
#define ZRN_FRAMEWORK_ZRN_LAYERICONUNITCONTAINER_H

#include "scene/Layer.h"

#include <functional>

namespace engine
{
class RefArray;
}

class ZRN_RewardData;

// Reward icons in one row, centred in the width the layer is given (at least the row's).
// Rewards of unknown kind take their slot as an empty node.
class ZRN_LayerIconUnitContainer : public engine::Layer
{
public:
    // An empty grid: the caller adds its icons, then sets the unit size and the content size.
    static ZRN_LayerIconUnitContainer* create();
    // Null for a null or empty array.
    static ZRN_LayerIconUnitContainer* create(engine::RefArray* rewards);
    ~ZRN_LayerIconUnitContainer() override;

    using engine::Layer::init;
    // One icon per reward, up to the first entry that is not a reward; false for none.
    virtual bool init(engine::RefArray* rewards);
    // The width grows to the row's when smaller; a wider one centres the row.
    void setContentSize(const engine::Size& size) override;

    // Child i at (x + unit width x (i + 0.5), unit height / 2).
    void setPostionOffset(float x);
    // Name colours of the icon units among the children: 1 deep, 0 light background.
    void setIsDeepBG(bool deep);
    const engine::Size& getUnitSize() const { return m_unitSize; }
    void setUnitSize(const engine::Size& size) { m_unitSize = size; }

    // The icon of a reward: an item icon (kind 1) or a partner icon (kind 2) by template id
    // with the amount and the name, touches passed on; an empty node for any other kind or an
    // icon that cannot be built.
    static engine::Node* createRewardIcon(const ZRN_RewardData* reward);

protected:
    ZRN_LayerIconUnitContainer() = default;
    // init's layout with another unit size and node per reward; a null node takes no slot.
    bool initWith(engine::RefArray* rewards, const engine::Size& unit,
                  const std::function<engine::Node*(ZRN_RewardData*)>& make);

    engine::Size m_unitSize;
};

#endif
