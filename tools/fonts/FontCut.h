#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The characters (code points) of UTF-8 texts; a byte that starts no character is skipped.
std::set<char32_t> charactersOf(const std::vector<std::string>& texts);
std::string utf8Of(char32_t character);

// A TrueType font (the first face of a collection) cut down to the glyphs of `characters`, as the
// bytes of a TTF; nothing, with a one-line reason in `error`, when the font cannot be read or cut.
std::optional<std::vector<uint8_t>> cutFont(const std::string& sourcePath, const std::set<char32_t>& characters, std::string& error);

// The characters of `characters` that the font file has no glyph for (all of them when it cannot
// be read).
std::vector<char32_t> missingGlyphs(const std::string& fontPath, const std::set<char32_t>& characters);
