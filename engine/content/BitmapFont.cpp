/*
 * Reads a text font description line by line into metrics, page paths, glyphs and kerning pairs.
 * load() looks in a path-keyed cache first and otherwise hands the file's text to parse(), which
 * splits each line with splitLine() and converts its numbers with readInt(). Checks that need the
 * whole file, such as page numbering and glyph pages, run after the last line. A failure anywhere
 * yields null, so callers do not get a half-filled font.
 */
#include "engine/content/BitmapFont.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Keyed by the path exactly as passed, so two spellings of one path are parsed and stored
// separately.
std::map<std::string, Ptr<BitmapFont>>& fontCache()
{
    static std::map<std::string, Ptr<BitmapFont>> cache;
    return cache;
}

// One line: a tag followed by key=value pairs; values may be quoted and contain spaces.
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> values;
};

// For example, char id=65 x=2 gives the tag char and the values id to 65 and x to 2. A blank line
// succeeds with an empty tag, which parse() skips. When a key repeats, the last value wins.
bool splitLine(const std::string& line, FntLine& out, std::string& error)
{
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpaces();
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') out.tag += line[i++];
    for (skipSpaces(); i < line.size(); skipSpaces()) {
        std::string key;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') key += line[i++];
        // The equals sign must follow the key directly; a space before it counts as a missing
        // value.
        if (i >= line.size() || line[i] != '=') {
            error = "\"" + key + "\" has no value";
            return false;
        }
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            // There are no escapes inside quotes: the next quote character ends the value.
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                error = "unterminated quote after " + key;
                return false;
            }
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') value += line[i++];
        }
        out.values[key] = value;
    }
    return true;
}

// A missing optional key returns true and leaves out untouched, so callers must set their default
// beforehand. A key that is present but malformed fails even when it is optional.
bool readInt(const FntLine& line, const char* key, bool required, long& out, std::string& error)
{
    auto found = line.values.find(key);
    if (found == line.values.end()) {
        if (required) error = line.tag + " lacks " + key;
        return !required;
    }
    // Some writers store comma lists (padding=0,0,0,0); only the first number matters to us.
    const std::string& text = found->second;
    char* end = nullptr;
    // strtol reports overflow through errno and does not clear it on success, so an old error
    // would otherwise reject a good number.
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    // The number must end at the string's end or at a comma: 12,5 reads as 12, while 12px is
    // refused.
    if (text.empty() || end == text.c_str() || errno != 0 || (*end != '\0' && *end != ',')) {
        error = line.tag + " " + key + "=" + text + " is not a number";
        return false;
    }
    return true;
}

std::string directoryOf(const std::string& path)
{
    // Keeps the slash so that a file name can be appended directly: fonts/a.fnt gives fonts/, and
    // a.fnt gives an empty string.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

uint64_t kerningKey(uint32_t first, uint32_t second)
{
    // The first id fills the high 32 bits, so order matters: (1, 2) gives 4294967298 and (2, 1)
    // gives 8589934593. Widening before the shift keeps those bits from being lost.
    return (uint64_t(first) << 32) | second;
}

}   // namespace

BitmapFont* BitmapFont::load(const std::string& fntPath)
{
    auto found = fontCache().find(fntPath);
    if (found != fontCache().end()) return found->second.get();
    if (!FileUtils::shared().isFileExist(fntPath)) {
        log("cannot load bitmap font: %s (file not found)", fntPath.c_str());
        return nullptr;
    }
    const std::optional<std::string> text = FileUtils::shared().getStringFromFile(fntPath);
    if (!text) return nullptr;
    BitmapFont* font = parse(*text, fntPath);
    // parse() returns an autoreleased font, so the cache's reference is what keeps it past the
    // next drain. Failures are not stored, and a later call tries the file again.
    if (font) fontCache()[fntPath] = font;
    return font;
}

void BitmapFont::purgeCache()
{
    // A font still in use elsewhere needs a reference of its own before this call.
    fontCache().clear();
}

BitmapFont* BitmapFont::parse(const std::string& text, const std::string& fntPath)
{
    // Line number 0 marks faults of the file as a whole, which are logged without a line.
    auto fail = [&](int lineNumber, const std::string& reason) -> BitmapFont* {
        if (lineNumber > 0)
            log("malformed bitmap font: %s (line %d: %s)", fntPath.c_str(), lineNumber, reason.c_str());
        else
            log("malformed bitmap font: %s (%s)", fntPath.c_str(), reason.c_str());
        return nullptr;
    };
    if (text.compare(0, 3, "BMF") == 0) return fail(0, "binary format; only the text format is read");

    // Owned here until the final return, so each early failure deletes the unfinished font.
    std::unique_ptr<BitmapFont> font(new BitmapFont());
    font->m_path = fntPath;
    bool hasCommon = false;
    // Stays -1 when the common line gives no page count, which turns off the count check at the
    // end.
    long pageCount = -1;
    std::map<long, std::string> pages;
    // Held back until all pages are known, because a char line may come before the page line it
    // refers to.
    std::vector<BitmapGlyph> glyphs;

    std::istringstream lines(text);
    std::string lineText;
    for (int lineNumber = 1; std::getline(lines, lineText); ++lineNumber) {
        FntLine line;
        std::string error;
        if (!splitLine(lineText, line, error)) return fail(lineNumber, error);
        long v = 0;
        if (line.tag == "info") {
            if (!readInt(line, "size", false, v, error)) return fail(lineNumber, error);
            // The size may be written as a negative number; its magnitude is kept.
            font->m_size = int(std::labs(v));
        } else if (line.tag == "common") {
            long base = 0;
            if (!readInt(line, "lineHeight", true, v, error) || !readInt(line, "base", false, base, error) ||
                !readInt(line, "pages", false, pageCount, error))
                return fail(lineNumber, error);
            if (v <= 0) return fail(lineNumber, "lineHeight must be positive");
            font->m_lineHeight = int(v);
            font->m_base = int(base);
            hasCommon = true;
        } else if (line.tag == "page") {
            if (!readInt(line, "id", true, v, error)) return fail(lineNumber, error);
            auto file = line.values.find("file");
            if (file == line.values.end() || file->second.empty()) return fail(lineNumber, "page lacks file");
            if (v < 0 || pages.count(v)) return fail(lineNumber, "bad or repeated page id");
            pages[v] = directoryOf(fntPath) + file->second;
        } else if (line.tag == "char") {
            // Just page has a default, since it is the one optional field; the others are set by
            // readInt() or the line fails before they are used.
            long id, x, y, width, height, xOffset, yOffset, xAdvance, page = 0;
            if (!readInt(line, "id", true, id, error) || !readInt(line, "x", true, x, error) || !readInt(line, "y", true, y, error) ||
                !readInt(line, "width", true, width, error) || !readInt(line, "height", true, height, error) ||
                !readInt(line, "xoffset", true, xOffset, error) || !readInt(line, "yoffset", true, yOffset, error) ||
                !readInt(line, "xadvance", true, xAdvance, error) || !readInt(line, "page", false, page, error))
                return fail(lineNumber, error);
            // Offsets and advance are left out of this test because they may be negative, for a
            // glyph that reaches back over the pen position.
            if (id < 0 || x < 0 || y < 0 || width < 0 || height < 0 || page < 0) return fail(lineNumber, "negative char field");
            BitmapGlyph glyph;
            glyph.id = uint32_t(id);
            glyph.rect = Rect(float(x), float(y), float(width), float(height));
            glyph.xOffset = int(xOffset);
            glyph.yOffset = int(yOffset);
            glyph.xAdvance = int(xAdvance);
            glyph.page = int(page);
            glyphs.push_back(glyph);
        } else if (line.tag == "kerning") {
            long first, second, amount;
            if (!readInt(line, "first", true, first, error) || !readInt(line, "second", true, second, error) ||
                !readInt(line, "amount", true, amount, error))
                return fail(lineNumber, error);
            font->m_kernings[kerningKey(uint32_t(first), uint32_t(second))] = int(amount);
        } else if (!line.tag.empty() && line.tag != "chars" && line.tag != "kernings") {
            return fail(lineNumber, "unknown line \"" + line.tag + "\"");
        }
    }

    if (!hasCommon) return fail(0, "no common line");
    if (pages.empty()) return fail(0, "no page");
    // Page ids must run from 0 without gaps, so that an id is also its index in m_pages. With ids
    // 0 and 2 the size is 2, the loop looks for 1 and fails.
    for (long id = 0; id < long(pages.size()); ++id) {
        if (!pages.count(id)) return fail(0, "page ids are not 0.." + std::to_string(pages.size() - 1));
        font->m_pages.push_back(pages[id]);
    }
    if (pageCount >= 0 && pageCount != long(pages.size()))
        return fail(0, "common says " + std::to_string(pageCount) + " pages, found " + std::to_string(pages.size()));
    for (const BitmapGlyph& glyph : glyphs) {
        if (glyph.page >= int(font->m_pages.size())) return fail(0, "char " + std::to_string(glyph.id) + " is on a missing page");
        // A repeated char id replaces the earlier glyph.
        font->m_glyphs[glyph.id] = glyph;
    }
    return autoreleased(font.release());
}

const BitmapGlyph* BitmapFont::glyph(uint32_t id) const
{
    // The pointer refers into the font's own map, so it must not be used after the font is
    // deleted.
    auto found = m_glyphs.find(id);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

int BitmapFont::kerning(uint32_t first, uint32_t second) const
{
    auto found = m_kernings.find(kerningKey(first, second));
    return found == m_kernings.end() ? 0 : found->second;
}

}   // namespace engine
