// Battle frames on the stand-in set, each one whole pass of the program's main loop: the battle
// drawn by the software renderer in the upper view, the status panel in the lower view, the
// actors, the upkeep and the phase machine, the flip.
//
// BusyBattleFrame: three members and the four enemies of the first guardian's floor, a member's
// command window open, and an enemy skill's heaviest effects (streak bursts, a fountain, a pop
// column, a beam and a streak rain) spawned again every 40 frames, so the screen never empties.
// Goal: under 1 ms a frame on one core.
//
// WholeBattleFrames: seeded battles with random presses from the encounter to their end, timed
// frame by frame; reports the median, the 99.9th percentile and the worst frame (wall clock, and
// the thread's processor time, which leaves out the moments the machine ran something else),
// and the process's peak resident memory once the battles were fought.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/asset_set.h"
#include "support/temp_dir.h"

namespace {

// The program started headless on the stand-in set, a game record with three members in the
// first dungeon, the battle against the first floor's four guardians begun. False with the
// benchmark skipped when the program does not start.
bool StartGuardianBattle(benchmark::State& state, const TempDir& dir)
{
    std::string error;
    if (!WriteAssetFiles(MakeAssetFiles(), dir.path(), false, &error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    KitInstallBackend(MakeHeadlessBackend());
    if (GameStartup() != 0) {
        state.SkipWithError("the kit did not start");
        KitInstallBackend(nullptr);
        return false;
    }
    for (int i = 0; i < 4; ++i) GameRunPass();   // the boot screen
    gCurrentSlot = 0;
    InitSaveSlot(0);
    SaveSlot& slot = CurrentSaveSlot();
    slot.inUse = 1;
    slot.party[0] = 0;
    slot.party[1] = 1;
    slot.party[2] = 2;
    for (int ch = 0; ch < 3; ++ch) {
        slot.exp[ch] = gLevelExp[30];
        for (int k = 0; k < 4; ++k) slot.skillLearned[16 * ch + k] = 1;
        slot.hp[ch] = GetMaxHp(ch);
    }
    slot.options[GameOption::NO_AUTO_SAVE] = 1;
    BuildSkillLists();
    LoadPartyImages();
    gMode = GameMode::DUNGEON;
    EnterDungeon(0);
    LoadDungeonImages();
    gDungeonEvent = DungeonEvent::BOSS;
    gBattleKind = BattleKind::BOSS;
    gDungeonPhase = DungeonPhase::BATTLE;
    StartBattle();
    return true;
}

// The processor time this thread has used, in ms: a frame's cost without the time the machine
// gave to other programs in between.
double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void EndProgram()
{
    for (int key = 0; key < 256; ++key) HeadlessSetKey(key, 0);
    GameShutdown();
    KitInstallBackend(nullptr);
}

void SpawnStorm()
{
    for (int k = 0; k < 2; ++k) SpawnEffectActor(280, 148, EffectKind::EFFECT_STREAK_BURST, 0, 0, 0);
    SpawnEffectActor(280, 148, EffectKind::EFFECT_FOUNTAIN, 0, 0, 0);
    SpawnEffectActor(280, 148, EffectKind::EFFECT_POP_COLUMN, 0, 0, 0);
    SpawnEffectActor(240, 156, EffectKind::EFFECT_BEAM, 0, 0, 0);
    SpawnEffectActor(280, 148, EffectKind::EFFECT_STREAK_RAIN, 0, 2, 0);
}

int ActiveEffects()
{
    int n = 0;
    for (int s = 0; s < kActorSlots; ++s) n += gActors[s].active > 0 && gActors[s].type == ActorType::EFFECT;
    return n;
}

void BusyBattleFrame(benchmark::State& state)
{
    TempDir dir;
    if (!StartGuardianBattle(state, dir)) return;
    // On to the first member's turn, the command window open.
    for (int i = 0; i < 600 && !(gBattlePhase == BattlePhase::TURN && gActingCombatant >= 0 && gActingCombatant < 3); ++i)
        GameRunPass();
    if (gEnemyCount != 4 || gBattlePhase != BattlePhase::TURN) {
        state.SkipWithError("the battle did not reach a member's turn against four enemies");
        EndProgram();
        return;
    }
    int frame = 0;
    int effects = 0;
    for (auto _ : state) {
        if (frame % 40 == 0) SpawnStorm();
        if (GameRunPass() != 0) {
            state.SkipWithError("the main loop ended");
            break;
        }
        effects += ActiveEffects();
        ++frame;
    }
    state.counters["effects_on_screen"] = frame > 0 ? double(effects) / frame : 0.0;
    EndProgram();
}
BENCHMARK(BusyBattleFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void WholeBattleFrames(benchmark::State& state)
{
    TempDir dir;
    if (!StartGuardianBattle(state, dir)) return;
    std::mt19937 pick(2026);
    static constexpr int kButtons[] = {Button::CONFIRM, Button::CONFIRM, Button::CONFIRM, Button::DOWN,
                                       Button::UP,      Button::RIGHT,   Button::CANCEL};
    std::vector<double> times;      // wall clock, ms a frame
    std::vector<double> cpuTimes;   // this thread's processor time, ms a frame
    int battles = 0;
    for (auto _ : state) {
        for (int key = 0; key < 256; ++key) HeadlessSetKey(key, 0);
        const int r = std::uniform_int_distribution<int>(0, 2 * int(std::size(kButtons)) - 1)(pick);
        if (r < int(std::size(kButtons)) && times.size() % 2 == 0)
            HeadlessSetKey(gDefaultKeyCodes[kButtons[r]], 1);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        if (GameRunPass() != 0) {
            state.SkipWithError("the main loop ended");
            break;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpuTimes.push_back(ThreadCpuMs() - cpuStart);
        if (gMode != GameMode::DUNGEON || gDungeonPhase != DungeonPhase::BATTLE) {
            // The battle is over: the next one against the same guardians, the party healed.
            ++battles;
            SaveSlot& slot = CurrentSaveSlot();
            for (int ch = 0; ch < 3; ++ch) slot.hp[ch] = GetMaxHp(ch);
            gEventId = -1;
            if (gMode != GameMode::DUNGEON) {   // beaten: back from the town
                gMode = GameMode::DUNGEON;
                EnterDungeon(0);
                LoadDungeonImages();
            }
            gFloorNo = 0;
            gDungeonEvent = DungeonEvent::BOSS;
            gBattleKind = BattleKind::BOSS;
            gDungeonPhase = DungeonPhase::BATTLE;
            StartBattle();
        }
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        std::sort(cpuTimes.begin(), cpuTimes.end());
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p999_ms"] = times[times.size() * 999 / 1000];
        state.counters["worst_ms"] = times.back();
        state.counters["cpu_median_ms"] = cpuTimes[cpuTimes.size() / 2];
        state.counters["cpu_worst_ms"] = cpuTimes.back();
        state.counters["frames"] = double(times.size());
        state.counters["battles_ended"] = battles;
    }
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) state.counters["peak_rss_mib"] = double(usage.ru_maxrss) / 1024.0;
    EndProgram();
}
BENCHMARK(WholeBattleFrames)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
