#pragma once

#include <string>
#include <vector>

namespace engine {
class FrameInput;
}

// Input to replay, one step a line, applied before the frame of its number (frames count
// from 1):
//   <frame> tap <x> <y>     a finger down and up at frame pixels from the top-left corner
//   <frame> down <x> <y>    the finger goes down there (a drag: down, moves, up)
//   <frame> move <x> <y>    the finger moves there
//   <frame> up <x> <y>      the finger is lifted there
//   <frame> type <text>     the rest of the line to the text field the input method serves
//   <frame> back            the hardware back key pressed and released
// Blank lines and lines starting with '#' are skipped. Steps of one frame run in file order.
class InputScript {
public:
    enum class Kind { Tap, Down, Move, Up, Type, Back };
    struct Step {
        int frame = 0;
        Kind kind = Kind::Back;
        float x = 0.f, y = 0.f;
        std::string text;
    };

    // False with "<name>:<line>: <what>" in `error` on the first bad line; nothing is kept then.
    bool parse(const std::string& text, const std::string& name, float frameWidth, float frameHeight,
               std::string& error);
    bool load(const std::string& path, float frameWidth, float frameHeight, std::string& error);

    // Applies the steps of a frame.
    void play(int frame, engine::FrameInput& input) const;
    int lastFrame() const { return m_steps.empty() ? 0 : m_steps.back().frame; }
    const std::vector<Step>& steps() const { return m_steps; }

private:
    std::vector<Step> m_steps; // by frame, then file order
};
