#pragma once
#include <map>
#include <mutex>
#include <set>
#include <string>

// The words drawn into pictures, in the language being drawn: the art generator writes them in
// Chinese where it draws, and Canvas::text (the one place that draws words) asks here for the
// words it shows. Chinese shows itself; another language shows its catalogue's translation of the
// words (the entry with no context whose source they are, as for the code's texts). Every word
// asked for is remembered, so that the catalogue's check knows them. Shared by the drawing threads.
namespace art {

class ArtWords {
public:
    static ArtWords& shared();

    // Words -> translation of the language about to be drawn; empty: draw the Chinese.
    void setTranslations(std::map<std::string, std::string> translations);
    bool translating() const;

    std::string shown(const std::string& chinese);   // the words to draw
    std::set<std::string> drawn() const;             // every word asked for since the process began
    std::set<std::string> untranslated() const;      // asked for while translating, with no translation

private:
    mutable std::mutex m_lock;
    std::map<std::string, std::string> m_translations;
    bool m_translating = false;
    std::set<std::string> m_drawn;
    std::set<std::string> m_untranslated;
};

}   // namespace art
