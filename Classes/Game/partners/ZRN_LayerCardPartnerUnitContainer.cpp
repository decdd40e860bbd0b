/*
 * Lays out partner reward cards in a row by giving the base's initWith a slot size and a factory
 * that makes one card for each reward.
 */
#include "partners/ZRN_LayerCardPartnerUnitContainer.h"

#include "partners/ZRN_NodeRewardPartner.h"

#include <new>

ZRN_LayerCardPartnerUnitContainer* ZRN_LayerCardPartnerUnitContainer::create(engine::RefArray* rewards)
{
    auto* layer = new (std::nothrow) ZRN_LayerCardPartnerUnitContainer();
    if (!layer)
        return nullptr;
    if (!layer->init(rewards))
    {
        // Deleted directly, since the layer is not yet in the autorelease pool.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ZRN_LayerCardPartnerUnitContainer::init(engine::RefArray* rewards)
{
    return initWith(rewards, ZRN_NodeRewardPartner::getNodeSize(),
                    [](ZRN_RewardData* reward) -> engine::Node* { return ZRN_NodeRewardPartner::create(reward); });
}
