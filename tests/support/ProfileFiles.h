#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"

// Writes `file` as the game's writer would write a new player's profile after `edit`, for tests
// that start the built game on a profile of their own.
inline void writeNewPlayerProfile(const std::filesystem::path& file, const std::function<void(PLAYER_LOCAL_INFO&)>& edit)
{
    std::vector<uint8_t> bytes;
    {
        engine::Ptr<VqPlayerInfo> player = VqPlayerInfo::create();
        edit(*player->getLocalInfo());
        bytes = VqSaveFile::encode(*player->getLocalInfo());
    }
    engine::AutoreleasePool::shared().drain();   // no director drains it outside the game
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
