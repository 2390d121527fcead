/*
 * Turns .po text into entries and back. parse walks the lines once with a Reader, which undoes the
 * quoting and records the fault that stops it; keyword lines fill the entry in hand, bare strings
 * extend the string last opened, and a finish step checks the entry and stores it when the next
 * one begins or the text ends. format writes strings through quoted, the reverse of unquote with
 * the same five escapes, so they can be read again.
 */
#include "locale/PoFile.h"

#include <set>
#include <sstream>

namespace {

// One line of the file, taken apart: what it starts with and the quoted string after it.
struct Reader {
    std::istringstream in;
    // References: the name and error given to parse must outlive the reader.
    const std::string& name;
    std::string& error;
    int lineNumber = 0;

    // Returns false so that callers can report and give up in one statement.
    bool fail(const std::string& what)
    {
        error = name + ":" + std::to_string(lineNumber) + ": " + what;
        return false;
    }

    // The C-style string literal that `text` holds (after its keyword): quotes and escapes undone.
    bool unquote(const std::string& text, std::string& out)
    {
        const std::size_t open = text.find_first_not_of(" \t");
        if (open == std::string::npos || text[open] != '"') return fail("a quoted string is missing");
        out.clear();
        std::size_t i = open + 1;
        for (; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] != '\\') {
                out += text[i];
                continue;
            }
            // Steps onto the escaped character, so an escaped quote does not end the loop as a
            // closing one.
            if (++i == text.size()) return fail("the string ends inside an escape");
            switch (text[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: return fail(std::string("an escape this catalogue does not use: \\") + text[i]);
            }
        }
        // The loop stops at a quote or at the end of the line; the end means no closing quote was
        // met.
        if (i == text.size()) return fail("the string is not closed");
        if (text.find_first_not_of(" \t", i + 1) != std::string::npos) return fail("something follows the closing quote");
        return true;
    }
};

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

}   // namespace

std::string PoEntry::compiledKey() const
{
    return context ? *context + '\x04' + source : source;
}

std::optional<PoFile> PoFile::parse(const std::string& text, const std::string& name, std::string& error)
{
    if (text.size() > kMaxBytes) {
        error = name + ": larger than a catalogue can be";
        return std::nullopt;
    }
    Reader reader{std::istringstream(text), name, error};
    PoFile file;
    bool headerSeen = false;
    // The \x04 keeps the two kinds apart: a context "Start" and a bare source "Start" do not
    // clash. Two entries with one context clash even if their sources differ, as find looks by
    // context alone.
    std::set<std::string> keys;   // a context, or (without one) \x04 and the source
    PoEntry entry;
    // Which string a continuation line adds to, and what the entry has so far.
    std::string* continued = nullptr;
    bool hasSource = false, hasTranslation = false;
    // Closes the entry in hand. Its faults carry the number of the line that made it close, which
    // is past the entry itself, or of the last line read when the text ends.
    auto finish = [&]() -> bool {
        if (!hasSource && !hasTranslation && !entry.context) {
            entry = PoEntry();   // comments alone: nothing to keep
            return true;
        }
        if (!hasSource || !hasTranslation) return reader.fail("an entry needs a msgid and a msgstr");
        // An empty msgid without a context is the header; with a context it is a fault.
        if (entry.source.empty() && !entry.context) {
            if (headerSeen) return reader.fail("a second header");
            headerSeen = true;
            file.header = entry.translation;
            file.headerNotes = entry.notes;
        } else if (entry.source.empty()) {
            return reader.fail("an empty msgid");
        } else if (!keys.insert(entry.context ? *entry.context : '\x04' + entry.source).second) {
            return reader.fail("the entry is there twice (msgctxt " + quoted(entry.context.value_or("")) + ")");
        } else {
            file.entries.push_back(entry);
        }
        // Resetting the entry can destroy the context string that continued points to, so the
        // pointer is cleared too.
        entry = PoEntry();
        hasSource = hasTranslation = false;
        continued = nullptr;
        return true;
    };

    auto readAll = [&]() -> bool {
        std::string line;
        bool ignoredPlural = false;   // continuation lines of msgid_plural and msgstr[1..] are skipped
        while (std::getline(reader.in, line)) {
            ++reader.lineNumber;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::size_t start = line.find_first_not_of(" \t");
            // A blank line does not close an entry; the next comment, msgctxt or msgid does.
            if (start == std::string::npos) continue;
            line = line.substr(start);
            std::string value;
            if (line[0] == '"') {
                if (!continued && !ignoredPlural) return reader.fail("a string with no keyword before it");
                // Skipped plural strings are still unquoted, so a malformed one is a fault, but
                // their text goes nowhere.
                if (!reader.unquote(line, value)) return false;
                if (continued) *continued += value;
                continue;
            }
            ignoredPlural = false;
            if (line[0] == '#') {
                // A comment after a msgstr belongs to the next entry, so the current one closes
                // first. Other # lines, such as flags besides fuzzy, are passed over and will be
                // missing from format's output.
                if (hasTranslation && !finish()) return false;
                continued = nullptr;
                if (startsWith(line, "#,") && line.find("fuzzy") != std::string::npos)
                    entry.fuzzy = true;
                else if (startsWith(line, "#. "))
                    entry.comments.push_back(line.substr(3));
                else if (startsWith(line, "# ") || line == "#")
                    entry.notes.push_back(line.size() > 2 ? line.substr(2) : "");
                else if (startsWith(line, "#| msgid ")) {
                    // The previous source is taken from one line, as format writes it: a
                    // continuation on a further #| line is not picked up.
                    if (!reader.unquote(line.substr(9), value)) return false;
                    entry.previousSource = value;
                }
                continue;
            }
            const std::size_t keywordEnd = line.find_first_of(" \t");
            const std::string keyword = line.substr(0, keywordEnd);
            const std::string rest = keywordEnd == std::string::npos ? std::string() : line.substr(keywordEnd);
            if (keyword == "msgctxt") {
                // msgctxt opens an entry, so one that holds a msgid must end here; if its msgstr
                // is missing, finish reports that.
                if ((hasSource || hasTranslation) && !finish()) return false;
                if (entry.context) return reader.fail("a second msgctxt");
                if (!reader.unquote(rest, value)) return false;
                entry.context = value;
                continued = &*entry.context;
            } else if (keyword == "msgid") {
                if (hasTranslation && !finish()) return false;
                if (hasSource) return reader.fail("a second msgid");
                if (!reader.unquote(rest, entry.source)) return false;
                entry.line = reader.lineNumber;
                hasSource = true;
                continued = &entry.source;
            } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
                if (!hasSource) return reader.fail("a msgstr with no msgid before it");
                if (hasTranslation) return reader.fail("a second msgstr");
                if (!reader.unquote(rest, entry.translation)) return false;
                hasTranslation = true;
                continued = &entry.translation;
            } else if (keyword == "msgid_plural" || startsWith(keyword, "msgstr[")) {
                // Forms from msgstr[1] on reach this branch, as msgstr[0] was taken above.
                // Clearing continued keeps their further strings from being added to the
                // translation.
                if (!reader.unquote(rest, value)) return false;
                continued = nullptr;
                ignoredPlural = true;
            } else {
                return reader.fail("not a catalogue line: " + keyword);
            }
        }
        // No later line closes the last entry.
        return finish();
    };
    if (!readAll()) return std::nullopt;
    return file;
}

std::string PoFile::format() const
{
    std::string out;
    for (const std::string& note : headerNotes) out += "# " + note + "\n";
    out += "msgid \"\"\nmsgstr \"\"\n";
    std::istringstream headerLines(header);
    // One quoted string for each header line, so a header of two lines gives two. getline drops
    // the line end, so it is put back, also after a last line that had none.
    for (std::string line; std::getline(headerLines, line);) out += quoted(line + "\n") + "\n";
    for (const PoEntry& entry : entries) {
        out += "\n";
        for (const std::string& note : entry.notes) out += "# " + note + "\n";
        for (const std::string& comment : entry.comments) out += "#. " + comment + "\n";
        if (entry.fuzzy) out += "#, fuzzy\n";
        if (entry.previousSource) out += "#| msgid " + quoted(*entry.previousSource) + "\n";
        if (entry.context) out += "msgctxt " + quoted(*entry.context) + "\n";
        out += "msgid " + quoted(entry.source) + "\n";
        out += "msgstr " + quoted(entry.translation) + "\n";
    }
    return out;
}

const PoEntry* PoFile::find(const std::optional<std::string>& context, const std::string& source) const
{
    // With a context the source is not compared, so an entry is still found after its text has
    // changed.
    for (const PoEntry& entry : entries)
        if (entry.context == context && (context || entry.source == source)) return &entry;
    return nullptr;
}
