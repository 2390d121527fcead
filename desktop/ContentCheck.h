#pragma once
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// The files a start cannot do without, in the order the game reads them: the tables, the layouts,
// the fonts, the fixed sheets with their textures and the pictures the game names outright (the
// ones named by numbers in the tables are the validator's to prove).
std::vector<std::string> filesNamedOutright();

// What is wrong with `folder` as the game's content, in one line naming it and its first missing
// file; nothing when every file named outright is there.
std::optional<std::string> contentFolderFault(const std::string& folder);

}   // namespace desktop
