#pragma once
#include <filesystem>

// One step of `outpost-tool content build`: reads editable sources under `source` (the repository's
// content/ folder) and writes generated files under `out` (the resource root). Returns false after
// printing one line per fault on standard error. Steps run in the order of ContentBuild.cpp, so a
// later step may read what an earlier one wrote (the art reads the compiled tables).
struct ContentPaths {
    std::filesystem::path source;
    std::filesystem::path out;
};

bool buildTables(const ContentPaths& paths);    // content/tables  -> data/*_binary
bool buildMaps(const ContentPaths& paths);      // content/maps    -> res/map/*.tmx
bool buildArt(const ContentPaths& paths);       // content/art     -> res/**/*.png, *.plist, *.jpg
bool buildSounds(const ContentPaths& paths);    // content/sounds  -> sound/*
bool buildFonts(const ContentPaths& paths);     // system TTF      -> font/*
bool buildLayouts(const ContentPaths& paths);   // content/layouts -> ccb/*.ccbi
bool buildLocale(const ContentPaths& paths);    // content/locale  -> locale/*.mo, checked against every text

// One table of the tables step (tables/<stem>.json -> data/<stem>_binary), for a test that needs
// only a few.
struct VqTableInfo;
bool buildTable(const VqTableInfo& table, const ContentPaths& paths);
