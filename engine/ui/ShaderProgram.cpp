/*
 * Keeps a vertex and a fragment source and answers questions about them from their text: which
 * uniforms they declare, and whether both have a main function. No graphics call is made here.
 * Initialising stores the sources and reads the uniforms but leaves the program unlinked, so
 * link() has to follow; the shared default program does this for itself on first use.
 */
#include "ui/ShaderProgram.h"

#include <new>

#include "ui/CreateMacros.h"
#include <sstream>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "ui/ProgramState.h"

namespace engine {
namespace {

// Holds the reference that came from `new`; it is not autoreleased, and destroyDefault() gives it
// up.
ShaderProgram* s_default = nullptr;

void readUniforms(const std::string& source, std::map<std::string, std::string>& out) {
    std::istringstream in(source);
    std::string word;
    while (in >> word) {
        // Words are split at white space. "uniform lowp vec4 u_tint[2];" first reads type "lowp"
        // and name "vec4"; the precision test shifts them to "vec4" and "u_tint[2];", and the cut
        // leaves "u_tint".
        if (word != "uniform") continue;
        std::string type, name;
        in >> type >> name;
        if (type == "lowp" || type == "mediump" || type == "highp") {
            type = name;
            in >> name;
        }
        const size_t end = name.find_first_of(";[");
        if (end != std::string::npos) name.resize(end);
        if (!name.empty()) out[name] = type;
    }
}

}  // namespace

// The varyings must agree in name and type with those of kPositionTextureColorFrag, or the pair
// cannot be linked by GLSL's rules.
const char* const ShaderProgram::kPositionTextureColorVert =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "uniform mat4 CC_MVPMatrix;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "    gl_Position = CC_MVPMatrix * a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";

// Differs from the source above in its matrix alone: positions are multiplied by CC_PMatrix, so
// that is the uniform to supply.
const char* const ShaderProgram::kPositionTextureColorNoMvpVert =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "uniform mat4 CC_PMatrix;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "    gl_Position = CC_PMatrix * a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";

// The texel is multiplied by the vertex colour, so opaque white shows the texture unchanged.
const char* const ShaderProgram::kPositionTextureColorFrag =
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main() {\n"
    "    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);\n"
    "}\n";

ShaderProgram* ShaderProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
    ENGINE_RETURN_CREATED(ShaderProgram, initWithByteArrays(vertexSource, fragmentSource));
}

ShaderProgram* ShaderProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    const std::string v = FileUtils::getInstance()->getStringFromFile(vertexFile);
    const std::string f = FileUtils::getInstance()->getStringFromFile(fragmentFile);
    // An empty file counts as unreadable. When both are empty, the message names the vertex file.
    if (v.empty() || f.empty()) {
        log(LogLevel::Error, "shader: cannot read \"" + (v.empty() ? vertexFile : fragmentFile) + "\"");
        return nullptr;
    }
    return createWithByteArrays(v, f);
}

ShaderProgram* ShaderProgram::getDefault() {
    if (!s_default) {
        s_default = new (std::nothrow) ShaderProgram();
        s_default->initWithByteArrays(kPositionTextureColorVert, kPositionTextureColorFrag);
        s_default->link();
    }
    return s_default;
}

void ShaderProgram::destroyDefault() {
    // Pointers from getDefault() that were not retained may dangle after this; the next call
    // builds a new program.
    if (s_default) s_default->release();
    s_default = nullptr;
}

bool ShaderProgram::initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
    // Tested before anything is stored, so a refused call leaves the former sources, uniforms and
    // link state as they were.
    if (vertexSource.empty() || fragmentSource.empty()) {
        log(LogLevel::Error, "shader: a program needs a vertex and a fragment source");
        return false;
    }
    m_vertexSource = vertexSource;
    m_fragmentSource = fragmentSource;
    m_linked = false;
    updateUniforms();
    return true;
}

bool ShaderProgram::link() {
    // Assigned on failure too, so a program that was linked before loses that state.
    m_linked = m_vertexSource.find("main") != std::string::npos && m_fragmentSource.find("main") != std::string::npos;
    if (!m_linked) log(LogLevel::Error, "shader: a source has no main function; the program does not link");
    return m_linked;
}

void ShaderProgram::updateUniforms() {
    m_uniforms.clear();
    readUniforms(m_vertexSource, m_uniforms);
    // Read second, so for a uniform declared in both sources the fragment's type is the one kept.
    readUniforms(m_fragmentSource, m_uniforms);
}

// Sources and uniforms stay, so link() alone restores the program.
void ShaderProgram::reset() { m_linked = false; }

ProgramState* ShaderProgram::getDefaultProgramState() {
    // Made on first use and then shared by all callers; if create() returns null, the next call
    // tries again.
    if (!m_defaultState) m_defaultState = ProgramState::create(this);
    return m_defaultState;
}

}  // namespace engine
