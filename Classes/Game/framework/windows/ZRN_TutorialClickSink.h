#ifndef ZRN_FRAMEWORK_ZRN_TUTORIALCLICKSINK_H
#define ZRN_FRAMEWORK_ZRN_TUTORIALCLICKSINK_H

// The guide's side of button clicks: every click is reported to it unless its click reporting
// is paused (the exit box pauses it while it is open). The guide installs itself as the sink;
// with none installed clicks go nowhere and pausing does nothing. Main thread only.
class ZRN_TutorialClickSink {
public:
    virtual ~ZRN_TutorialClickSink() = default;

    virtual void onClickEvent(int tag) = 0;
    virtual bool isClickPause() const = 0;
    virtual void click_Pause() = 0;
    virtual void click_Resume() = 0;

    static void install(ZRN_TutorialClickSink* sink);
    // Clears the sink only when it is `sink`.
    static void uninstall(ZRN_TutorialClickSink* sink);
    static ZRN_TutorialClickSink* installed();

    // The installed guide's operations; nothing without one. A click reaches the guide
    // only while its reporting is not paused.
    static void reportClick(int tag);
    static void pauseClicks();
    static void resumeClicks();
};

#endif
