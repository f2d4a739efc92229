// The boss sheets: one member layout per boss picture, picked by picture number. The boss sheet
// is image id 72 (the enemy slot); the last boss's second form also has a second sheet, image
// id 106.
#include "sprites/boss_data.h"
#include "sprites/sprites.h"

namespace {

constexpr int kBossSheetId = 72;
constexpr int kBossSheet2Id = 106;
constexpr int kLastBossPicture = 22;

void StageBossSheet(const BossSheet& sheet)
{
    StageLayout(sheet.last, sheet.tables, 2);
}

// A number no member answers to stages nothing but an empty frame 0, so the slot shows nothing
// rather than whatever the staging held before.
void StageNoBossSheet()
{
    StageLayout(0, nullptr, 0);
}

// Member by boss picture number; picture 20 reuses picture 2's table over its own picture.
void (*const kBossMembers[kLastBossPicture + 1])() = {
    SetBossFrameLayout00, SetBossFrameLayout01, SetBossFrameLayout02, SetBossFrameLayout03,
    SetBossFrameLayout04, SetBossFrameLayout05, SetBossFrameLayout06, SetBossFrameLayout07,
    SetBossFrameLayout08, SetBossFrameLayout09, SetBossFrameLayout10, SetBossFrameLayout11,
    SetBossFrameLayout12, SetBossFrameLayout13, SetBossFrameLayout14, SetBossFrameLayout15,
    SetBossFrameLayout16, SetBossFrameLayout17, SetBossFrameLayout18, SetBossFrameLayout19,
    SetBossFrameLayout02, SetBossFrameLayout21, SetBossFrameLayout22,
};

}  // namespace

void SetBossFrameLayout00() { StageBossSheet(kBossSheet00); }
void SetBossFrameLayout01() { StageBossSheet(kBossSheet01); }
void SetBossFrameLayout02() { StageBossSheet(kBossSheet02); }
void SetBossFrameLayout03() { StageBossSheet(kBossSheet03); }
void SetBossFrameLayout04() { StageBossSheet(kBossSheet04); }
void SetBossFrameLayout05() { StageBossSheet(kBossSheet05); }
void SetBossFrameLayout06() { StageBossSheet(kBossSheet06); }
void SetBossFrameLayout07() { StageBossSheet(kBossSheet07); }
void SetBossFrameLayout08() { StageBossSheet(kBossSheet08); }
void SetBossFrameLayout09() { StageBossSheet(kBossSheet09); }
void SetBossFrameLayout10() { StageBossSheet(kBossSheet10); }
void SetBossFrameLayout11() { StageBossSheet(kBossSheet11); }
void SetBossFrameLayout12() { StageBossSheet(kBossSheet12); }
void SetBossFrameLayout13() { StageBossSheet(kBossSheet13); }
void SetBossFrameLayout14() { StageBossSheet(kBossSheet14); }
void SetBossFrameLayout15() { StageBossSheet(kBossSheet15); }
void SetBossFrameLayout16() { StageBossSheet(kBossSheet16); }
void SetBossFrameLayout17() { StageBossSheet(kBossSheet17); }
void SetBossFrameLayout18() { StageBossSheet(kBossSheet18); }
void SetBossFrameLayout19() { StageBossSheet(kBossSheet19); }
void SetBossFrameLayout21() { StageBossSheet(kBossSheet21); }
void SetBossFrameLayout22() { StageBossSheet(kBossSheet22); }
void SetBossSheet2FrameLayout22() { StageBossSheet(kBossSheet2Of22); }

void SetBossFrameLayout(int picture)
{
    const unsigned n = static_cast<unsigned>(picture);
    RunLayoutMember(kBossSheetId, n <= kLastBossPicture ? kBossMembers[n] : StageNoBossSheet);
}

void SetBossSheet2FrameLayout(int picture)
{
    RunLayoutMember(kBossSheet2Id, picture == kLastBossPicture ? SetBossSheet2FrameLayout22 : StageNoBossSheet);
}
