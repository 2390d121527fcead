#pragma once
#include <string>
#include <vector>

// The checks of `outpost-tool validate`. Each reads the resources through the game's own code
// (registry, readers, caches) and appends one line per fault to the report.
struct ValidationReport {
    std::vector<std::string> faults;
    void fault(const std::string& line) { faults.push_back(line); }
};

void checkTables(ValidationReport& report);     // every id a record names exists in its table
void checkPictures(ValidationReport& report);   // every picture, sheet and frame the game names or its patterns produce
void checkMaps(ValidationReport& report);       // every gate's map parses and has its numbered objects
void checkLayouts(const std::string& resourceRoot,
                  ValidationReport& report);          // every layout the game names exists; every ccb/*.ccbi reads cleanly
void checkSoundsAndFonts(ValidationReport& report);   // every sound file, every sound id and font the game names
void checkTranslations(const std::string& resourceRoot,
                       ValidationReport& report);   // catalogues read; each language's pictures replace the game's
