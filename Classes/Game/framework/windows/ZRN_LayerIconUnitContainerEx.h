#ifndef ZRN_FRAMEWORK_ZRN_LAYERICONUNITCONTAINEREX_H
#define ZRN_FRAMEWORK_ZRN_LAYERICONUNITCONTAINEREX_H

#include "scene/Layer.h"

// Reward icons laid out as a grid of a given width, top row first.
class ZRN_LayerIconUnitContainerEx : public engine::Layer
{
public:
    ENGINE_CREATE_FUNC(ZRN_LayerIconUnitContainerEx)
    bool init() override;

    // As many columns of `unit` as fit the width (at least one), spread evenly; the content
    // becomes the width by the rows' height. Nothing without children.
    void adjust(float width, const engine::Size& unit);

protected:
    ZRN_LayerIconUnitContainerEx() = default;
};

#endif
