#pragma once

#include "EngineFixture.h"

#include "framework/ZRN_TutorialClickSink.h"

#include "audio/HeadlessAudioBackend.h"

#include <string>
#include <vector>

// Stands in for the guide: records the clicks reported to it and honours its pause.
class RecordingClickSink : public ZRN_TutorialClickSink
{
public:
    void onClickEvent(int tag) override { clicks.push_back(tag); }
    bool isClickPause() const override { return paused; }
    void click_Pause() override { paused = true; }
    void click_Resume() override { paused = false; }

    std::vector<int> clicks;
    bool paused = false;
};

// The audio tables under fixtures/ (or the shipped ones), the recording audio back end and a
// fresh settings store in the test's writable path.
class AudioFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    void destroyExtraSingletons() override;

    // Every call the audio engine made to its back end.
    const std::vector<engine::HeadlessAudioBackend::Call>& calls() const;
    void clearCalls();
    // The calls of one operation, e.g. "playMusic".
    std::vector<engine::HeadlessAudioBackend::Call> callsOf(const std::string& op) const;
    // The file name of a recorded path ("" for none).
    static std::string fileName(const std::string& path);

    RecordingClickSink m_guide;
};
