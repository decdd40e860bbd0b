#ifndef ZRN_FRAMEWORK_ZRN_MEASUREDSIZE_H
#define ZRN_FRAMEWORK_ZRN_MEASUREDSIZE_H

#include "base/RefPtr.h"
#include "base/Size.h"

// The size of a window class's sizing node, measured on a first window that `make` builds
// (autoreleased) and kept in `cache` once one could be built; (-1, -1) until then.
template <class Make, class SizeNode>
engine::Size measureOnce(engine::Size& cache, Make make, SizeNode sizeNode)
{
    if (cache.width < 0.f)
    {
        auto* window = make();
        engine::RefPtr<engine::Ref> keep(window);
        if (window && sizeNode(window))
            cache = sizeNode(window)->getContentSize();
    }
    return cache;
}

#endif
