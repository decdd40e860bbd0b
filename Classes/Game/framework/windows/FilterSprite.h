#ifndef ZRN_FRAMEWORK_FILTERSPRITE_H
#define ZRN_FRAMEWORK_FILTERSPRITE_H

#include "base/Mat4.h"
#include "sprites/Sprite.h"
#include "ui/CustomCommand.h"

#include <string>

namespace engine
{
class SpriteFrame;
class Texture;
} // namespace engine

// A sprite drawn through a 4 x 4 colour matrix (identity at first): output = matrix x (vertex
// colour x texel). Its grey mode is how locked or unavailable pictures are shown. Every
// initialiser gives it its own filter program; the matrix also travels as the program
// state's pixel effect, so the software renderer draws it as well.
class FilterSprite : public engine::Sprite
{
public:
    static constexpr const char* kMatrixUniform = "fiterMat";
    static const char* const kFragmentSource;

    static FilterSprite* create();
    static FilterSprite* create(const std::string& file);
    static FilterSprite* create(const std::string& file, const engine::Rect& rect);
    static FilterSprite* createWithTexture(engine::Texture* texture);
    static FilterSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated);
    // Null for a null frame.
    static FilterSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static FilterSprite* createWithSpriteFrameName(const std::string& name);

    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform) override;
    void onDraw(const engine::Mat4& transform, uint32_t flags);

    void setFilterMat(const engine::Mat4& matrix);
    const engine::Mat4& getFilterMat() const { return m_filterMat; }
    // The grey matrix, or the identity.
    void setGray(bool grey);

protected:
    FilterSprite() = default;

private:
    engine::CustomCommand m_customCommand;
    engine::Mat4 m_filterMat;
};

#endif
