#pragma once

#include <cstdint>

#include "activities/ZRN_ActivityBasic.h"
#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "base/RefPtr.h"

// An activity that shows a flag of its controller F: a banner B while F::activated() holds, a
// red dot while F's actived flag is set, and a pane W that clears the flag (and redraws the
// last banner) when it is opened. The recruit discount and the double recharge are built so.
template <class F, class B, class W>
class ZRN_ActivityFlagBasic : public ZRN_ActivityBasic
{
public:
    engine::Node* createEntrance() override
    {
        F* function = controller();
        if (!function || !function->activated())
            return nullptr;
        B* banner = B::create();
        if (!banner)
            return nullptr;
        m_pEntrance = banner;
        reset(banner);
        return banner;
    }

    engine::Node* createActivityWnd() override
    {
        F* function = controller();
        if (function && function->getIsActived())
        {
            function->setIsActived(false);
            if (m_pEntrance)
                m_pEntrance->dirtyWindow();
        }
        return W::create();
    }

    bool actived() override
    {
        const F* function = controller();
        return function && function->getIsActived();
    }

protected:
    explicit ZRN_ActivityFlagBasic(uint16_t id) : ZRN_ActivityBasic(id) {}

    static F* controller() { return functionOf<F>(F::kFunctionType); }

private:
    // The banner made last, retained: the strip it stood on may be rebuilt before the pane
    // opens.
    engine::RefPtr<ZRN_ActivityNodeEntranceNew> m_pEntrance;
};
