// The panel of a won battle: a victory band and title across the top, then a panel sliding in from
// the right with the enemies beaten, a reward figure and the drops. All its timing follows
// gVictoryTimer; the rewards themselves were paid before it opened.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/battle.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

constexpr int kMaterialIcons = 13, kFaceIcons = 14, kPanelColours = 23, kBattleText = 37,
              kMaterialNames = 47, kEnemyNames = 48, kAccessoryNames = 52, kNumbers = 53,
              kCommonText = 57;
constexpr int kDropRows = 4;   // of each kind, as many as the victory credits
constexpr float kFigureFactors[4] = {0.5f, 0.75f, 1.0f, 2.0f};

// The material icon frame of a material id: one picture for each run of related materials.
int MaterialIcon(int material)
{
    constexpr int kRunEnds[] = {6, 13, 19, 25, 35, 39, 45};
    int g = 0;
    while (g < 7 && material > kRunEnds[g]) ++g;
    return g;
}

}  // namespace

int ResultsRewardFigure()
{
    float f = kFigureFactors[BattleDifficulty()];
    if (BattlePartyHasAccessory(12)) f = MulFloat(f, 1.5f);
    if (gDoubleRewards != 0) f = MulFloat(f, 2.0f);
    return MulTrunc(gRewardSum, f) / std::max(BattleLivingMembers(), 1);
}

void DrawBattleResults()
{
    const int v = gVictoryTimer;
    if (v < 10)
        DrawFramePart(0, 0, 0.0f, 0.0f, std::max(0.1f * (v - 1), 0.0f), 1.0f, kBattleText, 21);
    else
        DrawFrame(0, 0, kBattleText, 21, 0);
    if (v >= 20) {
        const int a = (4 * v - 80) & 255;
        DrawFrame(0, int(6 - std::fabs(4 * gSinTable[a])), kBattleText, 20, 0);
    } else if (v >= 10) {
        DrawFrame(20 * (20 - v), 5 * v - 94, kBattleText, 20, 0);
    }

    const int t = v - 30;
    if (t < 0) return;
    DrawFrameStretched(t < 5 ? 400 - 30 * t : 250, 0, 400, 240, kPanelColours, 17);
    if (t < 10) return;

    // The enemies beaten: a place's last occupant; one that vanished leaves no row.
    DrawFrame(256, 7, kCommonText, 72, 0);
    int k = 0;
    for (int place = 0; place < gEnemyCount && place < kEnemyPlaces; ++place) {
        if (gCombatants[kFirstEnemy + place].gone != 0) continue;
        const int type = gBattleEnemyTypes[place];
        if (type < 0) continue;
        DrawFrame(270, 30 + 16 * k, kFaceIcons, type >= 100 ? type : type + 8, 0);
        DrawFrame(286, 30 + 16 * k, kEnemyNames, type, 0);
        ++k;
    }

    DrawFrame(256, 99, kCommonText, 78, 0);
    DrawFrame(314, 100, kNumbers, 412, 0);
    const int figure = std::max(ResultsRewardFigure(), 0);
    const int digits = CountDigits(figure);
    int64_t power = 1;
    for (int i = 1; i < digits; ++i) power *= 10;
    for (int i = 0; i < digits; ++i, power /= 10)   // most significant first
        DrawFrame(327 + 8 * i, 100, kNumbers, 400 + int(figure / power % 10), 0);

    DrawFrame(256, 140, kCommonText, 73, 0);
    if (gDropMaterials[0] == -1 && gDropAccessories[0] == -1) {
        DrawFrame(270, 160, kCommonText, 89, 0);
        return;
    }
    int y = 160;
    for (int i = 0; i < kDropRows && gDropMaterials[i] != -1; ++i, y += 15) {
        DrawFrame(270, y, kMaterialIcons, MaterialIcon(gDropMaterials[i]), 0);
        DrawFrame(290, y, kMaterialNames, gDropMaterials[i], 0);
    }
    for (int i = 0; i < kDropRows && gDropAccessories[i] != -1; ++i, y += 15) {
        DrawFrame(270, y, kMaterialIcons, 8, 0);
        DrawFrame(290, y, kAccessoryNames, gDropAccessories[i], 0);
    }
}
