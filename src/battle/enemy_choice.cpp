// What an enemy does on its turn: each type's rule picks the action its script plays, the power
// of its hits and the skill name the banner shows.
#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "platform/kit.h"

// The boss HP band: 0 above the higher threshold, 1 between the two, 2 below the lower. MoveHpBand
// sets it, and every boss type that calls MoveHpBand shares it.
int gBossHpBand;

namespace {

bool OneIn(int n) { return SysGetRand(n - 1) == 0; }

// Sets the action and skill name and restarts the name banner. A later call in the same turn
// overwrites an earlier one, which the boss cases rely on.
void Special(int action, int name)
{
    gEnemyAction = action;
    gEnemySkillName = name;
    gNameBannerState = 1;
    gNameBannerTimer = 0;
}

// Also sets the power. Without it, the power stays at the 100 that ChooseEnemyAction sets, or at
// whatever the case set first.
void Special(int action, int name, int power)
{
    Special(action, name);
    gEnemyActionPower = power;
}

bool Active(int counter) { return counter > 0; }

int PlaceHp(int place) { return gCombatants[kFirstEnemy + place].hp; }

// Moves the boss's HP band (lower below `low` %, middle below `high` %) and restarts its action
// cycle when it drops a band.
void MoveHpBand(int low, int high, int& counter)
{
    // Each band is entered only from the one above it, and each such drop resets counter to 0.
    // Rising above high sets band 0 without resetting counter.
    if (EnemyHpBelow(low)) {
        if (gBossHpBand == 1) {
            gBossHpBand = 2;
            counter = 0;
        }
    } else if (EnemyHpBelow(high)) {
        if (gBossHpBand == 0) {
            gBossHpBand = 1;
            counter = 0;
        }
    } else {
        gBossHpBand = 0;
    }
}

// Picks the acting enemy's action from its type. counter is the actor's actionCount before this
// turn's increment, so it is 0 on the first turn. Unlisted types, and listed ones whose condition
// fails, keep the plain attack.
void ChooseByType(int type, int& counter)
{
    const Combatant& me = gCombatants[gActingCombatant];
    const int maxHp = GetEnemyType(type).maxHp;
    const int difficulty = BattleDifficulty();
    // This is the param of the actor in the first enemy place, whichever enemy is acting. Cases
    // 107 and 122 read it and clear it after use.
    int& bossParam = gActors[kFirstEnemy].param;
    const int* up = me.up;
    constexpr int S = EnemyAction::SPECIAL;
    constexpr int S2 = EnemyAction::SPECIAL_2;
    constexpr int S3 = EnemyAction::SPECIAL_3;
    // True only while places 0, 1 and 2 all have HP.
    const auto firstThreeStanding = [] { return PlaceHp(0) > 0 && PlaceHp(1) > 0 && PlaceHp(2) > 0; };

    switch (type) {
    case 4: if (!Active(up[StatUp::UP_SPEED]) && OneIn(3)) Special(S, 2); break;
    case 6: if (!Active(up[StatUp::UP_ATTACK]) && OneIn(3)) Special(S, 3); break;
    case 7: if (!Active(up[StatUp::UP_DEFENCE])) Special(S, 1); break;
    case 8: case 33: if (OneIn(3)) Special(S, 6); break;
    case 9: if (OneIn(3)) Special(S, 69); break;
    case 10: if (OneIn(3)) Special(S, 7, 200); break;
    case 11: if (OneIn(2)) Special(S, 5); break;
    case 12: Special(S, 9); break;
    case 13: case 80: if (OneIn(3)) Special(S, 4, 75); break;
    case 14: if (counter == 0) Special(S, 3); break;
    case 15:
        // Type 15 rolls for flight first. Otherwise it uses the special on odd counters, which are
        // its 2nd, 4th and 6th turns.
        if (SysGetRand(2) == 1) gEnemyAction = EnemyAction::FLEE;
        else if (counter % 2 == 1) Special(S, 7, 150);
        break;
    case 18: case 65: if (OneIn(3)) Special(S, 10); break;
    case 21: if (OneIn(2)) Special(S, 14, 60); break;
    case 22: if (OneIn(2)) Special(S, 13); break;
    case 23: if (OneIn(2)) Special(S, 12, 200); break;
    case 24: case 55: if (up[StatUp::UP_ATTACK] == 0 && OneIn(3)) Special(S, 3); break;
    // counter % 3 == 2 fires on the 3rd, 6th and 9th turns.
    case 25: if (counter % 3 == 2) Special(S, 16, 80); break;
    case 26: if (up[StatUp::UP_SPEED] == 0) Special(S, 2); break;
    case 27: if (up[StatUp::UP_SPEED] == 0) Special(S, 17); break;
    case 29: case 53: if (OneIn(3)) Special(S, 70); break;
    case 30: case 105: if (!Active(up[StatUp::UP_ATTACK]) && OneIn(3)) Special(S, 15); break;
    case 31: if (!firstThreeStanding() && SysGetRand(1) == 1) Special(S, 20); break;
    case 36: if (OneIn(3)) Special(S, 3); break;
    case 38: if (OneIn(3)) Special(S, 2); break;
    case 39: if (OneIn(3)) Special(S, 23, 200); break;
    case 40: if (counter % 3 == 0) Special(S, 25, 75); break;
    case 41: if (OneIn(3)) Special(S, 22, 200); break;
    case 42: if (OneIn(3)) Special(S, 26); break;
    case 43: if (OneIn(3)) Special(S, 14, 75); break;
    case 44: if (OneIn(2)) Special(S, 10); break;
    case 45: if (counter % 2 == 0) Special(S, 28, 75); break;
    case 46: if (counter % 4 <= 1) Special(S, 29); break;
    case 47: if (OneIn(3)) Special(S, 24, 75); break;
    case 51: if (OneIn(3)) Special(S, 30); break;
    case 52: if (counter == 0 && gHpHidden == 0) Special(S, 32); break;
    case 56: case 81: if (OneIn(3)) Special(S, 35, 300); break;
    // The threshold uses the type's maxHp without the difficulty factor: a maxHp of 400 gives 300.
    case 57: if (me.hp <= int(maxHp * 0.75f) && OneIn(2)) Special(S, 36); break;
    case 58: case 112: if (me.hp <= maxHp / 2 && OneIn(2)) Special(S, 31, 150); break;
    case 59: if (OneIn(3)) Special(S, 37, 250); break;
    case 60: if (OneIn(3)) Special(S, 11, 600); break;
    case 61: if (OneIn(3)) Special(S, 38, 300); break;
    case 62: if (counter == 0) Special(S, 32); break;
    case 63: if (OneIn(3)) Special(S, 39); break;
    case 64: if (!firstThreeStanding() && OneIn(3)) Special(S, 20); break;
    case 66: if (up[StatUp::UP_BARRIER] == 0 && OneIn(3)) Special(S, 40); break;
    case 67: case 113: if (OneIn(3)) Special(S, 34, 250); break;
    case 68: if (OneIn(3)) Special(S, 17); break;
    case 69: if (OneIn(3)) Special(S, 41, 300); break;
    case 70: case 102: case 120: if (OneIn(3)) Special(S, 8, 200); break;
    case 71: if (OneIn(3)) Special(S, 19); break;
    case 73: if (OneIn(2)) Special(S, 7, 200); break;
    case 74: if (SysGetRand(1) == 1) Special(S, 42, 75); break;
    case 75: case 100: {
        // Counts places 1 to 3 that have HP. Place 0 is not counted.
        const int standing = (PlaceHp(1) > 0) + (PlaceHp(2) > 0) + (PlaceHp(3) > 0);
        if (standing <= 1 && OneIn(2)) Special(S, 0);
        break;
    }
    case 76: if (OneIn(3)) Special(S, 22, 300); break;
    case 77: if (OneIn(3)) Special(S, 27); break;
    case 78: if (OneIn(3)) Special(S, 1); break;
    case 79: if (OneIn(3)) Special(S, 13); break;
    case 82: if (SysGetRand(2) == 1) gEnemyAction = EnemyAction::FLEE; break;
    case 83: if (OneIn(3)) Special(S, 31, 150); break;
    case 101: if (EnemyHpBelow(60) && OneIn(2)) Special(S, 4, 75); break;
    case 104:
        // Sets the plain attack's power to 33. The special replaces it with 200.
        gEnemyActionPower = 33;
        if (EnemyHpBelow(50) && OneIn(3)) Special(S, 11, 200);
        break;
    case 106: if (EnemyHpBelow(40) && OneIn(2)) Special(S, 18); break;
    case 108: if (counter % 4 == 3) Special(S, 22, 300); break;
    case 109: if (counter % 4 == 0) Special(S, 24); break;
    case 110:
        if (EnemyHpBelow(50) ? counter % 2 == 0 : OneIn(4)) Special(S, 27);
        break;
    case 114:
        // Below half HP, plain attacks get power 150 and odd counters use the special at 275.
        // Above half, every third turn uses it at 150.
        if (EnemyHpBelow(50)) {
            gEnemyActionPower = 150;
            if (counter % 2 == 1) Special(S, 33, 275);
        } else if (counter % 3 == 2) {
            Special(S, 33, 150);
        }
        break;
    case 116: if (counter % 3 == 0) Special(S, 25, 50); break;
    case 117: if (EnemyHpBelow(50) && up[StatUp::UP_REGEN] == 0) Special(S, 15); break;
    case 118: if (up[StatUp::UP_SPEED] == 0) Special(S, 24); break;
    case 119: if (EnemyHpBelow(50) && OneIn(2)) Special(S, 36); break;

    // The bosses name every action, a plain attack too.
    case 103:
        // The plain attack is named first so the banner shows it. Any matching branch below
        // overwrites it.
        Special(EnemyAction::ATTACK, 56);
        if (EnemyHpBelow(25)) {
            // Below 25% at difficulty 1 or more, counters 0 and 1 of each three split evenly
            // between the second and third specials, and counter 2 takes the first. At difficulty
            // 0, every turn takes the first special.
            if (difficulty >= 1 && counter % 3 <= 1) {
                if (OneIn(2)) Special(S2, 58);
                else Special(S3, 59, 130);
            } else {
                Special(S, 57, 130);
            }
        } else if (EnemyHpBelow(50)) {
            if (counter % 3 == 0) Special(S2, 58);
            else if (counter % 3 == 1) Special(S, 57, 150);
        } else if (EnemyHpBelow(75)) {
            if (counter % 3 == 0) Special(S, 57, 150);
        }
        break;
    case 107:
        Special(EnemyAction::ATTACK, 60);
        // MoveHpBand runs before the pattern, so a drop in band resets counter to 0 for this same
        // turn.
        MoveHpBand(40, 80, counter);
        // A bossParam of 11 overrides the HP pattern for one turn and is then cleared.
        if (bossParam == 11) {
            Special(EnemyAction::SPECIAL_4, 68, 100);
            bossParam = 0;
        } else if (EnemyHpBelow(40)) {
            // This third special can be overwritten right after. Counter 2 gives r = 1 and the
            // second special, and counter 3 gives r = 2 and the first. Counters 0 and 1 keep the
            // third special or the attack.
            if (difficulty >= 1 && (counter == 0 || up[StatUp::UP_REGEN] == 0)) Special(S3, 63);
            const int r = (counter - 1) % 3;   // -1 on the first action of the band
            if (r == 1) Special(S2, 62, 70);
            else if (r == 2) Special(S, 61, 40);
        } else if (EnemyHpBelow(80)) {
            if (counter % 3 == 0) Special(S2, 62, 70);
            else if (counter % 3 == 2) Special(S, 61, 40);
        } else if (counter % 2 == 1) {
            Special(S, 61, 40);
        }
        break;
    case 111:
        Special(EnemyAction::ATTACK, 64);
        MoveHpBand(30, 60, counter);
        if (EnemyHpBelow(30)) {
            // At difficulty 0, counter % 3 == 0 falls through to the last branch, so below 30% the
            // first special comes instead.
            if (difficulty >= 1 && counter % 3 == 0) Special(S3, 67);
            else if (counter % 3 == 1) Special(S2, 66);
            else Special(S, 65, 150);
        } else if (EnemyHpBelow(60)) {
            if (counter % 3 == 0) Special(S2, 66);
            else Special(S, 65, 150);
        }
        break;
    case 115:
        // The named plain attack has power 50 here.
        Special(EnemyAction::ATTACK, 51, 50);
        MoveHpBand(30, 80, counter);
        if (EnemyHpBelow(30)) {
            if (counter % 3 == 0) Special(S3, 54);
            else if (counter % 3 == 1) Special(S3, 55);
            else Special(S, 53, difficulty == 0 ? 100 : 200);
        } else if (EnemyHpBelow(80)) {
            if (counter % 3 == 0) Special(S2, 52);
        }
        break;
    case 121:
        Special(EnemyAction::ATTACK, 43);
        if (EnemyHpBelow(33)) {
            // At difficulty 0, counter % 3 == 1 leaves the plain attack below 33%.
            if (difficulty >= 1 && counter % 3 == 1) Special(S2, 45, 45);
            else if (counter % 3 == 2) Special(S, 44, 75);
        } else if (EnemyHpBelow(66)) {
            if (counter % 2 == 1) Special(S, 44, 75);
        } else if (counter % 3 == 1) {
            Special(S3, 46);
        } else if (counter % 3 == 2) {
            Special(S, 44, 75);
        }
        break;
    case 122:
        Special(EnemyAction::ATTACK, 47);
        // A bossParam of 8 forces the first special for one turn. A value of 7 is cleared and
        // leaves the plain attack.
        if (bossParam == 8) {
            Special(S, 48, 200);
            bossParam = 0;
        } else if (bossParam == 7) {
            bossParam = 0;
        } else if (EnemyHpBelow(50)) {
            if (counter % 4 == 1) Special(S2, 49);
            else if (counter % 4 == 2) Special(S, 48, 200);
            else if (difficulty >= 2 && counter % 4 == 3) Special(S3, 50);
        } else if (counter % 3 == 1) {
            Special(S2, 49);
        } else if (counter % 3 == 2) {
            Special(S, 48, 200);
        }
        break;
    default: break;   // the rest attack
    }
}

}  // namespace

void ChooseEnemyAction()
{
    // Resets to a plain attack at power 100 every time, so a type rule writes only what differs.
    gEnemyAction = EnemyAction::ATTACK;
    gEnemyActionPower = 100;
    const int a = gActingCombatant;
    // Non-enemy actors keep that default, and no counter is advanced.
    if (a < kFirstEnemy || a >= kFirstEnemy + kEnemyPlaces) return;
    int& counter = gActors[a].actionCount;
    ChooseByType(gBattleEnemyTypes[a - kFirstEnemy], counter);
    // Because the increment comes after the choice, a turn that drops a band sees 0 after
    // MoveHpBand and the next turn sees 1.
    ++counter;
}
