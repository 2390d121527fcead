/*
 * Decides which words a picture shows and records what was asked for. One shared instance serves
 * all drawing threads, and a mutex guards its state. Translations are set before a language is
 * drawn.
 */
#include "art/ArtWords.h"

#include <algorithm>

namespace art {

ArtWords& ArtWords::shared()
{
    static ArtWords words;
    return words;
}

void ArtWords::setTranslations(std::map<std::string, std::string> translations)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // An empty map switches translating off. The untranslated list starts again for each language,
    // while the drawn words are kept.
    m_translating = !translations.empty();
    m_translations = std::move(translations);
    m_untranslated.clear();
}

bool ArtWords::translating() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_translating;
}

std::string ArtWords::shown(const std::string& chinese)
{
    // Marks and figures ("?", "x3") read the same in every language.
    if (std::all_of(chinese.begin(), chinese.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return chinese;
    // Pure ASCII text has already returned, so it is not recorded. Text without a translation is
    // noted and drawn in Chinese.
    std::lock_guard<std::mutex> guard(m_lock);
    m_drawn.insert(chinese);
    if (!m_translating) return chinese;
    auto found = m_translations.find(chinese);
    if (found != m_translations.end()) return found->second;
    m_untranslated.insert(chinese);
    return chinese;
}

std::set<std::string> ArtWords::drawn() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_drawn;
}

std::set<std::string> ArtWords::untranslated() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_untranslated;
}

}   // namespace art
