/*
 * Reads the pop-ups and the kind of scene now running, so a test can check them without holding
 * window pointers; pressTopBoxButton is the one call that acts on a window. The pop-up lists come
 * from runningChildren, which filters the scene's direct children by type, so a window nested
 * deeper is not found. Texts and numbers are copied at the call and do not follow later frames.
 * Without a running scene the answers are false or empty.
 */
#include "PopUps.h"

#include "GameFixture.h"

#include <algorithm>
#include <cmath>

#include "account/ZRN_LoginBackground.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/app/ZRN_LayerSceneLoading.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/windows/ZRN_ShowMessageWindow.h"
#include "player/ZRN_TutorialLayerMain.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace
{
engine::Scene* running()
{
    return engine::Director::getInstance()->getRunningScene();
}

template <class T>
std::vector<T*> runningChildren()
{
    std::vector<T*> found;
    if (engine::Scene* scene = running())
        for (engine::Node* child : scene->getChildren())
            if (T* typed = dynamic_cast<T*>(child))
                found.push_back(typed);
    return found;
}

std::string labelText(engine::Node* node)
{
    // A null node fails the cast just as another type does, so both give an empty text.
    auto* label = dynamic_cast<engine::Label*>(node);
    return label != nullptr ? label->getString() : std::string();
}

// The relative luminance of a colour, as the contrast ratio of WCAG 2 defines it.
double luminance(uint8_t r, uint8_t g, uint8_t b)
{
    // Each channel is scaled to 0..1 and made linear before weighting. White gives 1 for each
    // channel, and the weights add up to 1; black gives 0.
    auto linear = [](uint8_t c) {
        const double s = c / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrastOnPanel(ZRN_LayerDialogMessage* box, engine::Node* content)
{
    auto* label = dynamic_cast<engine::Label*>(content);
    auto* panel = dynamic_cast<engine::LayerColor*>(GameFixture::findNode(box, "panel"));
    // A real ratio is at least 1, so 0 marks a box whose contrast could not be measured.
    if (label == nullptr || panel == nullptr)
        return 0;
    const engine::Color4B text = label->getTextColor();
    const engine::Color3B back = panel->getColor();
    const double a = luminance(text.r, text.g, text.b);
    const double b = luminance(back.r, back.g, back.b);
    // The lighter colour goes on top, so swapping text and panel changes nothing: white on black
    // gives 1.05 / 0.05 = 21, equal colours give 1. The text's alpha is not counted.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
}

namespace PopUps
{
bool hasLoading()
{
    return running() != nullptr && running()->getChildByTag(ZRN_ResWindow::kLoadingTag) != nullptr;
}

std::vector<std::string> floatingMessages()
{
    std::vector<std::string> texts;
    for (ZRN_ShowMessageWindow* message : runningChildren<ZRN_ShowMessageWindow>())
        texts.push_back(labelText(message->getTextLabel()));
    return texts;
}

std::vector<Box> messageBoxes()
{
    std::vector<Box> boxes;
    for (ZRN_LayerDialogMessage* box : runningChildren<ZRN_LayerDialogMessage>())
    {
        Box seen;
        seen.title = labelText(box->getTitleLabel());
        // A box without a scroll view or a visible middle button still gets its entry; the fields
        // not set here keep their defaults.
        if (box->getScrollView() != nullptr)
        {
            seen.text = labelText(box->getScrollView()->getContainer());
            seen.contrast = contrastOnPanel(box, box->getScrollView()->getContainer());
        }
        if (box->getMiddleButton() != nullptr && box->getMiddleButton()->isVisible())
            seen.button = box->getMiddleButton()->getTitleForState(engine::ControlState::Normal);
        boxes.push_back(seen);
    }
    return boxes;
}

bool pressTopBoxButton()
{
    const std::vector<ZRN_LayerDialogMessage*> boxes = runningChildren<ZRN_LayerDialogMessage>();
    if (boxes.empty())
        return false;
    // The last match in child order counts as the top box. Its handler is called directly, with no
    // sender and no touch, so this works even where a tap would not reach the button.
    boxes.back()->onConfirmClicked2(nullptr, engine::ControlEvent::TouchUpInside);
    return true;
}

bool runningLoginBackground()
{
    return running() != nullptr &&
           dynamic_cast<ZRN_LoginBackground*>(running()->getChildByTag(ZRN_LoginBackground::kWindowTag)) != nullptr;
}

bool runningLoadingScene()
{
    return !runningChildren<ZRN_LayerSceneLoading>().empty();
}

bool runningMainScene()
{
    return dynamic_cast<ZRN_SceneMain*>(running()) != nullptr;
}

bool runningGuideScene()
{
    // The type alone is not enough: a layer of this type at another z order does not count.
    for (ZRN_TutorialLayerMain* layer : runningChildren<ZRN_TutorialLayerMain>())
        if (layer->getLocalZOrder() == 19)
            return true;
    return false;
}
}

bool PopUps::hasFloatingMessage(const std::string& text)
{
    // Kept in a local so that both iterators belong to one list. The whole text must match, not a
    // part of it.
    const std::vector<std::string> messages = floatingMessages();
    return std::find(messages.begin(), messages.end(), text) != messages.end();
}
