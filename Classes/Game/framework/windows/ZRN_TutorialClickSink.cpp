/*
 * Forwards button clicks and pause requests to the one installed guide, held as a bare pointer
 * that is not owned.
 */
#include "framework/windows/ZRN_TutorialClickSink.h"

namespace {

ZRN_TutorialClickSink*& currentSink()
{
    static ZRN_TutorialClickSink* sink = nullptr;
    return sink;
}

} // namespace

void ZRN_TutorialClickSink::install(ZRN_TutorialClickSink* sink)
{
    currentSink() = sink;
}

void ZRN_TutorialClickSink::uninstall(ZRN_TutorialClickSink* sink)
{
    // The comparison keeps a guide that goes away late from removing the one installed after it.
    if (currentSink() == sink)
        currentSink() = nullptr;
}

ZRN_TutorialClickSink* ZRN_TutorialClickSink::installed()
{
    return currentSink();
}

void ZRN_TutorialClickSink::reportClick(int tag)
{
    // The null test comes first, so isClickPause is asked only of an installed guide.
    if (ZRN_TutorialClickSink* sink = currentSink(); sink && !sink->isClickPause())
        sink->onClickEvent(tag);
}

void ZRN_TutorialClickSink::pauseClicks()
{
    if (ZRN_TutorialClickSink* sink = currentSink())
        sink->click_Pause();
}

void ZRN_TutorialClickSink::resumeClicks()
{
    if (ZRN_TutorialClickSink* sink = currentSink())
        sink->click_Resume();
}
