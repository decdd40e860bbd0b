/*
 * Finds a button of the message box by its normal-state title and gives its centre in world space.
 * The order is left, right, middle, and the first visible match wins; without a match the centre
 * is left as it was.
 */
#include "DialogButtons.h"

#include "framework/windows/ZRN_LayerDialogMessage.h"

#include "ui/ControlButton.h"

bool DialogButtons::centreOf(ZRN_LayerDialogMessage* box, const std::string& title, engine::Vec2& centre)
{
    if (!box)
        return false;
    for (engine::ControlButton* button : {box->getLeftButton(), box->getRightButton(), box->getMiddleButton()})
    {
        if (!button || !button->isVisible() || button->getTitleForState(engine::ControlState::Normal) != title)
            continue;
        const engine::Size& size = button->getContentSize();
        centre = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        return true;
    }
    return false;
}
