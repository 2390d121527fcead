/*
 * Collects the characters that texts use, cuts a font to such a set with HarfBuzz, and looks up
 * with FreeType which of them a font file cannot draw. The character set is what links the steps:
 * the same one can go to cutFont and, once the bytes are saved, to missingGlyphs. The functions
 * share no state, and those that open library objects free them before returning.
 */
#include "fonts/FontCut.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-subset.h>
#include <hb.h>

std::set<char32_t> charactersOf(const std::vector<std::string>& texts)
{
    std::set<char32_t> characters;
    for (const std::string& text : texts) {
        for (std::size_t i = 0; i < text.size();) {
            const unsigned char lead = static_cast<unsigned char>(text[i]);
            // The high bits of the lead byte give the length; 0 marks a byte that cannot start a
            // character.
            const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
            if (length == 0 || i + length > text.size()) {
                // Moving on by one byte lets the reading catch the next lead byte.
                ++i;
                continue;
            }
            // The mask keeps the lead's own bits. For E4 B8 AD it is 0x7f >> 3 = 0x0f, which
            // leaves 4, and two steps of six bits make 0x4E2D.
            char32_t character = length == 1 ? lead : lead & (0x7f >> length);
            for (int k = 1; k < length; ++k) character = character << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
            // Control characters such as line breaks are left out, or they would be asked of the
            // font as glyphs.
            if (character >= 0x20) characters.insert(character);
            i += length;
        }
    }
    return characters;
}

// Reverses the decoding in charactersOf for one character: 0xE9 becomes C3 A9.
std::string utf8Of(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xc0 | c >> 6);
        out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += char(0xe0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3f));
        out += char(0x80 | (c & 0x3f));
    } else {
        out += char(0xf0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3f));
        out += char(0x80 | (c >> 6 & 0x3f));
        out += char(0x80 | (c & 0x3f));
    }
    return out;
}

std::optional<std::vector<uint8_t>> cutFont(const std::string& sourcePath, const std::set<char32_t>& characters, std::string& error)
{
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(sourcePath.c_str());
    if (!blob) {
        error = "cannot read " + sourcePath;
        return std::nullopt;
    }
    hb_face_t* face = hb_face_create(blob, 0);
    // The face keeps its own reference to the blob, so this one can go at once.
    hb_blob_destroy(blob);
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    std::optional<std::vector<uint8_t>> cut;
    if (input) {
        // The set belongs to input and is freed with it.
        hb_set_t* unicodes = hb_subset_input_unicode_set(input);
        for (char32_t c : characters) hb_set_add(unicodes, c);
        if (hb_face_t* subset = hb_subset_or_fail(face, input)) {
            hb_blob_t* bytes = hb_face_reference_blob(subset);
            unsigned length = 0;
            const char* data = hb_blob_get_data(bytes, &length);
            // The bytes are copied because data dies with its blob. An empty result leaves cut
            // unset and so ends in the error below.
            if (length > 0) cut = std::vector<uint8_t>(data, data + length);
            hb_blob_destroy(bytes);
            hb_face_destroy(subset);
        }
        hb_subset_input_destroy(input);
    }
    hb_face_destroy(face);
    if (!cut) error = "cannot cut " + sourcePath + " to its characters";
    return cut;
}

std::vector<char32_t> missingGlyphs(const std::string& fontPath, const std::set<char32_t>& characters)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // With no library or no readable font, all characters count as missing, so an unread file does
    // not pass for a complete one.
    if (FT_Init_FreeType(&library) != 0) return {characters.begin(), characters.end()};
    std::vector<char32_t> missing;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        missing.assign(characters.begin(), characters.end());
    } else {
        for (char32_t c : characters)
            if (FT_Get_Char_Index(face, c) == 0) missing.push_back(c);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return missing;
}
