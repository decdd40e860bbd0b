#pragma once

#include <array>
#include <string>

#include "base/RefPtr.h"
#include "scene/Node.h"
#include "sprites/SpriteFrame.h"

namespace engine {

// A frame cut in nine by insets from its edges: the corners keep their size, the edges stretch
// along one axis, the centre along both, to fill the content size (the preferred size).
class NineSliceSprite : public Node {
public:
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    ENGINE_CREATE_FUNC(NineSliceSprite)
    static NineSliceSprite* create(const std::string& file);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when no cached frame has that name.
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Keeps the content size; a null frame is ignored.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    const std::string& getSpriteFrameName() const { return m_frameName; }
    // The frame's untrimmed size.
    Size getOriginalSize() const;

    // Default: a third of the frame on every side.
    void setInsets(const Insets& insets);
    const Insets& getInsets() const { return m_insets; }

    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

    // The nine destination rectangles in node space, row by row from the bottom-left.
    std::array<Rect, 9> getSliceRects() const;

protected:
    NineSliceSprite() = default;

    RefPtr<SpriteFrame> m_frame;
    std::string m_frameName;
    Insets m_insets;
    bool m_insetsSet = false;
};

}  // namespace engine
