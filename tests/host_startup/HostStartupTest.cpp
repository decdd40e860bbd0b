/*
 * Runs the host under SDL's dummy drivers and checks when sound comes up. After the first step the
 * engine is still on the headless audio backend with the login's music playing; after the second
 * it is on the SDL backend and the music plays there. The process's loaded shared objects are
 * searched too, to show which libraries the first frame leaves unopened.
 */
#include "HostOptions.h"
#include "HostProgram.h"

#include "audio/AudioEngine.h"
#include "audio/HeadlessAudioBackend.h"
#include "sdl/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <link.h>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

// Whether a loaded object's path holds `name`.
bool loaded(const std::string& name)
{
    struct Search {
        const std::string* name;
        bool found;
    } search{&name, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            // The name is tested for null first, as a std::string must not be built from a null
            // pointer.
            if (info->dlpi_name && std::string(info->dlpi_name).find(*s->name) != std::string::npos)
                s->found = true;
            // Zero keeps dl_iterate_phdr() going to the next object; any other value would end the
            // walk.
            return 0;
        },
        &search);
    return search.found;
}

class HostStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test processes running side by side out of each other's directory.
        m_dir = (std::filesystem::temp_directory_path() / ("zrn-host-startup-" + std::to_string(::getpid()))).string();
        m_options.resources = ZRN_RESOURCES_DIR;
        m_options.writable = m_dir;
    }
    void TearDown() override
    {
        std::error_code ec;
        // With an error code passed in, a failed removal is reported there instead of thrown.
        std::filesystem::remove_all(m_dir, ec);
    }

    HostOptions m_options;
    std::string m_dir;
};

TEST_F(HostStartup, SoundStartsAfterTheFirstPresentedFrameWithTheMusicAskedForBefore)
{
    HostProgram host(m_options);
    ASSERT_EQ(host.start(), 0);
    AudioEngine* audio = AudioEngine::getInstance();
    ASSERT_TRUE(host.step()); // the login's first frame, presented
    const auto* before = dynamic_cast<const HeadlessAudioBackend*>(audio->getBackend());
    ASSERT_NE(before, nullptr) << "sound started before the first frame was presented";
    ASSERT_TRUE(before->isMusicPlaying()) << "the login asks for its music in its first frame";
    // Nothing the first frame needs opens the libraries opened on first use.
    EXPECT_FALSE(loaded("libSDL2_mixer"));
    EXPECT_FALSE(loaded("libcurl"));
    EXPECT_FALSE(loaded("libcrypto"));

    ASSERT_TRUE(host.step());
    // The backend is fetched again because the step has replaced the one seen above.
    const auto* sound = dynamic_cast<const SdlAudioBackend*>(audio->getBackend());
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isMusicPlaying());
    EXPECT_TRUE(loaded("libSDL2_mixer"));
    host.shutdown();
}

} // namespace
