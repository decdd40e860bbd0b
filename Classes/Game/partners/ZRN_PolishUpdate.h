#pragma once

#include <cstdint>

#include "base/Ref.h"

// One step of a one-key fate run as the fate panel shows it.
class ZRN_PolishUpdate : public engine::Ref
{
public:
    ZRN_PolishUpdate(uint8_t costPerStep, uint32_t valueAfter, uint32_t gain, uint32_t levelValue)
        : m_nCostPerStep(costPerStep), m_nValueAfter(valueAfter), m_nGain(gain), m_nLevelValue(levelValue)
    {
    }

    uint8_t m_nCostPerStep;
    // The fate value after the step.
    uint32_t m_nValueAfter;
    uint32_t m_nGain;
    // The fate value that completes the level.
    uint32_t m_nLevelValue;
};
