#pragma once

#include <cstdint>

#include "activities/ZRN_ActivityBasic.h"
#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "base/RefPtr.h"

// An activity that shows a flag of its controller F: a banner (newBanner) while
// F::activated() holds, a red dot while F's actived flag is set, and a pane (newPane) that
// clears the flag (and redraws the last banner) when it is opened. The recruit discount and the
// double recharge are built so.
template <class F>
class ZRN_ActivityFlagBasic : public ZRN_ActivityBasic
{
public:
    engine::Node* createEntrance() override
    {
        F* function = controller();
        if (!function || !function->activated())
            return nullptr;
        ZRN_ActivityNodeEntranceNew* banner = newBanner();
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
        return newPane();
    }

    bool actived() override
    {
        const F* function = controller();
        return function && function->getIsActived();
    }

protected:
    explicit ZRN_ActivityFlagBasic(uint16_t id) : ZRN_ActivityBasic(id) {}

    static F* controller() { return functionOf<F>(F::kFunctionType); }
    // A new banner and a new pane of the activity (autoreleased), or null.
    virtual ZRN_ActivityNodeEntranceNew* newBanner() const = 0;
    virtual engine::Node* newPane() const = 0;

private:
    // The banner made last, retained: the strip it stood on may be rebuilt before the pane
    // opens.
    engine::RefPtr<ZRN_ActivityNodeEntranceNew> m_pEntrance;
};
