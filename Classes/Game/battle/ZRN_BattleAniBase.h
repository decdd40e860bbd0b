#pragma once

#include <functional>
#include <string>

#include "framework/windows/ZRN_ResWindow.h"

// A battle animation piece: a layout that plays one named timeline and then calls its
// finished callback, or removes itself when it has none.
class ZRN_BattleAniBase : public ZRN_ResWindow
{
public:
    using FinishedCallback = std::function<void(engine::Node*)>;

    // Null when the layout cannot be read.
    static ZRN_BattleAniBase* create(const std::string& file);

    virtual void setFinishedCallBack(const FinishedCallback& callback) { m_finished = callback; }
    // Runs the timeline with onAnimationFinished as its completion; false (nothing runs)
    // without timelines or without that timeline.
    virtual bool callAnimationByName(const char* name);
    void onAnimationFinished();

protected:
    explicit ZRN_BattleAniBase(const std::string& file);

private:
    FinishedCallback m_finished;
};
