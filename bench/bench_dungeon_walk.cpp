// Headless frames a second while the player walks dungeon 0's entrance floor on the stand-in set:
// each iteration is one whole pass of the program's main loop (the dungeon frame with the field
// view, the actors and the lower view drawn by the software renderer, the keys, the pacing on
// the virtual clock, the flip). Long walks in the end-to-end tests stay fast when this is at
// 2,000 frames a second or more on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "dungeon/dungeon.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/asset_set.h"
#include "support/temp_dir.h"

namespace {

constexpr int kKeyUp = 200;
constexpr int kKeyDown = 208;
constexpr int kLeg = 48;   // frames up, then down: three cells each way at 3 pixels a frame

void DungeonWalkFrame(benchmark::State& state)
{
    TempDir dir;   // the game's start-up folder
    std::string error;
    if (!WriteAssetFiles(MakeAssetFiles(), dir.path(), false, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    KitInstallBackend(MakeHeadlessBackend());
    if (GameStartup() != 0) {
        state.SkipWithError("the kit did not start");
        KitInstallBackend(nullptr);
        return;
    }
    for (int i = 0; i < 4; ++i) GameRunPass();   // the boot screen

    // A new game on the arrival cell of dungeon 0, below a closed door.
    gCurrentSlot = 0;
    InitSaveSlot(0);
    CurrentSaveSlot().inUse = 1;
    LoadPartyImages();
    gMode = GameMode::DUNGEON;
    gDungeonPhase = DungeonPhase::EXPLORE;
    EnterDungeon(0);
    LoadDungeonImages();

    int frame = 0;
    for (auto _ : state) {
        const bool up = frame % (2 * kLeg) < kLeg;
        HeadlessSetKey(kKeyUp, up ? 1 : 0);
        HeadlessSetKey(kKeyDown, up ? 0 : 1);
        if (GameRunPass() != 0) {
            state.SkipWithError("the main loop ended");
            break;
        }
        ++frame;
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frame), benchmark::Counter::kIsRate);
    GameShutdown();
    KitInstallBackend(nullptr);
}
BENCHMARK(DungeonWalkFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
