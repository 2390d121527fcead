#include "profile/VqSaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "data/VqDBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/platform/FileUtils.h"

namespace {

engine::Ptr<VqSaveFile>& instance()
{
    static engine::Ptr<VqSaveFile> saveFile;
    return saveFile;
}

class Writer {
public:
    void u32(uint32_t value)
    {
        for (int i = 0; i < 4; ++i) m_bytes.push_back(uint8_t(value >> (8 * i)));
    }
    void i32(int32_t value) { u32(uint32_t(value)); }
    void raw(const uint8_t* data, std::size_t size) { m_bytes.insert(m_bytes.end(), data, data + size); }
    std::vector<uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

// Reads fields in order and never past the end: once the data runs out every read fails.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
    bool u32(uint32_t& out)
    {
        if (m_bytes.size() - m_at < 4) return m_ended = true, false;
        out = uint32_t(m_bytes[m_at]) | uint32_t(m_bytes[m_at + 1]) << 8 | uint32_t(m_bytes[m_at + 2]) << 16 |
              uint32_t(m_bytes[m_at + 3]) << 24;
        m_at += 4;
        return true;
    }
    bool i32(int32_t& out)
    {
        uint32_t value = 0;
        if (!u32(value)) return false;
        out = int32_t(value);
        return true;
    }
    bool raw(uint8_t* out, std::size_t size)
    {
        if (m_bytes.size() - m_at < size) return m_ended = true, false;
        std::memcpy(out, m_bytes.data() + m_at, size);
        m_at += size;
        return true;
    }
    bool ended() const { return m_ended; }

private:
    const std::vector<uint8_t>& m_bytes;
    std::size_t m_at = 0;
    bool m_ended = false;
};

// A weapon list: a count, then that many ids. A count of zero or less keeps the list as it is.
// The legacy weapon 10001 reads as its successor 10002. A list cut short keeps the ids it holds,
// and one cut before its first id keeps the weapons the player had, never leaving none.
bool readWeaponList(Reader& in, std::vector<uint32_t>& list)
{
    int32_t count = 0;
    if (!in.i32(count)) return false;
    if (count <= 0) return true;
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < count; ++i) {
        uint32_t id = 0;
        if (!in.u32(id)) {
            if (!ids.empty()) list = std::move(ids);
            return false;
        }
        ids.push_back(id == 10001 ? 10002 : id);
    }
    list = std::move(ids);
    return true;
}

std::string writablePath(const char* name)
{
    return engine::FileUtils::shared().getWritablePath() + name;
}

} // namespace

VqSaveFile* VqSaveFile::shareSaveFile()
{
    if (!instance()) instance() = engine::autoreleased(new VqSaveFile());
    return instance().get();
}

void VqSaveFile::reset()
{
    instance() = nullptr;
}

std::vector<uint8_t> VqSaveFile::encode(const PLAYER_LOCAL_INFO& info)
{
    Writer out;
    out.i32(info.mCurWeaponIdx);
    out.i32(int32_t(info.mBuyWeapons.size()));
    for (uint32_t id : info.mBuyWeapons) out.u32(id);
    out.i32(int32_t(info.mEquipWeapons.size()));
    for (uint32_t id : info.mEquipWeapons) out.u32(id);
    for (int32_t level : info.mUpLevels) out.i32(level);
    out.u32(info.mNextGateId);
    out.u32(info.mMaxSceneId);
    out.u32(info.mMaxCopyId);
    out.i32(int32_t(info.mGateScores.size()));
    for (const auto& [gate, grade] : info.mGateScores) out.u32(gate), out.u32(grade);   // the map keeps ids ascending
    out.i32(info.mDiamond);
    out.i32(info.mGold);
    out.raw(info.mReserved160, sizeof info.mReserved160);
    for (int i = 0; i < 10; ++i) out.i32(info.mLastTime[i]);
    out.i32(0);   // the eleventh word of the date carries no meaning
    for (int32_t value : {info.mKillOneNum, info.mKillTwoNum, info.mMissionOnePrize, info.mMissionTwoPrize,
                          info.mSignDayIdx, info.mIsSigned, info.mStep, info.mSkillStep, info.mReserved280, info.mNBombNum})
        out.i32(value);
    return out.take();
}

bool VqSaveFile::decode(const std::vector<uint8_t>& bytes, PLAYER_LOCAL_INFO& info)
{
    Reader in(bytes);
    if (!in.i32(info.mCurWeaponIdx) || !readWeaponList(in, info.mBuyWeapons) || !readWeaponList(in, info.mEquipWeapons))
        return false;
    for (int32_t& level : info.mUpLevels)
        if (!in.i32(level)) return false;
    if (!in.u32(info.mNextGateId) || !in.u32(info.mMaxSceneId) || !in.u32(info.mMaxCopyId)) return false;
    int32_t scores = 0;
    if (!in.i32(scores)) return false;
    if (scores > 0) {
        info.mGateScores.clear();
        for (int32_t i = 0; i < scores; ++i) {
            uint32_t gate = 0, grade = 0;
            if (!in.u32(gate) || !in.u32(grade)) return false;
            info.mGateScores[gate] = grade;   // a repeated gate keeps its last grade
        }
    }
    if (!in.i32(info.mDiamond) || !in.i32(info.mGold) || !in.raw(info.mReserved160, sizeof info.mReserved160)) return false;
    int32_t lastTime[11] = {};
    for (int32_t& word : lastTime)
        if (!in.i32(word)) return false;
    std::memcpy(info.mLastTime, lastTime, sizeof lastTime);
    for (int32_t* field : {&info.mKillOneNum, &info.mKillTwoNum, &info.mMissionOnePrize, &info.mMissionTwoPrize,
                           &info.mSignDayIdx, &info.mIsSigned, &info.mStep, &info.mSkillStep, &info.mReserved280,
                           &info.mNBombNum})
        if (!in.i32(*field)) return false;
    return true;
}

bool VqSaveFile::writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        engine::log("cannot save %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    const int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        engine::log("cannot save %s: %s", path.c_str(), std::strerror(written && closed ? errno : error));
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void VqSaveFile::writePlayerInfo(const char* name)
{
    VqPlayerInfo* player = VqDBManager::sharedDBManager()->getPlayerInfo();
    if (!player) return;
    const std::string path = writablePath(name);
    if (m_damagedPaths.count(path)) {
        // Copy the damaged file aside once, before it is replaced, so its bytes are never lost. It is
        // copied rather than moved: should this save fail, the profile stays where the next start reads it.
        std::error_code error;
        if (std::filesystem::copy_file(path, path + ".damaged", std::filesystem::copy_options::overwrite_existing, error))
            engine::log("kept the damaged profile as %s.damaged", path.c_str());
        else
            engine::log("cannot keep the damaged profile %s: %s", path.c_str(), error.message().c_str());
        m_damagedPaths.erase(path);
    }
    writeFileAtomically(path, encode(*player->getLocalInfo()));
}

void VqSaveFile::readPlayerInfo(const char* name)
{
    VqPlayerInfo* player = VqDBManager::sharedDBManager()->getPlayerInfo();
    if (!player) return;
    const std::string path = writablePath(name);
    if (!engine::FileUtils::shared().isFileExist(path)) return;   // first start: a new player's values
    auto bytes = engine::FileUtils::shared().getFileData(path);
    if (!bytes) return;
    if (!decode(*bytes, *player->getLocalInfo())) {
        engine::log("the profile %s is damaged (%zu bytes); the fields it held were read", path.c_str(), bytes->size());
        m_damagedPaths.insert(path);
    }
}
