#pragma once

#include <cstdint>

#include "base/Ref.h"

// One drawing of a batch: its gold, the coins it gave, its critical multiplier and its 1-based
// number within the batch.
class ZRN_OneKeyMoneyDrawData : public engine::Ref
{
public:
    ZRN_OneKeyMoneyDrawData(uint32_t cost, uint32_t coins, uint8_t crit, int step)
        : m_nCost(cost), m_nCoins(coins), m_nCrit(crit), m_nStep(step)
    {
    }
    ZRN_OneKeyMoneyDrawData() = default;
    ~ZRN_OneKeyMoneyDrawData() override;

    uint32_t getCost() const { return m_nCost; }
    uint32_t getCoins() const { return m_nCoins; }
    uint8_t getCrit() const { return m_nCrit; }
    int getStep() const { return m_nStep; }

private:
    uint32_t m_nCost = 0;
    uint32_t m_nCoins = 0;
    uint8_t m_nCrit = 0;
    int m_nStep = 0;
};
