#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One text the player reads, as its source holds it (Chinese, UTF-8): its catalogue key, and where
// it is written, for the translator.
struct SourceText {
    std::optional<std::string> context;   // the key; code texts have none (their source is their key)
    std::string text;
    std::string where;   // "content/layouts/vq_home_ui.layout:8"
    std::string font;    // the TTF its label names ("font/cjk.ttf"); empty: the language's own
    bool inPicture;      // drawn into a picture by the art generator, not by a label
};

// Every text of the game, in a fixed order: the layouts' keyed labels, the tables' text fields,
// the code's texts and the words drawn in pictures (those the art generator drew in this process:
// the content build draws before it checks, the update draws first). A label with a Chinese text and no key, or one
// key given two different texts in a layout, is a fault (one line each in `faults`).
std::vector<SourceText> collectSourceTexts(const std::filesystem::path& contentSource, std::vector<std::string>& faults);

// The catalogue key of a text: its context, else its source text.
inline const std::string& keyOf(const SourceText& text)
{
    return text.context ? *text.context : text.text;
}
