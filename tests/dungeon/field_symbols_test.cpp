// What the field draws on its cells and over them frame by frame: the symbols of monsters,
// guardians, material points, treasures and stairs with their animation counters, the cleared
// floor's sign, the rising picture and the sparkles of a material point or a treasure being
// opened, and dungeon 3's rain with its sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon_host.h"
#include "enemies/enemies.h"
#include "shell/shell.h"

namespace {

constexpr int kSymbols = 22;   // the cell symbols' picture
constexpr int kBlocks = 21;    // the floor's block sheet

// The player stands on (5, 5); the cells around carry one symbol each. With the player on a
// cell's centre, that cell's top-left lands at (177, 92) of the view, 48 pixels a cell.
const char* const kRows[] = {
    "",
    "",
    "",
    "",
    "######<<M0B0m0>>T0. ##",     // row 4: x 3..8
    "##. . . . . . . . . ##",     // row 5: x 1..9
    "######. M1. m1. T1. ##",     // row 6: x 3..9
};

int CellLeft(int x) { return 177 + 48 * (x - 5); }
int CellTop(int y) { return 92 + 48 * (y - 5); }

class FieldSymbols : public DungeonHost {
protected:
    void SetUp() override
    {
        DungeonHost::SetUp();
        const std::string map = FloorMap({kRows[0], kRows[1], kRows[2], kRows[3], kRows[4], kRows[5], kRows[6]});
        for (int f : {0, 1, 3}) UseFloor(0, f, map);
        Enter(0);
        OnFloor(1);
    }
    // Floor f of dungeon 0 (3 is its last), the player on (5, 5), every cell around seen.
    static void OnFloor(int f)
    {
        gFloorNo = f;
        PutPlayer(5, 5);
        for (int x = 1; x <= 9; ++x)
            for (int y = 3; y <= 7; ++y) Reveal(x, y);
    }
    // The frames of a picture drawn with their top-left at the cell (x, y), in order.
    static std::vector<int> At(const DungeonFrame& f, int slot, int x, int y)
    {
        std::vector<int> frames;
        for (const FrameDrawCall& d : f.Of(slot))
            if (d.op != "GfxDrawImageStretched" && d.args[0] == CellLeft(x) && d.args[1] == CellTop(y))
                frames.push_back(d.frame);
        return frames;
    }
    // A frame with these counters as the field reads them.
    DungeonFrame FrameAt(int frameCount, int transition)
    {
        gFrameCount = frameCount;
        gTransitionTimer = transition;
        return Frame();
    }
    // Every effect actor gone, so that a frame's new ones can be counted.
    static void ClearEffects()
    {
        for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
    }
    static std::vector<const Actor*> Effects(int kind)
    {
        std::vector<const Actor*> found;
        for (const Actor& a : gActors)
            if (a.active > 0 && a.type == ActorType::EFFECT && a.kind == kind) found.push_back(&a);
        return found;
    }
};

}  // namespace

TEST_F(FieldSymbols, MonstersMaterialPointsAndTreasuresStepThroughSixFramesEveryFiveTransitionFrames)
{
    gMonsterAlive[1][1] = 0;           // M1 beaten in this visit
    gMaterialPointPresent[1][1] = 0;   // m1 gathered
    Slot().treasureTaken[16 * 0 + 2 * 1 + 1] = 1;   // T1 taken
    const struct {
        int transition;
        int step;   // the six-frame cycle's frame
    } cases[] = {{0, 0}, {4, 0}, {5, 1}, {29, 5}, {30, 0}, {57, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transition);
        const DungeonFrame f = FrameAt(7, c.transition);
        EXPECT_EQ(At(f, kSymbols, 4, 4), std::vector<int>{c.step});
        EXPECT_EQ(At(f, kSymbols, 6, 4), std::vector<int>{30 + c.step});
        EXPECT_EQ(At(f, kSymbols, 8, 4), std::vector<int>{80 + c.step});
        EXPECT_EQ(At(f, kSymbols, 4, 6), std::vector<int>{7}) << "a beaten monster";
        EXPECT_EQ(At(f, kSymbols, 6, 6), std::vector<int>{37}) << "a gathered point";
        EXPECT_EQ(At(f, kSymbols, 8, 6), std::vector<int>{95}) << "a taken treasure";
    }
}

TEST_F(FieldSymbols, AMonsterOnAClearedCompletelyExploredFloorRestsOnItsPassiveFrame)
{
    Slot().accessorySlots[0] = 10;   // the leader wears accessory 10
    Slot().floorCleared[8 * 0 + 1] = 1;
    gMonsterAlive[1][1] = 0;
    // The floor is rebuilt every frame, which counts the explored share again: every walkable
    // cell of the test's floor is seen.
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y) Reveal(x, y);
    const DungeonFrame f = FrameAt(7, 12);
    ASSERT_GE(gExplorePercent, 100);
    EXPECT_EQ(At(f, kSymbols, 4, 4), std::vector<int>{6});
    EXPECT_EQ(At(f, kSymbols, 4, 6), std::vector<int>{7}) << "a beaten one stays beaten";
}

TEST_F(FieldSymbols, GuardiansAndStairsFollowTheFrameCountAndTheLastFloorHasItsOwnFrames)
{
    const struct {
        int floor;
        bool cleared;
        int frameCount;
        std::vector<int> guardian;   // present
        int guardianGone;
        std::vector<int> down;       // the down-stairs' frames, in order
    } cases[] = {
        {1, false, 0, {10}, 17, {40}},
        {1, false, 24, {14}, 17, {44}},        // guardian (24 / 5) mod 6 = 4; stairs 24 / 5 = 4
        {1, false, 99, {11}, 17, {59}},        // 19 mod 6 = 1; 19 mod 20 = 19
        {1, false, 100, {12}, 17, {40}},       // 20 mod 6 = 2; 20 mod 20 = 0
        {1, true, 24, {14}, 17, {}},           // a cleared floor's stairs draw nothing there
        {3, false, 24, {24}, 27, {86 + 3, 44}},  // the exit, (24 / 8) mod 4 = 3, then the bar
        {3, true, 40, {22}, 27, {86 + 1}},     // (40 / 8) mod 4 = 1; (40 / 5) mod 6 = 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " frame " << c.frameCount);
        OnFloor(c.floor);
        Slot().floorCleared[c.floor] = c.cleared ? 1 : 0;
        gBossPresent[c.floor][0] = 1;
        DungeonFrame f = FrameAt(c.frameCount, 3);
        EXPECT_EQ(At(f, kSymbols, 5, 4), c.guardian);
        EXPECT_EQ(At(f, kSymbols, 7, 4), c.down);
        gBossPresent[c.floor][0] = 0;
        f = FrameAt(c.frameCount, 3);
        EXPECT_EQ(At(f, kSymbols, 5, 4), std::vector<int>{c.guardianGone});
    }
}

TEST_F(FieldSymbols, UpStairsShowOnlyAboveTheEntranceFloorMirroredBesideAFloorCell)
{
    auto drew = [](const DungeonFrame& f, const std::string& line) {
        for (const FrameDrawCall& d : f.Of(kBlocks))
            if (Describe(d) == line) return true;
        return false;
    };
    const std::string plain = "21:19 at " + std::to_string(CellLeft(3)) + "," + std::to_string(CellTop(4));
    // Beside a monster's cell (value 50) the stairs face their own way.
    EXPECT_TRUE(drew(FrameAt(7, 3), plain));

    // Beside a plain floor cell (value 0) they turn round.
    UseFloor(0, 1, FloorMap({"", "", "", "", "######<<. B0m0>>T0. ##", kRows[5], kRows[6]}));
    EXPECT_TRUE(drew(FrameAt(7, 3), plain + ", mirrored"));

    OnFloor(0);
    const DungeonFrame entrance = FrameAt(7, 3);
    EXPECT_FALSE(drew(entrance, plain));
    EXPECT_FALSE(drew(entrance, plain + ", mirrored"));
}

TEST_F(FieldSymbols, AClearedFloorShowsItsSignTurningEverySixFrames)
{
    auto sign = [](const DungeonFrame& f) {
        std::vector<int> frames;
        for (const FrameDrawCall& d : f.Of(kSymbols))
            if (d.args[0] == 356 && d.args[1] == -4) frames.push_back(d.frame);
        return frames;
    };
    EXPECT_TRUE(sign(FrameAt(0, 3)).empty()) << "not while the floor is not cleared";
    Slot().floorCleared[1] = 1;
    const struct {
        int frameCount;
        int frame;
    } cases[] = {{0, 70}, {5, 70}, {6, 71}, {59, 79}, {60, 70}, {125, 70 + 0}, {131, 71}};
    for (const auto& c : cases) EXPECT_EQ(sign(FrameAt(c.frameCount, 3)), std::vector<int>{c.frame}) << c.frameCount;
}

TEST_F(FieldSymbols, AMaterialPointsPictureRisesAndNarrowsWhileSparklesComeEveryThirdFrame)
{
    PutPlayer(6, 4);   // onto m0
    Frame();
    ASSERT_EQ(gDungeonEvent, DungeonEvent::MATERIAL_POINT);
    // The event's counter started at the contact and counted that frame; the cell's top-left,
    // with the player on it, is (177, 92).
    for (int t = 1; t <= 7; ++t) {
        SCOPED_TRACE(t);
        ClearEffects();
        ASSERT_EQ(gDungeonEventTimer, t);
        const DungeonFrame f = Frame();
        const int a = std::min(4 * t, 24);
        const std::string rising = "22:30 over " + std::to_string(177 + a) + "," + std::to_string(92 - 6 * t) + "-" +
                                   std::to_string(177 + 48 - a) + "," + std::to_string(92 + 48 - t);
        EXPECT_TRUE(f.Drew(rising)) << rising;
        EXPECT_TRUE(f.Drew("22:37 at 177,92")) << "the gathered point under it";
        const auto sparkles = Effects(EffectKind::EFFECT_FLASH);
        EXPECT_EQ(sparkles.size(), t % 3 == 0 ? 1u : 0u);
        for (const Actor* s : sparkles) {
            const double r = std::hypot(s->anchorX - 201.0, s->anchorY - 116.0);
            EXPECT_LE(r, 30.0 + 1e-3) << "within 30 pixels of the cell's centre";
        }
    }
}

TEST_F(FieldSymbols, AnOpenedTreasureStepsThroughItsOpeningFramesWithSparkles)
{
    PutPlayer(8, 4);   // onto T0
    Frame();
    ASSERT_EQ(gDungeonEvent, DungeonEvent::TREASURE);
    for (int t = 1; t < 39; ++t) {
        SCOPED_TRACE(t);
        ClearEffects();
        ASSERT_EQ(gDungeonEventTimer, t);
        const DungeonFrame f = Frame();
        EXPECT_EQ(At(f, kSymbols, 5, 5), std::vector<int>{90 + std::min(t / 5, 5)});
        EXPECT_EQ(Effects(EffectKind::EFFECT_FLASH).size(), t % 3 == 0 ? 1u : 0u);
    }
}

TEST_F(FieldSymbols, Dungeon3RainsTwoDropsEveryOtherFrameWithItsSoundEveryThirtyFrames)
{
    // One frame at this frame count: the drops and splashes it spawned, each where it falls,
    // and the rain's sounds.
    struct Rain {
        size_t drops, splashes;
        long sounds;
    };
    auto rainAt = [this](int frameCount) {
        ClearEffects();
        gFrameCount = frameCount;
        const DungeonFrame f = Frame();
        const auto drops = Effects(32);
        const auto splashes = Effects(33);
        for (const Actor* d : drops) {
            EXPECT_GE(d->anchorX, 20.0f);
            EXPECT_LE(d->anchorX, 420.0f);
            EXPECT_EQ(d->anchorY, -4.0f);
        }
        for (const Actor* s : splashes) {
            EXPECT_GE(s->anchorX, 0.0f);
            EXPECT_LE(s->anchorX, 400.0f);
            EXPECT_GE(s->anchorY, 0.0f);
            EXPECT_LE(s->anchorY, 240.0f);
        }
        return Rain{drops.size(), splashes.size(), static_cast<long>(std::count(f.effects.begin(), f.effects.end(), 51))};
    };
    Enter(3);
    const struct {
        int phase;
        int frameCount;
        bool drops;
        bool sound;
    } cases[] = {
        {DungeonPhase::EXPLORE, 30, true, true},  {DungeonPhase::EXPLORE, 31, false, false},
        {DungeonPhase::EXPLORE, 32, true, false}, {DungeonPhase::EXPLORE, 33, false, false},
        {DungeonPhase::MENU, 60, true, true},     {DungeonPhase::MANUAL, 90, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " frame " << c.frameCount);
        gDungeonPhase = c.phase;
        const Rain r = rainAt(c.frameCount);
        EXPECT_EQ(r.drops, c.drops ? 1u : 0u);
        EXPECT_EQ(r.splashes, c.drops ? 1u : 0u);
        EXPECT_EQ(r.sounds, c.sound ? 1 : 0);
        gDungeonPhase = DungeonPhase::EXPLORE;
    }
    // Nor in a battle: a monster met on a floor of the test's own.
    UseFloor(3, 0, FloorMap({"", "", "", "", "######<<M0B0m0>>T0. ##", kRows[5], kRows[6]}));
    Enter(3);
    OnFloor(0);
    PutPlayer(4, 4);
    for (int n = 0; n < 80 && gDungeonPhase != DungeonPhase::BATTLE; ++n) Frame();
    ASSERT_EQ(gDungeonPhase, DungeonPhase::BATTLE);
    const Rain battle = rainAt(120);
    EXPECT_EQ(battle.drops + battle.splashes, 0u);
    EXPECT_EQ(battle.sounds, 0);

    // No other dungeon rains.
    Enter(2);
    const Rain dry = rainAt(30);
    EXPECT_EQ(dry.drops + dry.splashes, 0u);
    EXPECT_EQ(dry.sounds, 0);
}
