#pragma once

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One run of a rich text: its kind, tag, colour and opacity.
class RichElement : public Ref {
public:
    enum class Type { Text };

    Type getType() const { return m_type; }
    int getTag() const { return m_tag; }
    const Color3B& getColor() const { return m_color; }
    uint8_t getOpacity() const { return m_opacity; }

protected:
    explicit RichElement(Type type) : m_type(type) {}
    bool init(int tag, const Color3B& color, uint8_t opacity);

private:
    Type m_type;
    int m_tag = -1;
    Color3B m_color;
    uint8_t m_opacity = 255;
};

// A run of text in one system font and size.
class RichElementText : public RichElement {
public:
    static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                   const std::string& fontName, float fontSize);
    virtual bool init(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                      const std::string& fontName, float fontSize);

    const std::string& getText() const { return m_text; }
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }

protected:
    RichElementText() : RichElement(Type::Text) {}

private:
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0.f;
};

// Text made of runs that each keep their own colour, font and size, drawn by one label per
// piece of a run.
//
// With content adapt on (the default) the runs stand on one row and the widget takes the size
// of its text. With it off, setContentSize gives the custom size and the runs wrap at its
// width: a run goes on from where the previous one ended, and what does not fit continues on
// the next rows, broken by the labels' text metrics ("\n" always breaks). A piece keeps its
// trailing spaces, so the run after it starts after them.
//
// formatText() forms the rows of label renderers into m_elementRenders and hands them to
// formarRenderers(), the overridable layout step, which places them as protected children
// (children of the widget that getChildren() does not list and removeAllChildren() keeps).
// A change of the elements, the mode, the vertical space or the custom width formats again on
// the next formatText() or visit.
class RichText : public Node {
public:
    ENGINE_CREATE_FUNC(RichText)
    bool init() override;
    ~RichText() override;

    void pushBackElement(RichElement* element);
    void insertElement(RichElement* element, std::size_t index);
    void removeElement(std::size_t index);
    void removeElement(RichElement* element);
    void removeAllElements();
    const RefVector<RichElement>& getElements() const { return m_elements; }

    // Space added below each wrapped row.
    void setVerticalSpace(float space);
    float getVerticalSpace() const { return m_verticalSpace; }

    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return m_ignoreSize; }
    // Records the custom size; the content size becomes the renderer size while content adapt
    // is on, the custom size otherwise.
    void setContentSize(const Size& size) override;
    const Size& getCustomSize() const { return m_customSize; }

    // Forms the rows and lays them out, when something changed since the last time.
    void formatText();
    // The size of the laid-out text.
    const Size& getVirtualRendererSize() const { return m_rendererSize; }

    void addProtectedChild(Node* child, int localZOrder);
    void removeAllProtectedChildren();
    // In local z order, then arrival.
    const RefVector<Node>& getProtectedChildren() const { return m_protectedChildren; }
    // Both also take protected children (removal always cleans them up).
    void removeChild(Node* child, bool cleanup = true) override;
    void reorderChild(Node* child, int localZOrder) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const Mat4& parentTransform) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void setCascadeOpacityEnabled(bool enabled) override;
    void setCascadeColorEnabled(bool enabled) override;

protected:
    RichText() = default;

    // Sets the widget up; called once by init.
    virtual void initRenderer();
    // Places the renderers of m_elementRenders, adds them as protected children, and reports
    // the laid-out size with setVirtualRendererSize. Rows top down at the custom height, each
    // row as high as its highest renderer plus the vertical space; one row from x = 0 at y = 0
    // while content adapt is on.
    virtual void formarRenderers();
    // Content adapt on: the content becomes `size`; off: the custom size.
    void updateContentSizeWithTextureSize(const Size& size);
    void setVirtualRendererSize(const Size& size) { m_rendererSize = size; }
    // The height of a row's highest renderer.
    static float rowHeight(const RefVector<Node>& row);
    // Anchors a row's renderers at their lower-left corners side by side from x = 0 at y,
    // adds them as protected children at z 1, and returns the row's width.
    float placeRow(const RefVector<Node>& row, float y);

    // The rows formed by formatText, each a list of label renderers.
    std::vector<RefVector<Node>> m_elementRenders;

private:
    void markFormatDirty() { m_formatDirty = true; }
    void formRows();
    void formRowsAt(float width);
    void insertProtected(Node* child);
    void detachProtected(Node* child);

    RefVector<RichElement> m_elements;
    RefVector<Node> m_protectedChildren;
    float m_verticalSpace = 0.f;
    bool m_ignoreSize = true;
    bool m_formatDirty = true;
    Size m_customSize;
    Size m_rendererSize;
};

} // namespace engine
