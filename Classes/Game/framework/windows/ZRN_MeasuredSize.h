#ifndef ZRN_FRAMEWORK_ZRN_MEASUREDSIZE_H
#define ZRN_FRAMEWORK_ZRN_MEASUREDSIZE_H

#include "base/RefPtr.h"
#include "base/Size.h"

// The size of a window class's sizing node, measured on a first window built with W::create
// and kept in `cache` once one could be built; (-1, -1) until then.
template <class W, class SizeNode>
engine::Size measureOnce(engine::Size& cache, SizeNode sizeNode)
{
    if (cache.width < 0.f)
    {
        engine::RefPtr<W> window = W::create();
        if (window && sizeNode(window.get()))
            cache = sizeNode(window.get())->getContentSize();
    }
    return cache;
}

#endif
