#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/ArtJob.h"

namespace art {

// One cell per sample, grouped by family in the order the samples arrived, each picture fitted to
// its cell (small pictures at most doubled) above its file name.
bool drawContactSheet(const ArtJob& job, const std::filesystem::path& file)
{
    auto samples = job.samples();
    std::stable_sort(samples.begin(), samples.end(),
                     [](const ArtJob::Sample& a, const ArtJob::Sample& b) { return a.family < b.family; });
    constexpr int cellW = 220, cellH = 190, columns = 8, captionH = 22;
    const int rows = std::max<int>(1, (static_cast<int>(samples.size()) + columns - 1) / columns);
    Canvas page(cellW * columns, cellH * rows);
    page.clear(Colour::hex(0x50565e));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = static_cast<double>(i % columns) * cellW;
        const double y = static_cast<double>(i / columns) * cellH;
        page.roundedRect(x + 3, y + 3, cellW - 6, cellH - 6, 6);
        page.fill(i / columns % 2 ? Colour::hex(0x6a7078) : Colour::hex(0x646a72));
        const Canvas picture = Canvas::read(job.out() / samples[i].path);
        if (picture.width() == 0) {
            page.text("missing", x + cellW / 2.0, y + cellH / 2.0, 16, palette::fireRed);
        } else {
            const double room = cellH - captionH - 12.0;
            const double scale = std::min({2.0, (cellW - 12.0) / picture.width(), room / picture.height()});
            page.blit(picture, x + (cellW - picture.width() * scale) / 2, y + 6 + (room - picture.height() * scale) / 2, scale);
        }
        std::string caption = std::filesystem::path(samples[i].path).filename().string();
        page.text(samples[i].family + ": " + caption, x + cellW / 2.0, y + cellH - captionH / 2.0 - 4, 12, palette::text, 1);
    }
    return page.writePng(file);
}

} // namespace art
