/*
 * Turns indented text into a tree of entries, one node per line, with nesting given by leading
 * spaces. parse() measures the indent, has parseLine() read the class name and properties, and
 * attaches the entry to the nearest shallower line above it. The first fault stops the work by
 * exception; parse() logs it and returns no document.
 */
#include "engine/content/LayoutDocument.h"

#include <sstream>

#include "engine/base/Log.h"

namespace engine {

namespace {

struct LineFault {
    int line;
    std::string message;
};

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Splits "Class key=value key="quoted value" ..." into its parts.
LayoutEntry parseLine(const std::string& text, std::size_t at, int line)
{
    LayoutEntry entry;
    entry.line = line;
    auto skipSpaces = [&] {
        while (at < text.size() && text[at] == ' ') ++at;
    };
    while (at < text.size() && isNameChar(text[at])) entry.className += text[at++];
    if (entry.className.empty()) throw LineFault{line, "expected a class name"};
    for (;;) {
        skipSpaces();
        // A # starts a comment only where a key could begin; in color=#ff it is part of the value.
        if (at >= text.size() || text[at] == '#') break;
        std::string key;
        while (at < text.size() && isNameChar(text[at])) key += text[at++];
        if (key.empty() || at >= text.size() || text[at] != '=') throw LineFault{line, "expected key=value"};
        ++at;
        std::string value;
        if (at < text.size() && text[at] == '"') {
            ++at;
            bool closed = false;
            while (at < text.size()) {
                char c = text[at++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && at < text.size()) {
                    char escaped = text[at++];
                    // Backslash n becomes a line break; any other escaped character stands for
                    // itself, which is how quotes and backslashes are written.
                    value += escaped == 'n' ? '\n' : escaped;
                } else {
                    value += c;
                }
            }
            if (!closed) throw LineFault{line, "unterminated quoted value of \"" + key + "\""};
        } else {
            while (at < text.size() && text[at] != ' ') value += text[at++];
        }
        for (const auto& existing : entry.properties)
            if (existing.first == key) throw LineFault{line, "\"" + key + "\" given twice"};
        // Tested before adding, so exactly kMaxProperties are allowed.
        if (entry.properties.size() == LayoutDocument::kMaxProperties)
            throw LineFault{line, "more than " + std::to_string(LayoutDocument::kMaxProperties) + " properties"};
        entry.properties.emplace_back(key, value);
    }
    return entry;
}

}   // namespace

const std::string* LayoutEntry::find(const std::string& key) const
{
    for (const auto& property : properties)
        if (property.first == key) return &property.second;
    return nullptr;
}

std::optional<LayoutDocument> LayoutDocument::parse(const std::string& text, const std::string& path)
{
    // The chain of open entries with their indentation; each new line closes the deeper ones.
    struct Open {
        // Indents grow strictly from the root to the last open entry.
        std::size_t indent;
        LayoutEntry* entry;
    };
    LayoutDocument document;
    std::vector<Open> open;
    bool haveRoot = false;
    std::size_t nodes = 0;
    try {
        std::istringstream in(text);
        std::string lineText;
        for (int line = 1; std::getline(in, lineText); ++line) {
            if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
            std::size_t indent = 0;
            while (indent < lineText.size() && lineText[indent] == ' ') ++indent;
            if (indent < lineText.size() && lineText[indent] == '\t') throw LineFault{line, "indent with spaces, not tabs"};
            // Blank and comment lines are skipped before counting, so their indent closes no
            // entry.
            if (indent == lineText.size() || lineText[indent] == '#') continue;

            if (++nodes > kMaxNodes) throw LineFault{line, "more than " + std::to_string(kMaxNodes) + " nodes"};
            LayoutEntry entry = parseLine(lineText, indent, line);
            if (!haveRoot) {
                if (indent != 0) throw LineFault{line, "the first node must not be indented"};
                document.root = std::move(entry);
                open.push_back({0, &document.root});
                haveRoot = true;
                continue;
            }
            while (!open.empty() && open.back().indent >= indent) open.pop_back();
            // With indents 0, 4, 2 the third line closes the second and becomes a child of the
            // root; another line at indent 0 closes the root too and is refused.
            if (open.empty()) throw LineFault{line, "a layout has one root node; indent this line under it"};
            if (open.size() == kMaxDepth) throw LineFault{line, "nodes nested deeper than " + std::to_string(kMaxDepth) + " levels"};
            LayoutEntry* parent = open.back().entry;
            // Growing this vector may move earlier siblings, but those were closed above, so no
            // pointer in open refers to them. Attaching before closing would leave dangling
            // pointers.
            parent->children.push_back(std::move(entry));
            open.push_back({indent, &parent->children.back()});
        }
        if (!haveRoot) throw LineFault{0, "no node in the file"};
    } catch (const LineFault& fault) {
        log("layout %s:%d: %s", path.c_str(), fault.line, fault.message.c_str());
        return std::nullopt;
    }
    return document;
}

}   // namespace engine
