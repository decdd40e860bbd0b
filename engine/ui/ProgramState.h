#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "base/Types.h"
#include "ui/PixelEffect.h"

namespace engine {

class ShaderProgram;
class Texture;

// A program with the uniform values to draw with. Values are kept; nothing is sent anywhere.
class ProgramState : public Ref {
public:
    struct Uniform {
        enum class Type { Float, Int, Vec2, Vec3, Vec4, Mat4, Texture } type = Type::Float;
        std::vector<float> values;
        int intValue = 0;
        RefPtr<engine::Texture> texture;
    };

    static ProgramState* create(ShaderProgram* program);
    ~ProgramState() override;
    // The program's shared state (ShaderProgram::getDefaultProgramState).
    static ProgramState* getOrCreateWithProgram(ShaderProgram* program);

    ShaderProgram* getProgram() const { return m_program.get(); }

    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value);
    void setUniformVec2(const std::string& name, float x, float y);
    void setUniformVec3(const std::string& name, float x, float y, float z);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    void setUniformMat4(const std::string& name, const Mat4& value);
    void setUniformTexture(const std::string& name, Texture* texture);

    // Null when the uniform was never set.
    const Uniform* getUniform(const std::string& name) const;
    const std::map<std::string, Uniform>& getUniforms() const { return m_uniforms; }

    // What the program does to the pixels, for back ends that cannot run it.
    void setPixelEffect(const PixelEffect& effect) { m_pixelEffect = effect; }
    const PixelEffect& getPixelEffect() const { return m_pixelEffect; }
    // Uses the state to draw with a transform (counted).
    void apply(const Mat4& transform);
    unsigned getApplyCount() const { return m_applyCount; }
    const Mat4& getLastTransform() const { return m_lastTransform; }

private:
    ProgramState() = default;
    Uniform& slot(const std::string& name, Uniform::Type type);

    RefPtr<ShaderProgram> m_program;
    std::map<std::string, Uniform> m_uniforms;
    unsigned m_applyCount = 0;
    Mat4 m_lastTransform;
    PixelEffect m_pixelEffect;
};

}  // namespace engine
