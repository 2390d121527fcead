/*
 * Three save-file commands: one prints a save as JSON, one writes a fresh save and one changes
 * fields of an existing save. All of them work on a PLAYER_LOCAL_INFO record, which
 * VqSaveFile::decode fills from bytes and VqSaveFile::encode turns back into bytes for
 * VqSaveStorage::replaceAtomically. The helpers hand back a refusal as text, empty when all went
 * well, and the run functions turn it into a line on stderr and an exit code: 2 for refused
 * arguments, 1 for a file that cannot be read, decoded or written. Writing is the last step, so a
 * refused argument leaves the file on disk as it was.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "ToolCommands.h"
#include "ToolDefaults.h"
#include "balance/BalanceCampaign.h"
#include "data/VqDBManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SafeFile.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "profile/VqSaveStorage.h"
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"

namespace {

// Gives two lower-case digits per byte, high half first and in memory order, so the bytes 0x0a
// 0xff become "0aff".
std::string hex(const uint8_t* bytes, std::size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) out += digits[bytes[i] >> 4], out += digits[bytes[i] & 15];
    return out;
}

// The profile with the field names the game uses, in the order the record declares them.
nlohmann::ordered_json profileJson(const PLAYER_LOCAL_INFO& info)
{
    // JSON keys must be strings, so gate ids are turned to text. Starting from object() makes a
    // profile without scores print {} where a default value would print null.
    nlohmann::ordered_json scores = nlohmann::ordered_json::object();
    for (const auto& [gate, grade] : info.mGateScores) scores[std::to_string(gate)] = grade;
    nlohmann::ordered_json json;
    json["mCurWeaponIdx"] = info.mCurWeaponIdx;
    json["mBuyWeapons"] = info.mBuyWeapons;
    json["mEquipWeapons"] = info.mEquipWeapons;
    json["mFightWeapons"] = info.mFightWeapons;
    // The length comes from the array's own type through std::begin and std::end, so a change of
    // its size in the record needs no change here.
    json["mUpLevels"] = std::vector<int32_t>(std::begin(info.mUpLevels), std::end(info.mUpLevels));
    json["mNextGateId"] = info.mNextGateId;
    json["mMaxSceneId"] = info.mMaxSceneId;
    json["mMaxCopyId"] = info.mMaxCopyId;
    json["mGateScores"] = scores;
    json["mDiamond"] = info.mDiamond;
    json["mGold"] = info.mGold;
    json["mNBombNum"] = info.mNBombNum;
    json["mUpValue0"] = info.mUpValue0;
    json["mUpValue1"] = info.mUpValue1;
    json["mUpValue2"] = info.mUpValue2;
    json["mTotalHp"] = info.mTotalHp;
    json["mAntiInjuryRate"] = info.mAntiInjuryRate;
    json["mDodgeRate"] = info.mDodgeRate;
    json["mFireRate"] = info.mFireRate;
    json["mUpValue6"] = info.mUpValue6;
    json["mUpValue8"] = info.mUpValue8;
    json["mReserved160"] = hex(info.mReserved160, sizeof info.mReserved160);
    json["mLastTime"] = std::vector<int32_t>(std::begin(info.mLastTime), std::end(info.mLastTime));
    json["mKillOneNum"] = info.mKillOneNum;
    json["mKillTwoNum"] = info.mKillTwoNum;
    json["mMissionOnePrize"] = info.mMissionOnePrize;
    json["mMissionTwoPrize"] = info.mMissionTwoPrize;
    json["mSignDayIdx"] = info.mSignDayIdx;
    json["mIsSigned"] = info.mIsSigned;
    json["mStep"] = info.mStep;
    json["mSkillStep"] = info.mSkillStep;
    json["mLastSignDate"] = info.mLastSignDate;
    return json;
}

}   // namespace

int runSaveDump(const ToolArgs& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "outpost-tool: usage: outpost-tool save dump FILE\n");
        return 2;
    }
    const engine::SafeFile::Read file = engine::SafeFile::read(args[0], VqSaveFile::kMaxBytes);   // as the game reads it
    // A missing file gets its own wording; other failures print the reason the reader gave.
    if (file.outcome != engine::SafeFile::Read::Outcome::Read) {
        std::fprintf(stderr, "outpost-tool: save dump: cannot read %s: %s\n", args[0].c_str(),
                     file.outcome == engine::SafeFile::Read::Outcome::Missing ? "no such file" : file.error.c_str());
        return 1;
    }
    const std::vector<uint8_t>& bytes = file.bytes;
    // The game reads a save into a new player's profile, so fields a damaged file lacks keep those values.
    engine::Ptr<VqPlayerInfo> player = VqPlayerInfo::create();
    std::vector<std::string> notes;
    // The result is only kept here and acted on after the printing, so a damaged save still shows
    // what could be read from it. Standard output carries the JSON line alone; notes and the
    // damage message go to stderr, which keeps the output usable in a pipe.
    const bool whole = VqSaveFile::decode(bytes, *player->getLocalInfo(), &notes);
    std::printf("%s\n", profileJson(*player->getLocalInfo()).dump().c_str());
    for (const std::string& note : notes) std::fprintf(stderr, "outpost-tool: save dump: %s: %s\n", args[0].c_str(), note.c_str());
    if (!whole) {
        std::fprintf(stderr, "outpost-tool: save dump: %s is damaged (%zu bytes); fields it could not hold are a new player's\n",
                     args[0].c_str(), bytes.size());
        return 1;
    }
    return 0;
}

namespace {

// `save new FILE [--profile new|earned|maxed] [--gate ID] [--resources DIR]`: the profile, or why not.
std::string newProfile(const ToolArgs& args, PLAYER_LOCAL_INFO& info)
{
    // FILE plus option and value pairs always makes an odd count: "a.sav --gate 19205" is three.
    // An even count means an option without its value, and refusing it here keeps args[i + 1] in
    // the loop below within the list.
    if (args.empty() || args.size() % 2 != 1) return "usage";
    std::string profileName = "new", gateText, resources = defaultResources();
    // An option given twice takes its last value.
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (args[i] == "--profile")
            profileName = args[i + 1];
        else if (args[i] == "--gate")
            gateText = args[i + 1];
        else if (args[i] == "--resources")
            resources = args[i + 1];
        else
            return "usage";
    }
    const auto profile = balance::profileByName(profileName);
    if (!profile) return "--profile " + profileName + ": new, earned or maxed";
    engine::FileUtils::shared().setSearchPaths({resources + "/"});
    // The reset stands between the new search path and readCampaign so that the gate table is read
    // from the chosen resource folder and not kept from an earlier load.
    VqDBManager::reset();
    const std::vector<balance::Gate> gates = balance::readCampaign();
    std::size_t index = 0;
    // Chooses the gate index for makeProfile. A gate is compared as text, so it must be typed just
    // as the id prints, without leading zeros. With no gate named, "maxed" takes the last one in
    // the table and "new" stays at 0; the test for an empty table keeps size() - 1 from wrapping
    // round.
    if (!gateText.empty()) {
        while (index < gates.size() && std::to_string(gates[index].id) != gateText) ++index;
        if (index == gates.size()) return "--gate " + gateText + ": the gate table has no such gate";
    } else if (*profile == balance::Profile::Earned) {
        return "--profile earned needs --gate ID: the gold it has spent is the gold of the gates before";
    } else if (!gates.empty() && *profile == balance::Profile::Maxed) {
        index = gates.size() - 1;
    }
    info = balance::makeProfile(*profile, gates, index);
    VqDBManager::reset();
    return "";
}

}   // namespace

int runSaveNew(const ToolArgs& args)
{
    PLAYER_LOCAL_INFO info;
    const std::string refused = newProfile(args, info);
    // The word "usage" is a marker and not a message, so it is tested before the general case,
    // which prints the text as it is. It also covers an empty argument list, so args[0] exists
    // further down.
    if (refused == "usage") {
        std::fprintf(stderr,
                     "outpost-tool: usage: outpost-tool save new FILE [--profile new|earned|maxed] [--gate ID] [--resources DIR]\n");
        return 2;
    }
    if (!refused.empty()) {
        std::fprintf(stderr, "outpost-tool: save new: %s\n", refused.c_str());
        return 2;
    }
    if (!VqSaveStorage::replaceAtomically(args[0], VqSaveFile::encode(info))) {
        std::fprintf(stderr, "outpost-tool: save new: cannot write %s\n", args[0].c_str());
        return 1;
    }
    return 0;
}

namespace {

// Splits text at commas and wants a whole number in each piece: "3,1,2" gives 3, 1, 2. When it
// returns false, `out` may still hold the pieces before the bad one. True means at least one
// value, since empty text is refused.
bool parseInts(const std::string& text, std::vector<long long>& out)
{
    out.clear();
    std::size_t start = 0;
    // The bound is inclusive so that an empty last piece is seen: in "5," the second round starts
    // at 2, the length of the text, finds an empty word and refuses it. After a proper last piece,
    // start is one past the length and the loop ends.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string word = text.substr(start, comma - start);
        char* end = nullptr;
        const long long value = std::strtoll(word.c_str(), &end, 10);
        // The end pointer must reach the terminator, so "12x" fails. A number too big for long
        // long comes back as the type's limit and passes here, but falls outside the ranges
        // applyField checks.
        if (word.empty() || *end != '\0') return false;
        out.push_back(value);
        start = comma + 1;
    }
    return true;
}

// One FIELD=VALUE applied to the profile; an empty result, or the reason it is refused.
std::string applyField(PLAYER_LOCAL_INFO& info, const std::string& field, const std::vector<long long>& values)
{
    auto inRange = [&](long long low, long long high) {
        return std::all_of(values.begin(), values.end(), [&](long long v) { return v >= low && v <= high; });
    };
    // Both checks come before the assignment, so a refusal leaves the list alone. On success the
    // given ids replace the whole list, in the order typed.
    auto weapons = [&](std::vector<uint32_t>& list, std::size_t most) -> std::string {
        if (values.size() > most || !inRange(10001, 10016)) return "weapon ids 10001 to 10016, at most " + std::to_string(most);
        list.assign(values.begin(), values.end());
        return "";
    };
    // The range is checked on the long long, before the cast, so the narrowing to int32_t cannot
    // change the number.
    auto single = [&](int32_t& target, long long low, long long high) -> std::string {
        if (values.size() != 1 || !inRange(low, high)) return "one number from " + std::to_string(low) + " to " + std::to_string(high);
        target = int32_t(values[0]);
        return "";
    };
    if (field == "mGold") return single(info.mGold, 0, INT32_MAX);
    if (field == "mDiamond") return single(info.mDiamond, 0, INT32_MAX);
    if (field == "mNBombNum") return single(info.mNBombNum, 0, 99);
    if (field == "mStep") return single(info.mStep, 0, 100);
    // This bound is only the largest index possible. Whether a weapon is equipped at that index is
    // checked in runSaveSet, once all arguments are applied.
    if (field == "mCurWeaponIdx") return single(info.mCurWeaponIdx, 0, int(VqPlayerInfo::kMaxEquipped) - 1);
    if (field == "mNextGateId") {
        // The field is unsigned while single() fills an int32_t, so the value passes through a
        // local and is stored only if accepted.
        int32_t gate = 0;
        const std::string refused = single(gate, 19201, VqPlayerInfo::kLastGateId);
        if (refused.empty()) info.mNextGateId = uint32_t(gate);
        return refused;
    }
    if (field == "mUpLevels") {
        // The count must be exact, because the copy writes as many elements as were given.
        if (values.size() != 9 || !inRange(1, 10)) return "nine levels, each 1 to 10";
        std::copy(values.begin(), values.end(), std::begin(info.mUpLevels));
        return "";
    }
    if (field == "mBuyWeapons") return weapons(info.mBuyWeapons, 16);
    if (field == "mEquipWeapons") return weapons(info.mEquipWeapons, VqPlayerInfo::kMaxEquipped);
    return "unknown field";
}

}   // namespace

int runSaveSet(const ToolArgs& args)
{
    if (args.size() < 2) {
        std::fprintf(stderr, "outpost-tool: usage: outpost-tool save set FILE FIELD=VALUE...\n");
        return 2;
    }
    const engine::SafeFile::Read file = engine::SafeFile::read(args[0], VqSaveFile::kMaxBytes);   // as the game reads it
    if (file.outcome != engine::SafeFile::Read::Outcome::Read) {
        std::fprintf(stderr, "outpost-tool: save set: cannot read %s: %s\n", args[0].c_str(),
                     file.outcome == engine::SafeFile::Read::Outcome::Missing ? "no such file" : file.error.c_str());
        return 1;
    }
    const std::vector<uint8_t>& bytes = file.bytes;
    engine::Ptr<VqPlayerInfo> player = VqPlayerInfo::create();
    // Unlike the dump, this stops at a damaged save: writing it back would store a new player's
    // values in place of the fields that were lost.
    if (!VqSaveFile::decode(bytes, *player->getLocalInfo())) {
        std::fprintf(stderr, "outpost-tool: save set: %s is not a whole save\n", args[0].c_str());
        return 1;
    }
    PLAYER_LOCAL_INFO& info = *player->getLocalInfo();
    // Arguments change the record in memory from left to right, so a field named twice keeps the
    // last value. Any refusal returns before the write, which drops the changes already made too.
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Without an '=' the position is npos and `field` is the whole argument. The test for npos
        // must come first in the condition below, as npos + 1 wraps to 0 and would parse the
        // argument from its start.
        const std::size_t equals = args[i].find('=');
        const std::string field = args[i].substr(0, equals);
        std::vector<long long> values;
        std::string refused = equals == std::string::npos || !parseInts(args[i].substr(equals + 1), values)
                                  ? "FIELD=NUMBER[,NUMBER...] expected"
                                  : applyField(info, field, values);
        if (!refused.empty()) {
            std::fprintf(stderr, "outpost-tool: save set: %s: %s\n", args[i].c_str(), refused.c_str());
            return 2;
        }
    }
    // Checked after the loop because index and list may be set in either order. With two weapons
    // equipped, index 1 passes and index 2 is refused. The comparison is made only when some
    // weapon is equipped.
    if (info.mCurWeaponIdx >= int32_t(info.mEquipWeapons.size()) && !info.mEquipWeapons.empty()) {
        std::fprintf(stderr, "outpost-tool: save set: mCurWeaponIdx %d is past the %zu equipped weapons\n", info.mCurWeaponIdx,
                     info.mEquipWeapons.size());
        return 2;
    }
    if (!VqSaveStorage::replaceAtomically(args[0], VqSaveFile::encode(info))) {
        std::fprintf(stderr, "outpost-tool: save set: cannot write %s\n", args[0].c_str());
        return 1;
    }
    return 0;
}
