/*
 * Builds a window that holds a menu with a single text item and enters its target function on a
 * click. create() sets the function, lets init() build the menu and only then sets the text,
 * because the label to write to does not exist earlier.
 */
#include "player/ZRN_FuncionLabelEntrance.h"

#include "framework/windows/ZRN_Fonts.h"
#include "framework/functions/ZRN_Function.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/Menu.h"
#include "ui/MenuItemLabel.h"

ZRN_FuncionLabelEntrance::~ZRN_FuncionLabelEntrance() = default;

ZRN_FuncionLabelEntrance* ZRN_FuncionLabelEntrance::create(ZRN_Function* function, const std::string& text)
{
    auto* entrance = new (std::nothrow) ZRN_FuncionLabelEntrance();
    if (!entrance)
        return nullptr;
    entrance->setFunctionInterface(function);
    if (!entrance->init())
    {
        delete entrance;
        return nullptr;
    }
    entrance->setLabel(text);
    entrance->autorelease();
    return entrance;
}

bool ZRN_FuncionLabelEntrance::init()
{
    if (!ZRN_Window::init())
        return false;
    // Starts empty; create() fills in the text after init().
    engine::Label* label = engine::Label::createWithSystemFont("", MESSAGEFONT, kFontSize);
    m_pMenuItem = engine::MenuItemLabel::create(label, [this](engine::Ref* sender) { onLabelClicked(sender); });
    engine::Menu* menu = engine::Menu::create();
    // A failure here makes create() delete the entrance and return null.
    if (!m_pMenuItem || !menu)
        return false;
    menu->setPosition(engine::Vec2(0, 0));
    menu->addChild(m_pMenuItem.get());
    addChild(menu);
    return true;
}

void ZRN_FuncionLabelEntrance::setLabel(const std::string& text)
{
    // Writes to the label the item holds at that moment, so a text set after the label was
    // exchanged goes to the new one.
    if (m_pMenuItem && m_pMenuItem->getLabel())
        m_pMenuItem->getLabel()->setString(text);
}

void ZRN_FuncionLabelEntrance::setLabel(engine::Node* label)
{
    // The cast gives null for a null node as well as for a node that is no label, and the present
    // label then stays.
    if (auto* text = dynamic_cast<engine::Label*>(label); text && m_pMenuItem)
        m_pMenuItem->setLabel(text);
}

void ZRN_FuncionLabelEntrance::onLabelClicked(engine::Ref*)
{
    // The function is entered by its type through the manager, not called directly; without a
    // target function the click does nothing.
    if (m_pTargetFunction)
        ZRN_FunctionManager::getInstance()->enterFunction(m_pTargetFunction->getFunctionType(), this, nullptr,
                                                          nullptr, true);
}
