#pragma once
#include <cstddef>
#include <cstdint>

// The runs of ReaderRuns.h, by the reader they feed.
namespace fuzzing {

void readPicture(const uint8_t* data, std::size_t size);       // a PNG or JPEG file, decoded and drawn
void readSpriteSheet(const uint8_t* data, std::size_t size);   // a frame-list sheet, its frames drawn and animated
void readBitmapFont(const uint8_t* data, std::size_t size);    // a .fnt file, a label drawn with it

void readSaveFile(const uint8_t* data, std::size_t size);    // user.sys, then the game played from launch
void readTable(const uint8_t* data, std::size_t size);       // first byte: which table; the rest its records
void readBattleMap(const uint8_t* data, std::size_t size);   // the first gate's map, then its fight
void readLayout(const uint8_t* data, std::size_t size);      // a layout through the game's loaders
void readCatalog(const uint8_t* data, std::size_t size);     // locale/en.mo, then the game's texts and a screen in English

void readInputScript(const uint8_t* data, std::size_t size);   // an --input file, parsed, streamed and written back
void readCommandLine(const uint8_t* data, std::size_t size);   // the game's arguments, one a line
void readSettings(const uint8_t* data, std::size_t size);      // the desktop's settings.json, loaded and saved back
void readTableSource(const uint8_t* data, std::size_t size);   // first byte: which table; the rest its JSON source
void readPoFile(const uint8_t* data, std::size_t size);        // a translation's .po source, parsed, written and read back

}   // namespace fuzzing
