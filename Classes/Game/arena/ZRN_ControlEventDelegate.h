#pragma once

namespace engine
{
class Ref;
}

// Told of a click on a select control below it (ZRN_NodeSelectControl).
class ZRN_ControlEventDelegate
{
public:
    virtual ~ZRN_ControlEventDelegate() = default;
    virtual void onControlClicked(engine::Ref* control) = 0;
};
