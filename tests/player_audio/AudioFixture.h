#pragma once

#include "EngineFixture.h"

#include "GuideClicks.h"

#include "audio/HeadlessAudioBackend.h"

#include <string>
#include <vector>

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

    GuideClicks m_guide;
};
