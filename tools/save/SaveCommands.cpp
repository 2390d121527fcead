#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "ToolCommands.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "profile/VqSaveStorage.h"
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"

namespace {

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
    nlohmann::ordered_json scores = nlohmann::ordered_json::object();
    for (const auto& [gate, grade] : info.mGateScores) scores[std::to_string(gate)] = grade;
    nlohmann::ordered_json json;
    json["mCurWeaponIdx"] = info.mCurWeaponIdx;
    json["mBuyWeapons"] = info.mBuyWeapons;
    json["mEquipWeapons"] = info.mEquipWeapons;
    json["mFightWeapons"] = info.mFightWeapons;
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

} // namespace

int runSaveDump(const ToolArgs& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "outpost-tool: usage: outpost-tool save dump FILE\n");
        return 2;
    }
    std::ifstream file(args[0], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "outpost-tool: save dump: cannot read %s\n", args[0].c_str());
        return 1;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    // The game reads a save into a new player's profile, so fields a damaged file lacks keep those values.
    engine::Ptr<VqPlayerInfo> player = VqPlayerInfo::create();
    std::vector<std::string> notes;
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

int runSaveNew(const ToolArgs& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "outpost-tool: usage: outpost-tool save new FILE\n");
        return 2;
    }
    engine::Ptr<VqPlayerInfo> player = VqPlayerInfo::create();
    if (!VqSaveStorage::replaceAtomically(args[0], VqSaveFile::encode(*player->getLocalInfo()))) {
        std::fprintf(stderr, "outpost-tool: save new: cannot write %s\n", args[0].c_str());
        return 1;
    }
    return 0;
}
