#pragma once

#include <cstdint>

#include "scene/Layer.h"

// The suit of one piece of equipment, keyed by the owned item (its unique id) or by an item
// template: the suit id, and whether the piece's wearer also wears a given part. Its children
// stack from the bottom up.
class ZRN_LayerSuitDetail : public engine::Layer
{
public:
    static constexpr float kWidth = 520.f;
    static constexpr float kHeight = 50.f;

    // Null when the item (or template) is unknown or belongs to no suit.
    static ZRN_LayerSuitDetail* create(uint64_t uid);
    static ZRN_LayerSuitDetail* createByTid(uint16_t tid);

    // Keyed by the item; false, changing nothing, when it is unknown or has no suit.
    bool setUid(uint64_t uid);
    // Keyed by the template; false, changing nothing, when it is unknown or has no suit.
    bool setTid(uint16_t tid);
    // Back to its plain size, redrawn by its key.
    void reset();
    void resetByUid();
    void resetByTID(uint16_t tid);
    // With an item that someone wears: whether that wearer wears a piece of the template.
    bool itemHasActivated(uint16_t tid) const;
    // Children stacked from the bottom in child order; the height becomes their sum.
    void adjustGuid();

    int getSuitId() const { return m_nSuitId; }
    uint64_t getUid() const { return m_nUid; }
    uint16_t getTid() const { return m_nTid; }

protected:
    ZRN_LayerSuitDetail() = default;

private:
    int m_nSuitId = 0;
    uint64_t m_nUid = 0;
    uint16_t m_nTid = 0;
};
