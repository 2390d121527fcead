/*
 * Describes each data table twice, as a packed struct and as an array of field entries, and has
 * the compiler check that the two agree. Changing a member therefore means changing its struct,
 * its field entry and, if the length moves, the checked size together. kVqTables joins the field
 * arrays to their stems and record sizes, so generic code can walk a record's bytes knowing only
 * its table. Such code finds a table by type through vqTableOf or by stem through vqFindTable, and
 * vqTableFile then gives the file to read.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

// The thirteen record layouts of the data files under data/. Each struct is exactly the bytes of one
// record as stored (little-endian, packed, no conversion at load time but for limited numbers, held
// to their ranges); its field table next to it names every field with its place, width, kind and
// range, and is what the table compiler, the loader, the dump and the compile-time layout checks
// below all read. Texts are GB2312 bytes, NUL-terminated.

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "records are read in place as little-endian");

// The three numeric kinds are read as 32-bit words. Text and Reserved count as a single item of
// whatever width, and vqHoldRecordToLimits passes over them.
enum class VqFieldKind : uint8_t {
    Int32,      // one or more signed 32-bit integers
    UInt32,     // one or more unsigned 32-bit integers
    Float,      // IEEE 754 single
    Text,       // GB2312 bytes, NUL-terminated within the width
    Reserved,   // bytes no code reads; kept as stored
};

// One entry serves code that sees a record only as bytes: the field starts at record + offset. The
// two macros below fill the members by position, so a member added or moved here has to be changed
// in both.
struct VqFieldInfo {
    const char* name;
    std::size_t offset;   // place in the record, as the file format fixes it
    std::size_t width;    // bytes of the whole field
    VqFieldKind kind;
    std::size_t count;          // numbers in the field: 1, or the length of a fixed array
    std::size_t memberOffset;   // where the struct really puts it; checked equal to offset
    // The range the game can play with: counts that make objects, divisors, rates and amounts that
    // feed sums. The loader brings a number outside it to the nearer end (NaN to the lower one).
    double lowest = -std::numeric_limits<double>::infinity();
    // VQ_FIELD stops before the two range members, so its entries keep these infinite ends, which
    // mean "no limit".
    double highest = std::numeric_limits<double>::infinity();
    // A text of 128 bytes is no array here, as its count is 1; mWaveIds, with a count of 10, is
    // one.
    bool isArray() const { return count > 1; }
    bool isLimited() const
    {
        // One finite end is enough: a field held only from below is limited too.
        return lowest > -std::numeric_limits<double>::infinity() || highest < std::numeric_limits<double>::infinity();
    }
};

// One entry of a field table: the documented offset next to what the compiler lays out.
#define VQ_FIELD(Record, documentedOffset, member, fieldKind)                                                                              \
    VqFieldInfo                                                                                                                            \
    {                                                                                                                                      \
#member, documentedOffset, sizeof(Record::member), VqFieldKind::fieldKind,                                                         \
            (VqFieldKind::fieldKind == VqFieldKind::Text || VqFieldKind::fieldKind == VqFieldKind::Reserved)                               \
            ? 1 : sizeof(Record::member) / 4,                                                                                              \
            offsetof(Record, member)                                                                                                       \
    }

// A numeric field that the loader holds within [low, high].
#define VQ_FIELD_IN(Record, documentedOffset, member, fieldKind, low, high)                                                                \
    VqFieldInfo                                                                                                                            \
    {                                                                                                                                      \
#member, documentedOffset, sizeof(Record::member), VqFieldKind::fieldKind, sizeof(Record::member) / 4, offsetof(Record, member),   \
            low, high                                                                                                                      \
    }

// Index of the first field that is out of place (a gap, an overlap, a wrong documented offset, a
// numeric field that is not whole 32-bit words), or -1 when the table tiles the record exactly.
template <std::size_t N>
constexpr int vqFirstBadField(const VqFieldInfo (&fields)[N], std::size_t recordSize)
{
    // The offset the next field must have, which is the sum of the widths so far. For kSoundFields
    // it runs 0, 4, 36, and 36 is the record size, so the result is -1.
    std::size_t at = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const VqFieldInfo& f = fields[i];
        bool numeric = f.kind == VqFieldKind::Int32 || f.kind == VqFieldKind::UInt32 || f.kind == VqFieldKind::Float;
        // The count comes from dividing the width by 4, so multiplying back exposes a number that
        // is not whole words: a 2-byte member gets count 0 and fails, while mWaveIds passes with
        // 40 = 4 * 10. Signedness is not compared, so Int32 or UInt32 must be matched to the
        // member by hand.
        if (f.offset != at || f.memberOffset != f.offset || (numeric && f.width != 4 * f.count) || f.width == 0) return static_cast<int>(i);
        at += f.width;
    }
    // All entries can be in place and the table still stop short, say with its last entry missing;
    // N, one past the last index, reports that.
    return at == recordSize ? -1 : static_cast<int>(N);
}

// The size is written out as a number rather than taken from sizeof, because it stands for the
// file format; a struct that grows by accident then stops the build instead of misreading every
// record after the first.
#define VQ_CHECK_LAYOUT(Record, fields, size)                                                                                              \
    static_assert(sizeof(Record) == size, #Record " has the wrong size");                                                                  \
    static_assert(vqFirstBadField(fields, size) == -1, #Record ": a field is out of place")

#pragma pack(push, 1)

// Packing lowers the struct's alignment to one byte, so a record may lie at any address in a
// file's bytes. A plain int32_t pointer to a member loses that allowance; read through the struct
// or copy with memcpy. The digits in each mReserved name are its offset, so mReserved68 sits at
// byte 68.
struct WEAPON_LOCAL_INFO {
    int32_t mId;
    uint8_t mReserved04[32];
    // Fills the folder and file number of the weapon's pictures; the name picture uses mNameResId
    // instead, so the two may differ.
    int32_t mResId;
    int32_t mBulletId;
    int32_t mNameResId;
    // Unsigned, so stored bytes meaning -1 arrive as 4294967295 and are brought to the upper end,
    // 5. The same bytes in the signed mBulletNum are below its range and become 1.
    uint32_t mBurstNum;
    int32_t mBulletNum;
    uint32_t mBulletSpace;
    int32_t mAttack;
    float mFireInterval;
    int32_t mReserved68;
    int32_t mGoldCost;
    int32_t mPrice;
    int32_t mOpenSceneId;
    int32_t mReserved84;
    // A Chinese character takes two bytes in GB2312, so 128 bytes hold at most 63 of them and the
    // closing NUL.
    char mDialogue[128];
    int32_t mSoundIdx;
    int32_t mQuality;
};

// The 12 reserved bytes cover 12 to 23, which is what puts mWeaponId at 24.
struct BULLET_LOCAL_INFO {
    int32_t mId;
    int32_t mResId;
    int32_t mSpeed;
    uint8_t mReserved12[12];
    int32_t mWeaponId;
};

// The reserved members hold the later ones at their stored places: removing mReserved52 would move
// mHp from 56 to 52 and shift all that follows.
struct MONSTER_LOCAL_INFO {
    int32_t mId;
    uint8_t mReserved04[32];
    int32_t mResId;
    int32_t mHeight;
    int32_t mHitSize;
    int32_t mAttack;
    int32_t mReserved52;
    int32_t mHp;
    int32_t mSpeed;
    uint32_t mAttackRange;
    int32_t mDieEffId;
    int32_t mReserved72;
    int32_t mSkillId;
    int32_t mGold;
    int32_t mType;
    int32_t mMissionType;
};

// The two texts differ in width: mName covers bytes 4 to 39, mDesc 68 to 131, the end of the
// record.
struct SKILL_LOCAL_INFO {
    int32_t mId;
    char mName[36];
    int32_t mEffId;
    int32_t mTarget;
    int32_t mCd;
    int32_t mShowType;
    int32_t mAttack;
    int32_t mRange;
    int32_t mReserved64;
    char mDesc[64];
};

// A chapter's picture is res/map/<mMapId>.jpg and its title res/map/<mNameResId>.png. Cover
// pictures use that second pattern too, so a title and a cover with the same number would name the
// same file.
struct COPY_LOCAL_INFO {
    int32_t mId;
    int32_t mSceneId;
    int32_t mFirstGateId;
    int32_t mLastGateId;
    int32_t mMapId;
    int32_t mNameResId;
};

struct GATE_LOCAL_INFO {
    int32_t mId;
    int32_t mCopyId;
    int32_t mReserved08;
    int32_t mMapId;
    // A fixed array with one field entry: its ten ids fill bytes 16 to 55, so changing the length
    // changes the file format.
    int32_t mWaveIds[10];
    uint32_t mWaveNum;
};

// The ten monster ids take bytes 12 to 51, which places the count after them at 52.
struct WAVE_LOCAL_INFO {
    int32_t mId;
    float mInterval;
    float mTime;
    int32_t mMonsterIds[10];
    uint32_t mMonsterNum;
    int32_t mType;
};

// The buff's icon is res/effect/<mResId>.png, in the same folder as the effect sheets.
struct BUFF_LOCAL_INFO {
    int32_t mId;
    int32_t mResId;
    uint8_t mReserved08[12];
    int32_t mType;
    int32_t mRange;
    int32_t mReserved28;
};

// The 36-byte name ends at byte 39, so the chapter ids begin at 40.
struct SCENE_LOCAL_INFO {
    int32_t mId;
    char mName[36];
    int32_t mFirstCopyId;
    int32_t mLastCopyId;
};

// The constants in VqEffectId are values of mId, while effectSheet and effectFrame take a resource
// number; the two must not be swapped.
struct EFF_LOCAL_INFO {
    int32_t mId;
    int32_t mResId;
    uint32_t mFrameNum;
    float mTime;
};

// Of the 44 bytes only mId and mResId are used; the other 36 stay so that the next record starts
// in the right place.
struct SHOP_LOCAL_INFO {
    int32_t mId;
    uint8_t mReserved04[32];
    int32_t mResId;
    int32_t mReserved40;
};

struct SOUND_LOCAL_INFO {
    int32_t mId;
    // A bare file name: VqResourcePaths::soundFile puts "sound/" in front of it.
    char mFileName[32];
};

// The type says PRO, but its table's stem is "prop", so vqFindTable needs "prop".
struct PRO_LOCAL_INFO {
    int32_t mId;
    int32_t mResId;
    int32_t mRange;
    int32_t mAttack;
    int32_t mBoomEffId;
};

#pragma pack(pop)

// Ids carry no range here or in the tables below, since moving one to a nearer end would make it
// name another record. A fire interval of 0 is read as 0.1, which as a float is slightly above the
// double 0.1, so a second pass finds it in range.
inline constexpr VqFieldInfo kWeaponFields[] = {
    VQ_FIELD(WEAPON_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD(WEAPON_LOCAL_INFO, 4, mReserved04, Reserved),
    VQ_FIELD(WEAPON_LOCAL_INFO, 36, mResId, Int32),
    VQ_FIELD(WEAPON_LOCAL_INFO, 40, mBulletId, Int32),
    VQ_FIELD(WEAPON_LOCAL_INFO, 44, mNameResId, Int32),
    VQ_FIELD_IN(WEAPON_LOCAL_INFO, 48, mBurstNum, UInt32, 1, 5),
    VQ_FIELD_IN(WEAPON_LOCAL_INFO, 52, mBulletNum, Int32, 1, 10),
    VQ_FIELD_IN(WEAPON_LOCAL_INFO, 56, mBulletSpace, UInt32, 0, 100),
    VQ_FIELD_IN(WEAPON_LOCAL_INFO, 60, mAttack, Int32, 0, 100000),
    VQ_FIELD_IN(WEAPON_LOCAL_INFO, 64, mFireInterval, Float, 0.1, 10),
    VQ_FIELD(WEAPON_LOCAL_INFO, 68, mReserved68, Reserved),
    VQ_FIELD_IN(WEAPON_LOCAL_INFO, 72, mGoldCost, Int32, 0, 1000000),
    VQ_FIELD_IN(WEAPON_LOCAL_INFO, 76, mPrice, Int32, 0, 1000000),
    VQ_FIELD(WEAPON_LOCAL_INFO, 80, mOpenSceneId, Int32),
    VQ_FIELD(WEAPON_LOCAL_INFO, 84, mReserved84, Reserved),
    VQ_FIELD(WEAPON_LOCAL_INFO, 88, mDialogue, Text),
    VQ_FIELD(WEAPON_LOCAL_INFO, 216, mSoundIdx, Int32),
    VQ_FIELD(WEAPON_LOCAL_INFO, 220, mQuality, Int32),
};
// The last entry starts at 220 and is 4 wide, which gives the 224 checked here.
VQ_CHECK_LAYOUT(WEAPON_LOCAL_INFO, kWeaponFields, 224);

// A speed of 0 or below is read as 1, so a bullet always has a positive speed after loading.
inline constexpr VqFieldInfo kBulletFields[] = {
    VQ_FIELD(BULLET_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD(BULLET_LOCAL_INFO, 4, mResId, Int32),
    VQ_FIELD_IN(BULLET_LOCAL_INFO, 8, mSpeed, Int32, 1, 10000),
    VQ_FIELD(BULLET_LOCAL_INFO, 12, mReserved12, Reserved),
    VQ_FIELD(BULLET_LOCAL_INFO, 24, mWeaponId, Int32),
};
VQ_CHECK_LAYOUT(BULLET_LOCAL_INFO, kBulletFields, 28);

// Speed, height and attack may be 0, but mHitSize and mHp start at 1: a stored mHp of 0 or -20 is
// read as 1.
inline constexpr VqFieldInfo kMonsterFields[] = {
    VQ_FIELD(MONSTER_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD(MONSTER_LOCAL_INFO, 4, mReserved04, Reserved),
    VQ_FIELD(MONSTER_LOCAL_INFO, 36, mResId, Int32),
    VQ_FIELD_IN(MONSTER_LOCAL_INFO, 40, mHeight, Int32, 0, 1000),
    VQ_FIELD_IN(MONSTER_LOCAL_INFO, 44, mHitSize, Int32, 1, 1000),
    VQ_FIELD_IN(MONSTER_LOCAL_INFO, 48, mAttack, Int32, 0, 100000),
    VQ_FIELD(MONSTER_LOCAL_INFO, 52, mReserved52, Reserved),
    VQ_FIELD_IN(MONSTER_LOCAL_INFO, 56, mHp, Int32, 1, 10000000),
    VQ_FIELD_IN(MONSTER_LOCAL_INFO, 60, mSpeed, Int32, 0, 1000),
    VQ_FIELD_IN(MONSTER_LOCAL_INFO, 64, mAttackRange, UInt32, 0, 800),
    VQ_FIELD(MONSTER_LOCAL_INFO, 68, mDieEffId, Int32),
    VQ_FIELD(MONSTER_LOCAL_INFO, 72, mReserved72, Reserved),
    VQ_FIELD(MONSTER_LOCAL_INFO, 76, mSkillId, Int32),
    VQ_FIELD_IN(MONSTER_LOCAL_INFO, 80, mGold, Int32, 0, 1000000),
    VQ_FIELD(MONSTER_LOCAL_INFO, 84, mType, Int32),
    VQ_FIELD(MONSTER_LOCAL_INFO, 88, mMissionType, Int32),
};
VQ_CHECK_LAYOUT(MONSTER_LOCAL_INFO, kMonsterFields, 92);

// A cooldown of 0 is within range and stays; 4000 is read as 3600.
inline constexpr VqFieldInfo kSkillFields[] = {
    VQ_FIELD(SKILL_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD(SKILL_LOCAL_INFO, 4, mName, Text),
    VQ_FIELD(SKILL_LOCAL_INFO, 40, mEffId, Int32),
    VQ_FIELD(SKILL_LOCAL_INFO, 44, mTarget, Int32),
    VQ_FIELD_IN(SKILL_LOCAL_INFO, 48, mCd, Int32, 0, 3600),
    VQ_FIELD(SKILL_LOCAL_INFO, 52, mShowType, Int32),
    VQ_FIELD_IN(SKILL_LOCAL_INFO, 56, mAttack, Int32, 0, 100000),
    VQ_FIELD_IN(SKILL_LOCAL_INFO, 60, mRange, Int32, 0, 800),
    VQ_FIELD(SKILL_LOCAL_INFO, 64, mReserved64, Reserved),
    VQ_FIELD(SKILL_LOCAL_INFO, 68, mDesc, Text),
};
VQ_CHECK_LAYOUT(SKILL_LOCAL_INFO, kSkillFields, 132);

// No entry here has a range, so vqHoldRecordToLimits returns an empty list for a copy record and
// changes nothing.
inline constexpr VqFieldInfo kCopyFields[] = {
    VQ_FIELD(COPY_LOCAL_INFO, 0, mId, Int32),          VQ_FIELD(COPY_LOCAL_INFO, 4, mSceneId, Int32),
    VQ_FIELD(COPY_LOCAL_INFO, 8, mFirstGateId, Int32), VQ_FIELD(COPY_LOCAL_INFO, 12, mLastGateId, Int32),
    VQ_FIELD(COPY_LOCAL_INFO, 16, mMapId, Int32),      VQ_FIELD(COPY_LOCAL_INFO, 20, mNameResId, Int32),
};
VQ_CHECK_LAYOUT(COPY_LOCAL_INFO, kCopyFields, 24);

// The entries must stay in byte order, since the layout check adds up widths from first to last
// and does not sort.
inline constexpr VqFieldInfo kGateFields[] = {
    VQ_FIELD(GATE_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD(GATE_LOCAL_INFO, 4, mCopyId, Int32),
    VQ_FIELD(GATE_LOCAL_INFO, 8, mReserved08, Reserved),
    VQ_FIELD(GATE_LOCAL_INFO, 12, mMapId, Int32),
    VQ_FIELD(GATE_LOCAL_INFO, 16, mWaveIds, Int32),
    VQ_FIELD(GATE_LOCAL_INFO, 56, mWaveNum, UInt32),
};
VQ_CHECK_LAYOUT(GATE_LOCAL_INFO, kGateFields, 60);

// Both limited fields are floats, where a NaN can be stored; it is read as 0, the lower end.
inline constexpr VqFieldInfo kWaveFields[] = {
    VQ_FIELD(WAVE_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD_IN(WAVE_LOCAL_INFO, 4, mInterval, Float, 0, 600),
    VQ_FIELD_IN(WAVE_LOCAL_INFO, 8, mTime, Float, 0, 3600),
    VQ_FIELD(WAVE_LOCAL_INFO, 12, mMonsterIds, Int32),
    VQ_FIELD(WAVE_LOCAL_INFO, 52, mMonsterNum, UInt32),
    VQ_FIELD(WAVE_LOCAL_INFO, 56, mType, Int32),
};
VQ_CHECK_LAYOUT(WAVE_LOCAL_INFO, kWaveFields, 60);

// Only mRange is held: 900 is read as 800, -1 as 0.
inline constexpr VqFieldInfo kBuffFields[] = {
    VQ_FIELD(BUFF_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD(BUFF_LOCAL_INFO, 4, mResId, Int32),
    VQ_FIELD(BUFF_LOCAL_INFO, 8, mReserved08, Reserved),
    VQ_FIELD(BUFF_LOCAL_INFO, 20, mType, Int32),
    VQ_FIELD_IN(BUFF_LOCAL_INFO, 24, mRange, Int32, 0, 800),
    VQ_FIELD(BUFF_LOCAL_INFO, 28, mReserved28, Reserved),
};
VQ_CHECK_LAYOUT(BUFF_LOCAL_INFO, kBuffFields, 32);

// The offsets repeat what the struct implies on purpose: they are the format's own figures,
// against which the compiler's layout is compared.
inline constexpr VqFieldInfo kSceneFields[] = {
    VQ_FIELD(SCENE_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD(SCENE_LOCAL_INFO, 4, mName, Text),
    VQ_FIELD(SCENE_LOCAL_INFO, 40, mFirstCopyId, Int32),
    VQ_FIELD(SCENE_LOCAL_INFO, 44, mLastCopyId, Int32),
};
VQ_CHECK_LAYOUT(SCENE_LOCAL_INFO, kSceneFields, 48);

// A time of 90 is read as 60. Zero is a legal value, so code dividing by mTime has to allow for
// it.
inline constexpr VqFieldInfo kEffFields[] = {
    VQ_FIELD(EFF_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD(EFF_LOCAL_INFO, 4, mResId, Int32),
    VQ_FIELD(EFF_LOCAL_INFO, 8, mFrameNum, UInt32),
    VQ_FIELD_IN(EFF_LOCAL_INFO, 12, mTime, Float, 0, 60),
};
VQ_CHECK_LAYOUT(EFF_LOCAL_INFO, kEffFields, 16);

// Reserved bytes need entries as well; leaving one out would show up as a gap at the next field or
// a short total.
inline constexpr VqFieldInfo kShopFields[] = {
    VQ_FIELD(SHOP_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD(SHOP_LOCAL_INFO, 4, mReserved04, Reserved),
    VQ_FIELD(SHOP_LOCAL_INFO, 36, mResId, Int32),
    VQ_FIELD(SHOP_LOCAL_INFO, 40, mReserved40, Reserved),
};
VQ_CHECK_LAYOUT(SHOP_LOCAL_INFO, kShopFields, 44);

// 4 bytes of id and 32 of name make the 36 checked below.
inline constexpr VqFieldInfo kSoundFields[] = {
    VQ_FIELD(SOUND_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD(SOUND_LOCAL_INFO, 4, mFileName, Text),
};
VQ_CHECK_LAYOUT(SOUND_LOCAL_INFO, kSoundFields, 36);

// mAttack has the same range as the attack of weapons, monsters and skills, 0 to 100000.
inline constexpr VqFieldInfo kPropFields[] = {
    VQ_FIELD(PRO_LOCAL_INFO, 0, mId, Int32),
    VQ_FIELD(PRO_LOCAL_INFO, 4, mResId, Int32),
    VQ_FIELD_IN(PRO_LOCAL_INFO, 8, mRange, Int32, 0, 800),
    VQ_FIELD_IN(PRO_LOCAL_INFO, 12, mAttack, Int32, 0, 100000),
    VQ_FIELD(PRO_LOCAL_INFO, 16, mBoomEffId, Int32),
};
VQ_CHECK_LAYOUT(PRO_LOCAL_INFO, kPropFields, 20);

#undef VQ_CHECK_LAYOUT

// One data table: its file, its record and the registry step that loads it.
struct VqTableInfo {
    const char* stem;         // "weapon": source content/tables/weapon.json, file data/weapon_binary
    const char* recordName;   // "WEAPON_LOCAL_INFO"
    const char* loadStep;     // "initLocalWeaponInfo", named in the empty-load message
    std::size_t recordSize;
    // Points into one of the static field arrays above, so nobody owns or frees it, and a
    // VqLimitBreach may keep a pointer to an entry.
    const VqFieldInfo* fields;
    std::size_t fieldCount;

    // With begin and end a range-for over the table visits its fields in byte order.
    const VqFieldInfo* begin() const { return fields; }
    const VqFieldInfo* end() const { return fields + fieldCount; }
};

// The fields argument must be the array itself: the sizeof division would give a wrong count for a
// pointer. #Record stores the type's name as text, which VQ_TABLE_OF compares below.
#define VQ_TABLE(stem, Record, step, fields)                                                                                               \
    VqTableInfo                                                                                                                            \
    {                                                                                                                                      \
        stem, #Record, step, sizeof(Record), fields, sizeof(fields) / sizeof(fields[0])                                                    \
    }

// In the order the registry loads them.
inline constexpr VqTableInfo kVqTables[] = {
    VQ_TABLE("weapon", WEAPON_LOCAL_INFO, "initLocalWeaponInfo", kWeaponFields),
    VQ_TABLE("bullet", BULLET_LOCAL_INFO, "initLocalBulletInfo", kBulletFields),
    VQ_TABLE("monster", MONSTER_LOCAL_INFO, "initLocalMonsterInfo", kMonsterFields),
    VQ_TABLE("skill", SKILL_LOCAL_INFO, "initLocalSkillInfo", kSkillFields),
    VQ_TABLE("copy", COPY_LOCAL_INFO, "initLocalCopyInfo", kCopyFields),
    VQ_TABLE("gate", GATE_LOCAL_INFO, "initLocalGateInfo", kGateFields),
    VQ_TABLE("wave", WAVE_LOCAL_INFO, "initLocalWaveInfo", kWaveFields),
    VQ_TABLE("buff", BUFF_LOCAL_INFO, "initLocalBuffInfo", kBuffFields),
    VQ_TABLE("scene", SCENE_LOCAL_INFO, "initLocalSceneInfo", kSceneFields),
    VQ_TABLE("eff", EFF_LOCAL_INFO, "initLocalEffInfo", kEffFields),
    VQ_TABLE("shop", SHOP_LOCAL_INFO, "initLocalShopInfo", kShopFields),
    VQ_TABLE("sound", SOUND_LOCAL_INFO, "initLocalSoundInfo", kSoundFields),
    VQ_TABLE("prop", PRO_LOCAL_INFO, "initLocalPropInfo", kPropFields),
};

#undef VQ_TABLE

// The table of a record type, for code that is generic over records.
template <class Record>
constexpr const VqTableInfo& vqTableOf();
// Ties a record type to its place in kVqTables. The assertion compares the stored type name, so
// reordering the tables without changing these indexes stops the build instead of pairing a type
// with another table's fields.
#define VQ_TABLE_OF(Record, index)                                                                                                         \
    static_assert(std::string_view(kVqTables[index].recordName) == #Record, "table order");                                                \
    template <>                                                                                                                            \
    constexpr const VqTableInfo& vqTableOf<Record>()                                                                                       \
    {                                                                                                                                      \
        return kVqTables[index];                                                                                                           \
    }
// One line per table, in kVqTables order and counted from 0; a table appended there takes 13. A
// record type without a line has no vqTableOf to call, as the general template has no body.
VQ_TABLE_OF(WEAPON_LOCAL_INFO, 0)
VQ_TABLE_OF(BULLET_LOCAL_INFO, 1)
VQ_TABLE_OF(MONSTER_LOCAL_INFO, 2)
VQ_TABLE_OF(SKILL_LOCAL_INFO, 3)
VQ_TABLE_OF(COPY_LOCAL_INFO, 4)
VQ_TABLE_OF(GATE_LOCAL_INFO, 5)
VQ_TABLE_OF(WAVE_LOCAL_INFO, 6)
VQ_TABLE_OF(BUFF_LOCAL_INFO, 7)
VQ_TABLE_OF(SCENE_LOCAL_INFO, 8)
VQ_TABLE_OF(EFF_LOCAL_INFO, 9)
VQ_TABLE_OF(SHOP_LOCAL_INFO, 10)
VQ_TABLE_OF(SOUND_LOCAL_INFO, 11)
VQ_TABLE_OF(PRO_LOCAL_INFO, 12)
#undef VQ_TABLE_OF

// The table with that stem ("weapon", "gate", ...), or null.
inline const VqTableInfo* vqFindTable(std::string_view stem)
{
    // Compares the text, not the pointers, and exactly: "Weapon" does not match "weapon".
    for (const VqTableInfo& table : kVqTables)
        if (stem == table.stem) return &table;
    // An unknown or empty stem ends here, so a caller with a stem from outside must test for null.
    return nullptr;
}

// The file a table is read from, relative to the resource root.
inline std::string vqTableFile(const VqTableInfo& table)
{
    // The stem, not the record's name, makes the path: PRO_LOCAL_INFO is read from
    // data/prop_binary.
    return std::string("data/") + table.stem + "_binary";
}
