// Whole battles with random parties, random floors and random button presses, against the real
// party and enemy scripts and effects (the players' side of the enemies' soak beside it): every
// battle must keep moving (a new phase or a new turn within a while, some HP changing within a
// longer while), every wait of it must end through its action's own script (never through the
// battle's 600-frame guard), and after every frame the battle's values stay within their ranges:
// the living and only the living take part in the turns, and nobody wins with an enemy standing
// or no member standing.
// A battle still going at the frame limit is a long one, not a failure: one member against a
// guardian that heals can take that long. The random source of each battle has its own seed,
// which a failure names, so a failing battle can be run again alone.
//
// The default run is short; RAVELKEEP_SOAK_BATTLES=<n> runs n battles, and
// RAVELKEEP_SOAK_SEED=<s> starts from another first seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

constexpr int kDefaultBattles = 20;
constexpr int kSoakFrameLimit = 100000;   // almost half an hour of play for one battle
constexpr int kStallLimit = 3000;    // frames without a new phase or a new acting combatant
constexpr int kProgressLimit = 20000;   // frames in which no member's or enemy's HP changed
constexpr int kEnemyPicture = 29;    // the floor's monsters
constexpr int kSoakBossPicture = 72;     // a floor's guardian, in the same slot

int EnvNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::atoi(text);
}

class RandomBattleSoak : public BattleFixture {
protected:
    // A random game record and floor for one battle, chosen by the test's own generator.
    void SetUpBattle(std::mt19937& pick)
    {
        const auto roll = [&pick](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(pick); };
        gDungeonNo = roll(0, 4);
        gFloorNo = roll(0, 3);
        int party[3] = {-1, -1, -1};
        const int size = roll(1, 3);
        for (int p = 0; p < size; ++p) {
            int ch;
            do ch = roll(0, kPlayableCharacters - 1);
            while (ch == party[0] || ch == party[1]);
            party[p] = ch;
        }
        SaveSlot& slot = MakeBattleSlot(size == 1 ? std::initializer_list<int>{party[0]}
                                        : size == 2 ? std::initializer_list<int>{party[0], party[1]}
                                                    : std::initializer_list<int>{party[0], party[1], party[2]});
        for (int ch = 0; ch < kPlayableCharacters; ++ch) {
            // Around the level the dungeon asks for, from too weak to strong.
            slot.exp[ch] = gLevelExp[std::min(roll(1, 30) + 18 * gDungeonNo, 99)];
            for (int k = 1; k < 8; ++k) slot.skillLearned[16 * ch + k] = roll(0, 1);
            for (int a = 0; a < 4; ++a)
                if (roll(0, 2) == 0) slot.accessorySlots[4 * ch + a] = roll(0, 44);
        }
        for (int item = 4; item < gItemCount; ++item) slot.itemCount[item] = roll(0, 3) == 0 ? roll(1, 3) : 0;
        slot.options[GameOption::DIFFICULTY] = roll(0, 3);
        slot.options[GameOption::LAST_COMMAND] = roll(0, 1);
        slot.options[GameOption::MENU_SIDE] = roll(0, 1);
        slot.options[GameOption::NO_AUTO_SAVE] = 1;
        slot.battleCount = roll(0, 8);
        FillHp();
        BuildSkillLists();
        // As the game has them in a battle: the effect sheet and the members' sheets, whose frame
        // chains end some skills and effects.
        LoadCommonImages();
        LoadPartyImages();

        slot.floorCleared[8 * gDungeonNo + gFloorNo] = roll(0, 1);
        gExplorePercent = roll(0, 1) == 0 ? 100 : 50;
        const int kind = roll(0, 9);
        gDungeonEvent = kind < 7 ? DungeonEvent::MONSTER : DungeonEvent::BOSS;
        // As the floor's symbols make them: only a dungeon's last guardian opens its battle with
        // an entrance, and the enemies' picture slot holds the floor's monsters or its guardian.
        gBattleKind = kind < 7 ? BattleKind::RANDOM
                    : kind < 9 || IsLastFloor() == 0 ? BattleKind::BOSS
                                                     : BattleKind::SPECIAL;
        if (gDungeonEvent == DungeonEvent::BOSS)
            LoadImage(kSoakBossPicture, 4 * gDungeonNo + gFloorNo, 0);
        else
            LoadImage(kEnemyPicture, 8 * gDungeonNo + gFloorNo, 0);
        gMode = GameMode::DUNGEON;
        gDungeonPhase = DungeonPhase::BATTLE;
        gEventId = -1;
    }

    // One random press (or none) for the coming frame; confirm most often, so battles move on.
    void PressSomething(std::mt19937& pick)
    {
        static constexpr int kButtons[] = {Button::CONFIRM, Button::CONFIRM, Button::CONFIRM, Button::CONFIRM,
                                           Button::UP,      Button::DOWN,    Button::LEFT,    Button::RIGHT,
                                           Button::CANCEL,  Button::C,       Button::V};
        const int r = std::uniform_int_distribution<int>(0, 2 * int(std::size(kButtons)) - 1)(pick);
        if (r < int(std::size(kButtons))) HoldButton(kButtons[r], r == 10 ? 3 : 1);
    }

    // The battle's values after a frame; empty when all hold.
    static std::string BrokenInvariant()
    {
        std::ostringstream out;
        const SaveSlot& slot = CurrentSaveSlot();
        for (int p = 0; p < kPartyPositions; ++p) {
            const int ch = slot.party[p];
            if (ch < 0 || ch >= kPlayableCharacters) continue;
            if (slot.hp[ch] < 0 || slot.hp[ch] > GetMaxHp(ch)) out << "member " << p << " hp " << slot.hp[ch] << "; ";
        }
        for (int c = 0; c < kCombatants; ++c) {
            const Combatant& k = gCombatants[c];
            if (k.skillPoints < 0 || k.skillPoints > 100) out << "combatant " << c << " skill points " << k.skillPoints << "; ";
            if (k.revenge < 0 || k.revenge > 100) out << "combatant " << c << " revenge " << k.revenge << "; ";
            // Only an act-next turn takes a timer below -1: its delay is taken off in advance.
            if (gTurnTimers[c] < -1 && k.actNextTurn == 0) out << "combatant " << c << " timer " << gTurnTimers[c] << "; ";
            if (c >= kFirstEnemy && c < kFirstEnemy + kEnemyPlaces) {
                const int type = gBattleEnemyTypes[c - kFirstEnemy];
                if (type >= 0 && k.hp > PlaceHpCap(type)) out << "enemy " << c << " hp " << k.hp << "; ";
            }
        }
        // Who takes part in the turns: a battle that keeps a dead combatant in them, or leaves a
        // living enemy out, can never end, however long something's HP keeps changing.
        for (int place = 0; place < gEnemyCount && place < kEnemyPlaces; ++place) {
            const int c = kFirstEnemy + place;
            if (gCombatants[c].hp > 0 && gCombatants[c].gone == 0 && !InTurnOrder(c))
                out << "living enemy " << c << " out of the turns; ";
            if ((gCombatants[c].hp <= 0 || gCombatants[c].gone != 0) && InTurnOrder(c))
                out << "beaten enemy " << c << " in the turns; ";
        }
        int standing = 0;
        for (int p = 0; p < BattlePartySize(); ++p) {
            const bool up = slot.hp[PartyMember(p)] > 0;   // read, not clamped: the range is checked above
            standing += up;
            if (!up && InTurnOrder(p)) out << "fallen member " << p << " in the turns; ";
        }
        if (gVictoryState != 0) {
            if (standing == 0) out << "a victory with no member standing; ";
            for (int place = 0; place < gEnemyCount && place < kEnemyPlaces; ++place) {
                const Combatant& e = gCombatants[kFirstEnemy + place];
                if (e.hp > 0 && e.gone == 0) out << "a victory with enemy " << place << " standing; ";
            }
        }
        if (gActingCombatant < -1 || gActingCombatant >= kFirstEnemy + kEnemyPlaces)
            out << "acting " << gActingCombatant << "; ";
        if (gTargetCombatant < -1 || gTargetCombatant >= kFirstEnemy + kEnemyPlaces)
            out << "target " << gTargetCombatant << "; ";
        if (gEnemyCount < 0 || gEnemyCount > kEnemyPlaces) out << "enemy count " << gEnemyCount << "; ";
        const bool choosing = gVictoryState == 0 && gDefeatState == 0 && gEscapeState == 0;
        if (choosing && gBattlePhase == BattlePhase::TURN && gActingCombatant >= 0 && gActingCombatant < kPartyPositions
            && CommandEntryCount() > 0 && (gBattleCursor < 0 || gBattleCursor >= CommandEntryCount()))
            out << "command cursor " << gBattleCursor << " of " << CommandEntryCount() << " on page " << gBattleMenuPage
                << "; ";
        if (choosing && gBattlePhase == BattlePhase::ITEM_LIST && (gBattleCursor < 0 || gBattleCursor >= gMenuCount))
            out << "item cursor " << gBattleCursor << " of " << gMenuCount << "; ";
        if (choosing && gBattlePhase == BattlePhase::SKILL_TARGET) {
            const int kind = gBattleTargetKind;
            if (kind == 0 && (gTargetCursor < 0 || gTargetCursor >= gEnemyCount)) out << "enemy cursor " << gTargetCursor << "; ";
            if ((kind == 5 || kind == 6) && (gTargetCursor < 0 || gTargetCursor >= BattlePartySize()))
                out << "member cursor " << gTargetCursor << "; ";
        }
        if (choosing && gBattlePhase == BattlePhase::ITEM_TARGET && (gTargetCursor < 0 || gTargetCursor >= BattlePartySize()))
            out << "item target " << gTargetCursor << "; ";
        return out.str();
    }

    // The most HP a heal can give an enemy of the type: its HP by the highest difficulty factor.
    static int PlaceHpCap(int type) { return MulTrunc(GetEnemyType(type).maxHp, 3.0f); }

    // Where a battle stands, for a failure's message.
    static std::string Standing()
    {
        std::ostringstream out;
        out << "dungeon " << gDungeonNo << " floor " << gFloorNo << ", kind " << gBattleKind << ", phase " << gBattlePhase
            << " for " << gBattlePhaseTimer << " frames, acting " << gActingCombatant << " (skill " << gBattleSkill
            << ", item " << gBattleItem << "), enemy action " << gEnemyAction
            << " running " << gEnemyActionRunning << ", effect running " << gEffectRunning << ", guard releases "
            << gGuardReleases << ", victory/defeat/escape " << gVictoryState << "/" << gDefeatState << "/" << gEscapeState
            << "; enemies:";
        for (int p = 0; p < gEnemyCount && p < kEnemyPlaces; ++p) {
            const int c = kFirstEnemy + p;
            out << " [type " << gBattleEnemyTypes[p] << " hp " << gCombatants[c].hp << " timer " << gTurnTimers[c]
                << " actor " << gActors[c].active << " action " << gActors[c].action << " age " << gActors[c].actionTime << "]";
        }
        out << "; members:";
        for (int p = 0; p < BattlePartySize(); ++p)
            out << " [character " << PartyMember(p) << " hp " << CurrentSaveSlot().hp[PartyMember(p)] << " timer "
                << gTurnTimers[p] << " action " << gActors[p].action << " age " << gActors[p].actionTime << "]";
        return out.str();
    }

    static bool BattleOver() { return gMode != GameMode::DUNGEON || gDungeonPhase != DungeonPhase::BATTLE; }

    // Every member's and every enemy place's HP, to tell a battle that goes on from one that
    // stands still.
    static std::vector<int> HpNow()
    {
        std::vector<int> hp;
        for (int p = 0; p < BattlePartySize(); ++p) hp.push_back(CurrentSaveSlot().hp[PartyMember(p)]);
        for (int c = kFirstEnemy; c < kFirstEnemy + kEnemyPlaces; ++c) hp.push_back(gCombatants[c].hp);
        return hp;
    }

    // What the battle of one seed came to.
    struct SeedRun {
        int frames = 0;
        bool over = false, won = false, escaped = false;
        int still = 0;           // frames since the last new phase or acting combatant
        int sinceHpChange = 0;   // frames since some HP last changed
        std::string broken;      // the first broken invariant, if any
        std::string guarded;     // where the battle stood when a guard first ended a wait
    };

    // The battle of one seed, with random presses, to its end (or a limit, or a broken value).
    SeedRun RunSeed(uint32_t seed)
    {
        std::mt19937 pick(seed * 2654435761u);
        // Nothing of the battle before carries over, so that a seed's battle is the same alone:
        // the battle's and the dungeon visit's globals (the items used in the visit among them)
        // as a fresh test has them, and no press left held.
        ResetBattleGlobals();
        ResetDungeonGlobals();
        for (int b = 0; b < Button::COUNT; ++b) HoldButton(b, 0);
        SetUpBattle(pick);
        rand.Seed(seed);
        StartBattle();
        SeedRun run;
        int lastPhase = -1, lastActing = -2, lastHpChange = 0;
        std::vector<int> hp = HpNow();
        while (!BattleOver() && run.frames < kSoakFrameLimit && run.still < kStallLimit &&
               run.frames - lastHpChange < kProgressLimit) {
            PressSomething(pick);
            RunBattleFrame();
            ++run.frames;
            run.still = gBattlePhase == lastPhase && gActingCombatant == lastActing ? run.still + 1 : 0;
            lastPhase = gBattlePhase;
            lastActing = gActingCombatant;
            if (!BattleOver()) {
                std::vector<int> now = HpNow();
                if (now != hp) {
                    hp = std::move(now);
                    lastHpChange = run.frames;
                }
            }
            run.won = run.won || gVictoryState != 0;
            run.escaped = run.escaped || gEscapeState != 0;
            if (!BattleOver()) run.broken = BrokenInvariant();
            if (gGuardReleases > 0 && run.guarded.empty()) run.guarded = Standing();
            if (!run.broken.empty()) break;
        }
        run.over = BattleOver();
        run.sinceHpChange = run.frames - lastHpChange;
        return run;
    }
};

}  // namespace

TEST_F(RandomBattleSoak, RandomBattlesEndAndKeepTheirValuesInRange)
{
    const int battles = EnvNumber("RAVELKEEP_SOAK_BATTLES", kDefaultBattles);
    const uint32_t firstSeed = uint32_t(EnvNumber("RAVELKEEP_SOAK_SEED", 2026));
    int won = 0, lost = 0, escaped = 0, guards = 0, unfinished = 0;
    long totalFrames = 0;
    int longest = 0;
    for (int b = 0; b < battles; ++b) {
        const uint32_t seed = firstSeed + uint32_t(b);
        SCOPED_TRACE("battle seed " + std::to_string(seed));
        const SeedRun run = RunSeed(seed);
        ASSERT_EQ(run.broken, "") << "after frame " << run.frames;
        ASSERT_LT(run.still, kStallLimit) << "stuck for " << run.still << " frames: " << Standing();
        ASSERT_LT(run.sinceHpChange, kProgressLimit)
            << "no HP changed in the last " << run.sinceHpChange << " frames: " << Standing();
        if (!run.over) {
            std::printf("seed %u: a long battle, still going after %d frames: %s\n", seed, run.frames, Standing().c_str());
            ++unfinished;
        }
        EXPECT_EQ(gGuardReleases, 0) << "a wait ended by the battle's guard, which left: " << run.guarded;
        won += run.won;
        escaped += run.escaped;
        lost += run.over && !run.won && !run.escaped;
        guards += gGuardReleases;
        totalFrames += run.frames;
        longest = std::max(longest, run.frames);
    }
    RecordProperty("battles", battles);
    RecordProperty("won", won);
    RecordProperty("lost", lost);
    RecordProperty("escaped", escaped);
    RecordProperty("guard_releases", guards);
    RecordProperty("unfinished", unfinished);
    std::printf("soak: %d battles (%ld frames, the longest %d), %d won, %d lost, %d escaped, %d still going at the limit, "
                "%d waits ended by a guard\n",
                battles, totalFrames, longest, won, lost, escaped, unfinished, guards);
}

// A failing seed names a battle that can be run again alone (RAVELKEEP_SOAK_SEED): so the battle of
// a seed must not depend on the battles before it. The party of seed 312997 uses items, which
// count against what the party may use in one dungeon visit; seed 313000's battle then runs as
// it does first.
TEST_F(RandomBattleSoak, ASeedRunsTheSameAloneAsAfterAnother)
{
    const SeedRun alone = RunSeed(313000);
    RunSeed(312997);
    ASSERT_GT(*std::max_element(std::begin(gRunItemUse), std::end(gRunItemUse)), 0) << "the battle before used items";
    const SeedRun after = RunSeed(313000);
    EXPECT_EQ(after.frames, alone.frames);
    EXPECT_EQ(after.over, alone.over);
    EXPECT_EQ(after.won, alone.won);
    EXPECT_EQ(after.escaped, alone.escaped);
    EXPECT_EQ(after.broken, alone.broken);
}
