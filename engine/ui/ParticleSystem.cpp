/*
 * Reads an effect's settings from a property list and keeps a record of its running state. A
 * failed read still leaves a usable node that knows its file name, with isLoaded false.
 */
#include "ui/ParticleSystem.h"

#include <new>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "sprites/PropertyList.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& file) {
    ParticleSystem* p = new (std::nothrow) ParticleSystem();
    // The result is ignored on purpose: callers get the node either way and ask isLoaded.
    p->initWithFile(file);
    p->autorelease();
    return p;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    Node::init();
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_file = file;
    m_active = true;
    const std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(file);
    PropertyList root;
    std::string error;
    // The checks run in order, so an empty file is never parsed and its warning carries no parser
    // message.
    if (bytes.empty() ||
        !PropertyList::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), root, error) ||
        !root.isDictionary()) {
        log(LogLevel::Warning, "particles: cannot read \"" + file + "\"" + (error.empty() ? "" : ": " + error));
        return false;
    }
    // A key that is absent leaves the member's default: duration -1, 0 particles, no texture name.
    if (const PropertyList* d = root.find("duration")) m_duration = static_cast<float>(d->number());
    if (const PropertyList* n = root.find("maxParticles")) m_totalParticles = static_cast<int>(n->number());
    if (const PropertyList* t = root.find("textureFileName")) m_textureFile = t->text();
    m_loaded = true;
    return true;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    ++m_resets;
}

void ParticleSystem::stopSystem() { m_active = false; }

}  // namespace engine
