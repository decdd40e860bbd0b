/*
 * Lets audio tests read back what the audio engine asked of its back end. SetUp points the
 * resources at the test's own tables and installs m_guide to collect click tags, and TearDown
 * takes it out before the base fixture ends. A test usually clears the record, acts, and then
 * looks up the calls by operation.
 */
#include "AudioFixture.h"

#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "player/ZRN_SystemAudio.h"

#include "audio/AudioEngine.h"
#include "platform/FileUtils.h"

using engine::HeadlessAudioBackend;

void AudioFixture::SetUp()
{
    EngineFixture::SetUp();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_TESTS_DIR "/player_audio/fixtures/");
    ZRN_TutorialClickSink::install(&m_guide);
}

void AudioFixture::TearDown()
{
    ZRN_TutorialClickSink::uninstall(&m_guide);
    EngineFixture::TearDown();
}

void AudioFixture::destroyExtraSingletons()
{
    ZRN_Singleton<ZRN_RoleSoundSystem>::destroyInstance();
    ZRN_Singleton<ZRN_SystemAudio>::destroyInstance();
}

const std::vector<HeadlessAudioBackend::Call>& AudioFixture::calls() const
{
    // The cast is unchecked, so it holds only while the engine runs on the headless back end.
    return static_cast<HeadlessAudioBackend*>(engine::AudioEngine::getInstance()->getBackend())->calls();
}

void AudioFixture::clearCalls()
{
    static_cast<HeadlessAudioBackend*>(engine::AudioEngine::getInstance()->getBackend())->clearCalls();
}

std::vector<HeadlessAudioBackend::Call> AudioFixture::callsOf(const std::string& op) const
{
    std::vector<HeadlessAudioBackend::Call> found;
    for (const HeadlessAudioBackend::Call& call : calls())
        if (call.op == op)
            found.push_back(call);
    return found;
}

std::string AudioFixture::fileName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // "sound/v1.wav" gives "v1.wav"; a path without a slash comes back whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
