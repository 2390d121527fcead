/*
 * Turns drawn canvases and sheets into files and keeps one failure flag for the whole run. Each
 * write first asks target() where the picture goes, then has check() reject blank ones, and only
 * then encodes. The flag is atomic and the sample list is locked, because drawers may share the
 * job across threads.
 */
#include "art/ArtJob.h"

#include <cstdio>

namespace art {

bool ArtJob::check(const Canvas& picture, const std::string& path)
{
    if (picture.width() > 0 && picture.height() > 0 && picture.opaqueShare() > 0.01) return true;
    std::fprintf(stderr, "outpost-tool: art: %s came out blank\n", path.c_str());
    m_failed = true;
    return false;
}

// With language "en", "res/ui/a.png" goes to <out>/lang/en/res/ui/a.png and its folders are
// created. An empty result means there is nothing to write.
std::filesystem::path ArtJob::target(bool hasWords, const std::string& path) const
{
    if (m_language.empty()) return m_out / path;
    if (!hasWords) return {};
    const std::filesystem::path file = m_out / "lang" / m_language / path;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return file;
}

bool ArtJob::png(const Canvas& picture, const std::string& path)
{
    const std::filesystem::path file = target(picture.hasWords(), path);
    // A picture this language does not need counts as success and is not checked for blankness.
    if (file.empty()) return true;
    if (!check(picture, path)) return false;
    const bool ok = picture.writePng(file);
    if (!ok) m_failed = true;
    return ok;
}

bool ArtJob::jpg(const Canvas& picture, const std::string& path)
{
    const std::filesystem::path file = target(picture.hasWords(), path);
    if (file.empty()) return true;
    if (!check(picture, path)) return false;
    const bool ok = picture.writeJpg(file);
    if (!ok) m_failed = true;
    return ok;
}

bool ArtJob::sheet(const SpriteSheet& sheet, const std::string& plistPath)
{
    bool hasWords = false;
    // One frame with words is enough to write the entire sheet again for the language.
    for (std::size_t i = 0; i < sheet.size(); ++i) hasWords = hasWords || sheet.frame(i).hasWords();
    const std::filesystem::path file = target(hasWords, plistPath);
    if (file.empty()) return true;
    bool ok = sheet.size() > 0;
    // check() stands before `ok` so that every blank frame is logged, not just the first.
    for (std::size_t i = 0; i < sheet.size(); ++i) ok = check(sheet.frame(i), plistPath) && ok;
    ok = ok && sheet.write(file);
    if (!ok) m_failed = true;
    return ok;
}

void ArtJob::sample(const std::string& family, const std::string& path)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_samples.push_back({family, path});
}

std::vector<ArtJob::Sample> ArtJob::samples() const
{
    // Returns a copy made under the lock, so the caller can walk it while others add samples.
    std::lock_guard<std::mutex> guard(m_lock);
    return m_samples;
}

}   // namespace art
