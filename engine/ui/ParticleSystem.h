#pragma once

#include <string>

#include "scene/Node.h"

namespace engine {

// A particle effect from its property-list file. Headless: nothing is simulated; the file's
// duration, particle count and texture are read and reset/stop are recorded.
class ParticleSystem : public Node {
public:
    // Never null: a missing or unreadable file gives an effect that is not loaded (logged).
    static ParticleSystem* create(const std::string& file);
    bool initWithFile(const std::string& file);

    const std::string& getFile() const { return m_file; }
    bool isLoaded() const { return m_loaded; }
    // -1 for an endless effect.
    float getDuration() const { return m_duration; }
    int getTotalParticles() const { return m_totalParticles; }
    const std::string& getTextureFile() const { return m_textureFile; }

    // Starts the effect again from the beginning.
    void resetSystem();
    void stopSystem();
    bool isActive() const { return m_active; }
    unsigned getResetCount() const { return m_resets; }
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }

protected:
    ParticleSystem() = default;

    std::string m_file;
    bool m_loaded = false;
    float m_duration = -1.0f;
    int m_totalParticles = 0;
    std::string m_textureFile;
    bool m_active = true;
    unsigned m_resets = 0;
    bool m_autoRemove = false;
};

}  // namespace engine
