#pragma once

#include <map>
#include <string>

#include "base/Ref.h"

namespace engine {

class ProgramState;

// A shader program from vertex and fragment sources (headless: compiled by nobody). Linking
// checks that both sources have a main function and reads the uniforms they declare.
class ShaderProgram : public Ref {
public:
    // The engine's standard position-texture-colour shaders.
    static const char* const kPositionTextureColorVert;
    static const char* const kPositionTextureColorNoMvpVert;
    static const char* const kPositionTextureColorFrag;

    static ShaderProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    // Sources read through the file utilities; null when a file cannot be read.
    static ShaderProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    // The shared position-texture-colour program that sprites draw with.
    static ShaderProgram* getDefault();
    static void destroyDefault();

    bool initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    bool link();
    // Reads the declared uniforms again.
    void updateUniforms();
    // Forgets the link, as when the GL context is lost.
    void reset();

    bool isLinked() const { return m_linked; }
    const std::string& getVertexSource() const { return m_vertexSource; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }
    // Declared uniforms: name -> GLSL type ("vec3", "float", "mat4", ...).
    const std::map<std::string, std::string>& getUniforms() const { return m_uniforms; }
    bool hasUniform(const std::string& name) const { return m_uniforms.count(name) > 0; }

    // The program state shared by everything that draws with this program; it lives while
    // something holds it, and a new one is made after that.
    ProgramState* getDefaultProgramState();

private:
    ShaderProgram() = default;

    std::string m_vertexSource;
    std::string m_fragmentSource;
    bool m_linked = false;
    std::map<std::string, std::string> m_uniforms;
    friend class ProgramState;
    ProgramState* m_defaultState = nullptr;  // not retained: the state retains the program
};

}  // namespace engine
