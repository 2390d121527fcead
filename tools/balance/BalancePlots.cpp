/*
 * Draws the balance report's line charts and writes them as PNG files. Results are first boiled
 * down to a Chart, plain data with one value a gate in each series; drawChart then turns any such
 * Chart into a picture without knowing what it measures. writePlots builds the three standard
 * charts, and writeCharts draws and saves whatever list it is given. The order of the gates in the
 * results sets the horizontal axis throughout.
 */
#include "balance/BalancePlots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pregame/VqUplevelUi.h"

namespace balance {
namespace {

constexpr int kWidth = 1000, kHeight = 500;
// Margins around the plot, which is left with 1000 - 80 - 150 = 770 by 500 - 56 - 64 = 380 pixels.
// The right one is wide because the legend stands in it.
constexpr double kLeft = 80, kRight = 150, kTop = 56, kBottom = 64;
constexpr int kYTicks = 5;
constexpr int kMaxLevel = 10;

art::Colour colourOf(Profile profile)
{
    switch (profile) {
    case Profile::New: return art::palette::playerLight;
    case Profile::Earned: return art::palette::gold;
    case Profile::Maxed: return art::palette::fireOrange;
    }
    return art::palette::white;
}

// Expects the value already scaled for display. From 10000 on it is shortened to thousands: 25300
// gives "25k", while 9999 is written out.
std::string axisNumber(double value, const std::string& unit)
{
    char text[32];
    if (std::fabs(value) >= 10000)
        std::snprintf(text, sizeof text, "%.0fk%s", value / 1000, unit.c_str());
    else
        std::snprintf(text, sizeof text, "%.0f%s", value, unit.c_str());
    return text;
}

// Text placed by its left edge (the canvas centres it).
void textFrom(art::Canvas& canvas, const std::string& text, double left, double cy, int size, const art::Colour& colour)
{
    const int width = art::Canvas::measureText(text, size).first;
    canvas.text(text, left + width / 2.0, cy, size, colour, 0);
}

// The gold that takes the useful items from level 1 to `level` each.
double priceOfUsefulItemsAt(int level)
{
    double price = 0;
    for (int l = 1; l < level; ++l) price += VqUplevelUi::getUpLevelPrice(l);
    return price * double(std::size(kUsefulItems));
}

// Fills the parts every campaign chart shares. `gates` and `areas` run in parallel, and each
// series added later must hold one value a gate in this same order.
Chart campaignChart(const Results& results, const std::string& title)
{
    Chart chart;
    chart.title = title;
    for (const Gate& gate : results.gates) {
        chart.gates.push_back(gate.id);
        chart.areas.push_back(gate.area);
    }
    return chart;
}

// The member pointer picks which share of the Summary to plot, so hit points and win rate go
// through the same code.
Chart shareChart(const Results& results, const std::string& title, double Summary::*share)
{
    Chart chart = campaignChart(results, title);
    chart.unit = "%";
    // Scales the axis labels only; the values themselves stay shares, so 0.5 is labelled 50%.
    chart.yScale = 100;
    for (Profile profile : results.profiles) {
        Series series{profileName(profile), colourOf(profile), {}, false};
        for (const Gate& gate : results.gates) {
            const Summary s = summarize(results.of(gate.id, profile));
            // A gate where every run failed, or none was played, gets no value. The line then
            // breaks there instead of dropping to a false 0.
            series.values.push_back(s.runs > s.failed ? std::optional<double>(s.*share) : std::nullopt);
        }
        chart.series.push_back(series);
    }
    return chart;
}

Chart goldChart(const Results& results)
{
    Chart chart = campaignChart(results, "Gold held after each gate: 2 000 and every fight's gold so far");
    double top = 0;
    for (Profile profile : results.profiles) {
        Series series{profileName(profile), colourOf(profile), {}, false};
        // Starts at the new player's purse and adds up gate by gate, so each point includes all
        // the gates before it.
        double held = 2000;
        for (const Gate& gate : results.gates) {
            held += summarize(results.of(gate.id, profile)).goldEarned();
            series.values.push_back(held);
            top = std::max(top, held);
        }
        chart.series.push_back(series);
    }
    // The dashed line to compare against: a gate whose kills pay 300 lifts it by 300 + 200 = 500.
    Series pace{"B-grade pace", art::palette::white, {}, true};
    double held = 2000;
    for (const Gate& gate : results.gates) {
        held += gate.killGold + kMiddlingPrize;
        pace.values.push_back(held);
        top = std::max(top, held);
    }
    chart.series.push_back(pace);
    for (int level = 2; level <= kMaxLevel; ++level) {
        const double price = priceOfUsefulItemsAt(level);
        chart.guides.push_back({price, std::to_string(std::size(kUsefulItems)) + " items L" + std::to_string(level)});
        // Stops after the first guide at or above the highest line, so the chart shows the next
        // goal without being squeezed by the dearer levels.
        if (price >= top) break;
    }
    // Leaves 5% of room above the higher of the top line and the last guide: with 30000 and 32000
    // the axis ends at 33600.
    chart.yMax = std::max(top, chart.guides.empty() ? 1.0 : chart.guides.back().value) * 1.05;
    return chart;
}

}   // namespace

art::Canvas drawChart(const Chart& chart)
{
    art::Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    canvas.clear(art::palette::panel);
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    // At least 1, so that a chart without gates does not divide by zero.
    const std::size_t n = std::max<std::size_t>(1, chart.gates.size());
    // Each gate sits in the middle of an equal slot: with 10 gates a slot is 77 pixels wide and
    // the first point is at 80 + 38.5 = 118.5.
    auto xAt = [&](std::size_t i) { return kLeft + (double(i) + 0.5) * plotW / double(n); };
    // Pixels grow downwards, hence 1 minus the share. Values below 0 stay on the bottom line, and
    // those far above yMax stop 5% over the plot, 19 pixels. yMax must not be 0.
    auto yAt = [&](double value) { return kTop + plotH * (1 - std::clamp(value / chart.yMax, 0.0, 1.05)); };

    // Bands: one shade an area, its name on top.
    for (std::size_t i = 0; i < chart.areas.size();) {
        // Finds the run of neighbouring gates in the same area. `end` moves at least one past i,
        // so the loop always advances.
        std::size_t end = i;
        while (end < chart.areas.size() && chart.areas[end] == chart.areas[i]) ++end;
        const double x0 = kLeft + double(i) * plotW / double(n), x1 = kLeft + double(end) * plotW / double(n);
        cairo_rectangle(cr, x0, kTop, x1 - x0, plotH);
        // Odd and even areas take different shades, so neighbouring ranks can be told apart. Ranks
        // count from 0 and the names from 1.
        canvas.fill(chart.areas[i] % 2 ? art::palette::coolShadow : art::palette::panel.shade(0.8));
        canvas.text("Area " + std::to_string(chart.areas[i] + 1), (x0 + x1) / 2, kTop - 10, 13, art::palette::text.withAlpha(0.7), 0);
        i = end;
    }
    // The axis and its grid.
    for (int t = 0; t <= kYTicks; ++t) {
        const double value = chart.yMax * t / kYTicks;
        const double y = yAt(value);
        cairo_move_to(cr, kLeft, y);
        cairo_line_to(cr, kLeft + plotW, y);
        canvas.stroke(art::palette::text.withAlpha(0.15), 1);
        const std::string label = axisNumber(value * chart.yScale, chart.unit);
        const int width = art::Canvas::measureText(label, 13).first;
        canvas.text(label, kLeft - 8 - width / 2.0, y, 13, art::palette::text, 0);
    }
    // Rounds n / 12 up, so at most 12 gate ids are written: 30 gates give a step of 3 and 10
    // labels.
    const std::size_t every = std::max<std::size_t>(1, (n + 11) / 12);
    for (std::size_t i = 0; i < chart.gates.size(); i += every)
        canvas.text(std::to_string(chart.gates[i]), xAt(i), kTop + plotH + 16, 12, art::palette::text, 0);
    canvas.text(chart.xLabel, kLeft + plotW / 2, kTop + plotH + 40, 13, art::palette::text.withAlpha(0.7), 0);
    canvas.text(chart.title, kWidth / 2.0, 26, 18, art::palette::gold, 0);

    for (const Guide& guide : chart.guides) {
        const double y = yAt(guide.value);
        const double dash[] = {2, 4};
        // Cairo keeps a dash pattern for later strokes, so it is cleared again after each guide.
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, kLeft, y);
        cairo_line_to(cr, kLeft + plotW, y);
        canvas.stroke(art::palette::panelRim.withAlpha(0.8), 1);
        cairo_set_dash(cr, nullptr, 0, 0);
        textFrom(canvas, guide.label, kLeft + 6, y - 8, 11, art::palette::panelRim);
    }

    double legendY = kTop + 12;
    // Later series are drawn over earlier ones. With four of them the widths are 7.4, 5.6, 3.8 and
    // 2 pixels.
    for (std::size_t k = 0; k < chart.series.size(); ++k) {
        const Series& series = chart.series[k];
        // Earlier lines are wider, so that lines lying on each other still all show.
        const double width = 2.0 + 1.8 * double(chart.series.size() - 1 - k);
        const double dash[] = {8, 5};
        if (series.dashed) cairo_set_dash(cr, dash, 2, 0);
        // False before the first value and after each gap, which makes the next value start a new
        // piece of line instead of joining across the gap.
        bool drawing = false;
        for (std::size_t i = 0; i < series.values.size(); ++i) {
            if (!series.values[i]) {
                drawing = false;
                continue;
            }
            if (drawing)
                cairo_line_to(cr, xAt(i), yAt(*series.values[i]));
            else
                cairo_move_to(cr, xAt(i), yAt(*series.values[i]));
            drawing = true;
        }
        canvas.stroke(series.colour, width);
        cairo_set_dash(cr, nullptr, 0, 0);
        // The dots also show a value with gaps on both sides, which has no line segment of its
        // own.
        if (!series.dashed)
            for (std::size_t i = 0; i < series.values.size(); ++i)
                if (series.values[i]) {
                    canvas.ellipse(xAt(i), yAt(*series.values[i]), width / 2 + 0.5, width / 2 + 0.5);
                    canvas.fill(series.colour);
                }
        // The legend, at the top right, outside the chart.
        if (series.dashed) cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, kWidth - kRight + 14, legendY);
        cairo_line_to(cr, kWidth - kRight + 44, legendY);
        canvas.stroke(series.colour, width);
        cairo_set_dash(cr, nullptr, 0, 0);
        textFrom(canvas, series.name, kWidth - kRight + 50, legendY, 13, art::palette::text);
        legendY += 20;
    }
    // The frame comes last, so that bands and lines do not cover it.
    cairo_rectangle(cr, kLeft, kTop, plotW, plotH);
    canvas.stroke(art::palette::text.withAlpha(0.5), 1);
    return canvas;
}

std::vector<std::string> writePlots(const Results& results, const std::filesystem::path& dir)
{
    const std::vector<std::pair<std::string, Chart>> charts = {
        {"hp-left.png", shareChart(results, "Hit points left at the end of the fight (mean over seeds)", &Summary::hpLeft)},
        {"win-rate.png", shareChart(results, "Win rate along the campaign", &Summary::winRate)},
        {"gold.png", goldChart(results)},
    };
    return writeCharts(charts, dir);
}

// Returns the file names in order, or an empty list as soon as one chart cannot be written, so
// callers need only test for empty. Files written before the failure stay on disk.
std::vector<std::string> writeCharts(const std::vector<std::pair<std::string, Chart>>& charts, const std::filesystem::path& dir)
{
    std::vector<std::string> written;
    for (const auto& [file, chart] : charts) {
        if (!drawChart(chart).writePng(dir / file)) return {};
        written.push_back(file);
    }
    return written;
}

}   // namespace balance
