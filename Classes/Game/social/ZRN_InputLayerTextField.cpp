/*
 * Gives the text field the keyboard on a tap inside it and takes it back on a tap elsewhere, and
 * places the field each time the layer is entered.
 */
#include "social/ZRN_InputLayerTextField.h"

#include "scene/Director.h"
#include "ui/TextField.h"

void ZRN_InputLayerTextField::onClickTrackNode(bool inside)
{
    if (!m_pTextField)
        return;
    if (inside)
        m_pTextField->attachWithIME();
    else
        m_pTextField->detachWithIME();
}

void ZRN_InputLayerTextField::onEnter()
{
    ZRN_InputLayerKeyboard::onEnter();
    if (!m_pTextField)
        return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    m_pTextField->setPosition(engine::Vec2(window.width / 2, window.height / 2 + kRaise));
}
