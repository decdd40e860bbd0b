#pragma once

#include "base/RefPtr.h"
#include "activities/ZRN_OneTimeGiftEntrance.h"

namespace engine
{
class Label;
} // namespace engine
class ZRN_FunctionCrlq;

// The next-day gift's icon on the home screen's top row, with a red count-down under it
// ("%02d:%02d:%02d") until the gift's start time. The count-down runs every second and starts
// again whenever the gift's info comes with a start time still ahead. 10169 redraws it; 10171
// hides it once the gift is claimed.
class ZRN_ActivityCrlqNodeEntrance : public ZRN_OneTimeGiftEntrance
{
public:
    // The count-down's offset from the icon's centre.
    static constexpr float kLabelY = -60.f;
    static constexpr float kLabelFontSize = 24.f;

    // Null when the gift cannot be bound (see ZRN_OneTimeGiftEntrance) or the layout fails.
    static ZRN_ActivityCrlqNodeEntrance* create(ZRN_FunctionCrlq* function);
    ~ZRN_ActivityCrlqNodeEntrance() override;

    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void updateTime(float dt);
    engine::Label* getTimeLabel() const { return m_pLabelTime.get(); }
    bool isCounting() const;

protected:
    ZRN_ActivityCrlqNodeEntrance();

private:
    ZRN_FunctionCrlq* controller() const;
    // Starts the count-down unless it runs, or the gift is claimed or its start time passed.
    void startCounting();

    engine::RefPtr<engine::Label> m_pLabelTime;
};
