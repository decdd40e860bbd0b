#pragma once

#include "scene/Layer.h"

// The zones of one group of the server panel: a zone button for every position of the range
// (1-based, inclusive) that lies within the server list, two to a row, left then right,
// rows from the top down.
class ZRN_LayerServerContainer : public engine::Layer
{
public:
    static ZRN_LayerServerContainer* create(int first, int last);

    // Nothing for an empty range (last before first, or first 0).
    void resetRange(int first, int last);

protected:
    ZRN_LayerServerContainer() = default;
};
