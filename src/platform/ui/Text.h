#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace zb {

enum class TextAlign : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A stretch of text in one colour, as the renderer draws it.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// A text widget. With rich text on, "<color=#ff0000>...</color>" and "<color=red>...</color>" colour
// their stretch and nest. A tag that is not understood or never closed, and a stray "</color>", show
// as written: a slip in a text leaves it readable instead of swallowing it.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }  // labels do not catch pointers meant for what lies under them

    int fontSize = 24;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool richText = true;

    const std::string& text() const { return text_; }
    void setText(std::string value);

    // The coloured runs of the text, in order; stretches outside any tag take the widget's colour.
    // A tagged stretch keeps its own colour but takes the widget's alpha too, so a fading text fades whole.
    const std::vector<TextRun>& runs() const;
    // What a reader sees: the text without its markup.
    std::string plainText() const;

    static std::vector<TextRun> parseMarkup(std::string_view text, Color base);

private:
    std::string text_;
    // The renderer asks every frame; the text changes rarely.
    mutable std::vector<TextRun> runs_;
    mutable std::string runsFor_;
    mutable Color runsColor_;
    mutable bool runsRich_ = true;
    mutable bool runsValid_ = false;
};

}  // namespace zb
