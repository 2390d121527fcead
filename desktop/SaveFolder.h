#pragma once
#include <string>

namespace desktop {

// Where the profile lives when --save-dir does not say: "<data folder>/Outpost" (UserFolders),
// unless only the folder of earlier builds, "<data folder>/Outpost/outpost", holds a profile: that
// one is used where it is. Empty when the user has no home.
class SaveFolder {
public:
    static std::string defaultPath();
};

}   // namespace desktop
