/*
 * Stores named uniform values for one shader program and counts the draws made with them. Every
 * setter goes through slot, which finds or creates the entry, marks its type and empties it, and
 * then writes the value into the returned reference. The state holds a reference to its program,
 * while the program's pointer to its default state is a plain one that the destructor has to
 * clear.
 */
#include "ui/ProgramState.h"

#include <new>

#include "base/Log.h"
#include "textures/Texture.h"
#include "ui/ShaderProgram.h"

namespace engine {

ProgramState* ProgramState::create(ShaderProgram* program) {
    if (!program) return nullptr;
    ProgramState* s = new (std::nothrow) ProgramState();
    s->m_program = program;
    s->autorelease();
    return s;
}

ProgramState::~ProgramState() {
    // Without this the program would go on pointing at a destroyed state. m_program is still valid
    // here, since members are released after the destructor body.
    if (m_program && m_program->m_defaultState == this) m_program->m_defaultState = nullptr;
}

ProgramState* ProgramState::getOrCreateWithProgram(ShaderProgram* program) {
    return program ? program->getDefaultProgramState() : nullptr;
}

ProgramState::Uniform& ProgramState::slot(const std::string& name, Uniform::Type type) {
    // An undeclared name only causes a warning; the value is stored all the same and getUniform
    // finds it.
    if (!m_program->hasUniform(name)) {
        log(LogLevel::Warning, "shader: the program declares no uniform \"" + name + "\"");
    }
    Uniform& u = m_uniforms[name];
    u.type = type;
    // Clears what an earlier type left, so a name that held a texture and is now set as a float
    // lets go of the texture. intValue is not reset, so read it only when the type is Int.
    u.values.clear();
    u.texture = nullptr;
    return u;
}

void ProgramState::setUniformFloat(const std::string& name, float value) { slot(name, Uniform::Type::Float).values = {value}; }

void ProgramState::setUniformInt(const std::string& name, int value) { slot(name, Uniform::Type::Int).intValue = value; }

void ProgramState::setUniformVec2(const std::string& name, float x, float y) { slot(name, Uniform::Type::Vec2).values = {x, y}; }

void ProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
    slot(name, Uniform::Type::Vec3).values = {x, y, z};
}

void ProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    slot(name, Uniform::Type::Vec4).values = {x, y, z, w};
}

void ProgramState::setUniformMat4(const std::string& name, const Mat4& value) {
    slot(name, Uniform::Type::Mat4).values.assign(value.m, value.m + 16);
}

void ProgramState::setUniformTexture(const std::string& name, Texture* texture) {
    slot(name, Uniform::Type::Texture).texture = texture;
}

const ProgramState::Uniform* ProgramState::getUniform(const std::string& name) const {
    auto it = m_uniforms.find(name);
    // The pointer leads into the map itself, so a later set of the same name changes what it
    // shows.
    return it == m_uniforms.end() ? nullptr : &it->second;
}

void ProgramState::apply(const Mat4& transform) {
    ++m_applyCount;
    m_lastTransform = transform;
}

}  // namespace engine
