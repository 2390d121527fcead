#pragma once
#include <string>

namespace desktop {

// The user's folders as the XDG base-directory convention places them. A variable that is unset,
// empty or not an absolute path is ignored; the home is $HOME, else the password database's entry
// of the user. Each is empty when no home can be found at all.
class UserFolders {
public:
    static std::string home();
    static std::string dataHome();     // $XDG_DATA_HOME, else <home>/.local/share
    static std::string configHome();   // $XDG_CONFIG_HOME, else <home>/.config
};

}   // namespace desktop
