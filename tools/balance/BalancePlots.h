#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "art/ArtCanvas.h"
#include "balance/BalanceReport.h"

// The balance report's pictures, drawn with the art generator's canvas: line charts along the
// campaign, one line a profile.
namespace balance {

struct Series {
    std::string name;
    art::Colour colour;
    std::vector<std::optional<double>> values;   // one a gate; a gap where it has none
    bool dashed = false;
};

struct Guide {
    double value = 0;
    std::string label;
};

struct Chart {
    std::string title;
    std::string unit;              // "%" or "" after the axis numbers
    std::vector<unsigned> gates;   // along the bottom
    std::string xLabel = "gate";   // what they count
    std::vector<int> areas;        // a gate's area, for the bands behind the lines
    double yMax = 1;               // the axis runs from 0
    double yScale = 1;             // axis numbers are value × yScale
    std::vector<Series> series;
    std::vector<Guide> guides;   // level lines across the chart
};

art::Canvas drawChart(const Chart& chart);
// Each chart drawn into `dir` under its file name; the names written, in order, or none on a write error.
std::vector<std::string> writeCharts(const std::vector<std::pair<std::string, Chart>>& charts, const std::filesystem::path& dir);

// The three charts of the report: hit points left, the win rate and the gold earned against the
// upgrade prices. Returns the file names written into `dir`, in that order; empty on a write error.
std::vector<std::string> writePlots(const Results& results, const std::filesystem::path& dir);

}   // namespace balance
