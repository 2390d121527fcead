#include "profile/VqSaveFile.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

#include "data/VqDBManager.h"
#include "profile/VqSaveLayout.h"
#include "profile/VqSaveStorage.h"
#include "profile/VqSaveWriter.h"
#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/SafeFile.h"

namespace {

engine::Ptr<VqSaveFile>& instance()
{
    static engine::Ptr<VqSaveFile> saveFile;
    return saveFile;
}

std::function<void()>& failureNotice()
{
    static std::function<void()> notice;
    return notice;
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
        if (remaining() < 4) return false;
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
        if (remaining() < size) return false;
        std::memcpy(out, m_bytes.data() + m_at, size);
        m_at += size;
        return true;
    }
    std::size_t remaining() const { return m_bytes.size() - m_at; }

private:
    const std::vector<uint8_t>& m_bytes;
    std::size_t m_at = 0;
};

// What reading found: faults (the file is damaged) and values tidied, one line each.
class ReadNotes {
public:
    explicit ReadNotes(std::vector<std::string>* lines) : m_lines(lines) {}
    void fault(const std::string& line) { m_damaged = true, add(line); }
    void tidied(const std::string& line) { add(line); }
    bool damaged() const { return m_damaged; }

private:
    void add(const std::string& line)
    {
        if (m_lines) m_lines->push_back(line);
    }
    std::vector<std::string>* m_lines;
    bool m_damaged = false;
};

// A count as the file states it, or as the layout corrected it.
bool readCount(Reader& in, const std::optional<uint32_t>& trusted, int64_t& count)
{
    int32_t stated = 0;
    if (!in.i32(stated)) return false;
    count = trusted ? int64_t(*trusted) : int64_t(stated);
    return true;
}

// A weapon list: a count, then that many ids. A count of zero or less keeps the list as it is.
// The retired weapon 10001 reads as its successor 10002; an id named twice counts once, one out
// of range not at all, and the list keeps `limit` weapons at most. A list that ends up empty (cut
// before its first id, or holding nothing usable) keeps the weapons the player had.
bool readWeaponList(Reader& in, const std::optional<uint32_t>& trusted, std::vector<uint32_t>& list, std::size_t limit,
                    const std::string& what, ReadNotes& notes)
{
    int64_t count = 0;
    if (!readCount(in, trusted, count)) return false;
    if (count <= 0) return true;
    std::vector<uint32_t> ids;
    bool complete = true;
    for (int64_t i = 0; i < count; ++i) {
        uint32_t id = 0;
        if (!in.u32(id)) {
            complete = false;
            break;
        }
        if (!VqSaveLayout::isWeaponId(id)) {
            notes.fault(what + " names " + std::to_string(id) + ", not a weapon id: left out");
            continue;
        }
        if (id == VqPlayerInfo::kLegacyWeaponId) id = VqPlayerInfo::kStartingWeaponId;
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            notes.tidied(what + " names weapon " + std::to_string(id) + " again (10001 reads as 10002): kept once");
        else if (ids.size() == limit)
            notes.tidied(what + " holds more than " + std::to_string(limit) + " weapons: " + std::to_string(id) + " left out");
        else
            ids.push_back(id);
    }
    if (!ids.empty()) list = std::move(ids);
    return complete;
}

bool readScores(Reader& in, const std::optional<uint32_t>& trusted, std::map<uint32_t, uint32_t>& scores, ReadNotes& notes)
{
    int64_t count = 0;
    if (!readCount(in, trusted, count)) return false;
    if (count <= 0) return true;
    scores.clear();
    for (int64_t i = 0; i < count; ++i) {
        uint32_t gate = 0, grade = 0;
        if (!in.u32(gate) || !in.u32(grade)) return false;
        if (!VqSaveLayout::isGateId(gate) || !VqSaveLayout::isGrade(grade)) {
            notes.fault("gate " + std::to_string(gate) + " with grade " + std::to_string(grade) + " is out of range: left out");
            continue;
        }
        scores[gate] = grade;   // a repeated gate keeps its last grade
    }
    return true;
}

// Money and bombs are never negative (an earlier build could wrap a sum past the largest int32).
void clampAmount(int32_t& value, const char* what, ReadNotes& notes)
{
    if (value >= 0) return;
    notes.tidied(std::string(what) + " was " + std::to_string(value) + ": read as 0");
    value = 0;
}

// The line that says which count the layout corrected, from what to what.
std::string correctionNote(const std::vector<uint8_t>& bytes, const VqSaveLayout::Found& layout)
{
    static const char* const names[] = {"", "owned weapons", "equipped weapons", "won gates"};
    int32_t stated = 0;   // little-endian, as the game writes and reads
    std::memcpy(&stated, bytes.data() + VqSaveLayout::countOffset(layout.corrected, layout.counts), sizeof stated);
    return std::string("the count of ") + names[int(layout.corrected)] + " said " + std::to_string(stated) +
           "; the file's length and ids say " + std::to_string(VqSaveLayout::countOf(layout.corrected, layout.counts));
}

std::string writablePath(const char* name)
{
    return engine::FileUtils::shared().getWritablePath() + name;
}

}   // namespace

VqSaveFile* VqSaveFile::shareSaveFile()
{
    if (!instance()) instance() = engine::autoreleased(new VqSaveFile());
    return instance().get();
}

VqSaveFile::VqSaveFile() = default;
VqSaveFile::~VqSaveFile() = default;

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
    for (int32_t value : {info.mKillOneNum, info.mKillTwoNum, info.mMissionOnePrize, info.mMissionTwoPrize, info.mSignDayIdx,
                          info.mIsSigned, info.mStep, info.mSkillStep, info.mLastSignDate, info.mNBombNum})
        out.i32(value);
    return out.take();
}

bool VqSaveFile::decode(const std::vector<uint8_t>& bytes, PLAYER_LOCAL_INFO& info, std::vector<std::string>* lines)
{
    ReadNotes notes(lines);
    // The counts to trust come first: a wrong one would shift every field after it. Without a
    // layout the file is read as its counts say, as far as its data goes.
    const std::optional<VqSaveLayout::Found> layout = VqSaveLayout::find(bytes);
    std::optional<uint32_t> owned, equipped, scores;
    if (layout) {
        owned = layout->counts.owned, equipped = layout->counts.equipped, scores = layout->counts.scores;
        if (layout->corrected != VqSaveLayout::Count::None) notes.fault(correctionNote(bytes, *layout));
    }

    Reader in(bytes);
    auto readFields = [&]() -> bool {
        if (!in.i32(info.mCurWeaponIdx) || !readWeaponList(in, owned, info.mBuyWeapons, SIZE_MAX, "the owned list", notes) ||
            !readWeaponList(in, equipped, info.mEquipWeapons, VqPlayerInfo::kMaxEquipped, "the equipped list", notes))
            return false;
        for (int32_t& level : info.mUpLevels)
            if (!in.i32(level)) return false;
        if (!in.u32(info.mNextGateId) || !in.u32(info.mMaxSceneId) || !in.u32(info.mMaxCopyId) ||
            !readScores(in, scores, info.mGateScores, notes))
            return false;
        if (!in.i32(info.mDiamond) || !in.i32(info.mGold) || !in.raw(info.mReserved160, sizeof info.mReserved160)) return false;
        int32_t lastTime[11] = {};
        for (int32_t& word : lastTime)
            if (!in.i32(word)) return false;
        std::memcpy(info.mLastTime, lastTime, sizeof lastTime);
        for (int32_t* field : {&info.mKillOneNum, &info.mKillTwoNum, &info.mMissionOnePrize, &info.mMissionTwoPrize, &info.mSignDayIdx,
                               &info.mIsSigned, &info.mStep, &info.mSkillStep, &info.mLastSignDate, &info.mNBombNum})
            if (!in.i32(*field)) return false;
        return true;
    };
    if (!readFields())
        notes.fault("the data ends before the fields its counts announce (" + std::to_string(bytes.size()) + " bytes)");
    else if (in.remaining() > 0)
        notes.fault(std::to_string(in.remaining()) + " bytes follow the last field: ignored");
    clampAmount(info.mDiamond, "mDiamond", notes);
    clampAmount(info.mGold, "mGold", notes);
    clampAmount(info.mNBombNum, "mNBombNum", notes);
    return !notes.damaged();
}

bool VqSaveFile::writePlayerInfo(const char* name)
{
    waitForWrites();   // a save handed to the writer lands first: the last save is the one that stays
    if (!VqDBManager::sharedDBManager()->getPlayerInfo()) return false;
    const std::string path = writablePath(name);
    const auto bytes = bytesToWrite(path);
    if (bytes && VqSaveStorage::replaceAtomically(path, *bytes)) return true;
    noticeFailure();
    return false;
}

void VqSaveFile::writePlayerInfoSoon(const char* name)
{
    if (!m_writer) {
        writePlayerInfo(name);
        return;
    }
    if (!VqDBManager::sharedDBManager()->getPlayerInfo()) return;
    const std::string path = writablePath(name);
    if (auto bytes = bytesToWrite(path))
        m_writer->submit(path, std::move(*bytes));
    else
        noticeFailure();
}

void VqSaveFile::setFailureNotice(std::function<void()> notice)
{
    failureNotice() = std::move(notice);
}

void VqSaveFile::noticeFailure()
{
    if (failureNotice()) failureNotice()();   // the player keeps playing, and knows
}

void VqSaveFile::setWritesInBackground(bool background, std::function<bool(const std::string&, const std::vector<uint8_t>&)> write)
{
    m_writer.reset();   // after the writes handed over
    if (background) m_writer = std::make_unique<VqSaveWriter>(write ? std::move(write) : &VqSaveStorage::replaceAtomically);
}

bool VqSaveFile::isWriting()
{
    if (!m_writer) return false;
    if (m_writer->busy()) return true;
    noticeFailedWrites();
    return false;
}

void VqSaveFile::waitForWrites()
{
    if (!m_writer) return;
    m_writer->wait();
    noticeFailedWrites();
}

void VqSaveFile::noticeFailedWrites()
{
    if (m_writer->takeFailures() > 0) noticeFailure();
}

std::optional<std::vector<uint8_t>> VqSaveFile::bytesToWrite(const std::string& path)
{
    VqPlayerInfo* player = VqDBManager::sharedDBManager()->getPlayerInfo();
    if (!player) return std::nullopt;
    if (m_unreadable && m_unreadable->path == path) return std::nullopt;   // the only record of the player
    auto damaged = m_damagedFiles.find(path);
    if (damaged != m_damagedFiles.end()) {
        // The damaged file is the only record of what could not be read: it is replaced only once
        // a copy of it is safe on the disk.
        const auto copy = VqSaveStorage::keepCopy(path, damaged->second, engine::LocalClock::shared().now());
        if (!copy) {
            engine::log("the damaged profile %s stays as it is until a copy of it can be kept", path.c_str());
            return std::nullopt;
        }
        engine::log("kept the damaged profile as %s", copy->c_str());
        m_damagedFiles.erase(damaged);
    }
    return encode(*player->getLocalInfo());
}

void VqSaveFile::readPlayerInfo(const char* name)
{
    waitForWrites();
    VqPlayerInfo* player = VqDBManager::sharedDBManager()->getPlayerInfo();
    if (!player) return;
    // The save directory's own file, never one found on the resource search paths.
    const std::string path = writablePath(name);
    engine::SafeFile::removeStaleTemporaries(path);
    engine::SafeFile::Read file = engine::SafeFile::read(path, kMaxBytes);
    if (file.outcome == engine::SafeFile::Read::Outcome::Missing) return;   // first start: a new player's values
    if (file.outcome == engine::SafeFile::Read::Outcome::Unreadable) {
        engine::log("the profile %s cannot be read (%s): it stays as it is and nothing is saved over it", path.c_str(), file.error.c_str());
        m_unreadable = Unreadable{path, file.error};
        return;
    }
    if (m_unreadable && m_unreadable->path == path) m_unreadable.reset();
    std::vector<std::string> notes;
    const bool whole = decode(file.bytes, *player->getLocalInfo(), &notes);
    for (const std::string& note : notes) engine::log("the profile %s: %s", path.c_str(), note.c_str());
    if (!whole) {
        engine::log("the profile %s is damaged (%zu bytes); every field it still held was read", path.c_str(), file.bytes.size());
        m_damagedFiles[path] = std::move(file.bytes);
    }
}
