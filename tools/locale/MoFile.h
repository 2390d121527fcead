#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Writes the compiled form of a catalogue (gettext's ".mo", little-endian, without a hash table):
// pairs of compiled key (context, \x04, source; or the source alone) and translation, sorted by key
// as readers expect. The header entry has the empty key.
std::vector<uint8_t> writeMoFile(std::vector<std::pair<std::string, std::string>> entries);
