#pragma once
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/VqDBManager.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "support/GameFixture.h"

// Little-endian words, as the save file holds them.
inline std::vector<uint8_t> words(std::initializer_list<uint32_t> values)
{
    std::vector<uint8_t> bytes;
    for (uint32_t v : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
    return bytes;
}

// A file as the game writes it, field by field, with these weapon lists and grades (and, when
// `ownedCount` is given, that count in place of the owned list's length).
inline std::vector<uint8_t> saveFile(std::vector<uint32_t> owned, std::vector<uint32_t> equipped,
                                     std::vector<std::pair<uint32_t, uint32_t>> scores, int32_t ownedCount = -1)
{
    std::vector<uint8_t> bytes = words({7, uint32_t(ownedCount < 0 ? int32_t(owned.size()) : ownedCount)});
    auto append = [&](const std::vector<uint8_t>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); };
    for (uint32_t id : owned) append(words({id}));
    append(words({uint32_t(equipped.size())}));
    for (uint32_t id : equipped) append(words({id}));
    append(words({1, 2, 3, 4, 5, 6, 7, 8, 9, 19205, 19002, 19105, uint32_t(scores.size())}));
    for (auto [gate, grade] : scores) append(words({gate, grade}));
    append(words({55, 6000}));
    bytes.insert(bytes.end(), 44, 0xab);
    append(words({1, 2, 3, 31, 11, 126, 4, 364, 0, 3600, 99}));
    append(words({10, 20, 1, 0, 3, 1, 4, 1, 0xdeadbeef, 2}));
    return bytes;
}

// The registry's profile and its save file in the fixture's writable directory. `player` and
// `info` are the first run's profile; after restart() the profile is the one it returns.
class SaveFileFixture : public GameFixture {
protected:
    VqPlayerInfo& player = *VqDBManager::sharedDBManager()->getPlayerInfo();
    PLAYER_LOCAL_INFO& info = *player.getLocalInfo();
    std::string path() const { return writableDirectory() + "user.sys"; }
    void writeRaw(const std::vector<uint8_t>& bytes) const
    {
        std::ofstream(path(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::vector<uint8_t> readRaw(const std::string& file) const
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The contents of every copy of a damaged profile beside the profile, by name.
    std::vector<std::vector<uint8_t>> damagedCopies() const
    {
        std::vector<std::vector<uint8_t>> copies;
        for (const std::string& name : filesStartingWith("user.sys.damaged")) copies.push_back(readRaw(writableDirectory() + name));
        return copies;
    }
    std::size_t temporaries() const { return filesStartingWith("user.sys.tmp-").size(); }
    // The regular files beside the profile whose names start so, in name order.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(writableDirectory()))
            if (entry.is_regular_file() && entry.path().filename().string().rfind(prefix, 0) == 0)
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A new run of the game: the profile is only in the files.
    PLAYER_LOCAL_INFO& restart()
    {
        VqSaveFile::reset();
        VqDBManager::reset();
        PLAYER_LOCAL_INFO& fresh = *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo();
        VqSaveFile::shareSaveFile()->readPlayerInfo("user.sys");
        return fresh;
    }
};

// Writes reach no further than `bytes` into any file, as on a full disk, while it lives.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);   // the failing write returns an error instead
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};
