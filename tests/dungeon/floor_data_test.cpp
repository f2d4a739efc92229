// The floor data: the two event layers given whole are entered cell for cell, and every layer of
// every finished floor is pinned by its checksum, so any later edit of a floor is deliberate.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dungeon/floor_format.h"
#include "support/floor_checker.h"

namespace {

// There is one counter per event kind that CountKinds tells apart.
struct KindCounts {
    int walls, floors, doors, switches, materials, monsters, treasures, bosses, story, up, down;
};

// Only the 30 x 30 playable cells are counted, never the padding. Walls, plain floor and the story
// value are matched exactly, and everything else by category.
KindCounts CountKinds(const FloorLayout& l)
{
    KindCounts k{};
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y) {
            const int v = l.event[x][y];
            k.walls += v == -1;
            k.floors += v == 0;
            k.story += v == 1003;
            // The switch has no default, so a category not listed adds to no counter.
            switch (GetEventCategory(v)) {
            case EventCategory::DOOR: ++k.doors; break;
            case EventCategory::SWITCH: ++k.switches; break;
            case EventCategory::MATERIAL_POINT: ++k.materials; break;
            case EventCategory::MONSTER: ++k.monsters; break;
            case EventCategory::TREASURE: ++k.treasures; break;
            case EventCategory::BOSS: ++k.bosses; break;
            case EventCategory::STAIRS_UP: ++k.up; break;
            case EventCategory::STAIRS_DOWN: ++k.down; break;
            }
        }
    return k;
}

// FNV-1a over the whole 32 x 32 array, x outer: the padding cells included.
uint32_t PaddedChecksum(const int layer[kGridSide][kGridSide])
{
    // These are the 32-bit FNV-1a offset basis and prime. Each int is fed as four bytes, least
    // significant first, so the result does not depend on the host's byte order.
    uint32_t h = 2166136261u;
    for (int x = 0; x < kGridSide; ++x)
        for (int y = 0; y < kGridSide; ++y)
            for (int b = 0; b < 4; ++b) h = (h ^ ((uint32_t(layer[x][y]) >> (8 * b)) & 255)) * 16777619u;
    return h;
}

}  // namespace

// Each of the two floor-0 event layers is pinned in several independent ways: the library
// checksum, the padded checksum, the sum, the counts per kind and chosen cells.
TEST(FloorData, TheEventLayersGivenWholeAreEnteredExactly)
{
    struct Given {
        int dungeon;
        uint32_t checksum, padded;
        int64_t sum;
        KindCounts kinds;
        std::vector<std::pair<FloorCell, int>> cells;
    };
    // The kind counts follow the KindCounts order. For dungeon 0 they are 718 + 151 + 3 + 3 + 6 +
    // 13 + 2 + 1 + 1 + 1 + 1 = 900, so every one of the 30 x 30 cells falls in exactly one
    // counter. Dungeon 4 also totals 900.
    const Given given[] = {
        {0, 0x6888c42e, 0xf7efbd2e, 1710, {718, 151, 3, 3, 6, 13, 2, 1, 1, 1, 1},
         {{{12, 25}, 10}, {{14, 20}, 11}, {{15, 15}, 12}, {{11, 25}, 20}, {{13, 20}, 21}, {{14, 15}, 22},
          {{5, 9}, 70}, {{26, 26}, 71}, {{26, 10}, 80}, {{25, 10}, 1003}, {{13, 29}, 90}, {{3, 27}, 95},
          {{18, 8}, 31}, {{8, 10}, 59}, {{19, 28}, 51}}},
        {4, 0xf193fd0f, 0x227eb1df, 2166, {651, 211, 2, 2, 12, 16, 2, 1, 1, 1, 1},
         {{{14, 8}, 10}, {{11, 19}, 11}, {{14, 7}, 20}, {{10, 19}, 21}, {{1, 1}, 70}, {{17, 17}, 71},
          {{3, 18}, 80}, {{4, 18}, 1003}, {{13, 29}, 90}, {{3, 21}, 95}, {{17, 15}, 40}, {{13, 5}, 65}}},
    };
    for (const Given& g : given) {
        SCOPED_TRACE("dungeon " + std::to_string(g.dungeon));
        const FloorLayout* l = FindFloorLayout(g.dungeon, 0);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(FloorLayerChecksum(l->event), g.checksum);
        EXPECT_EQ(PaddedChecksum(l->event), g.padded);
        EXPECT_EQ(FloorLayerSum(l->event), g.sum);
        const KindCounts k = CountKinds(*l);
        const KindCounts& w = g.kinds;
        // The counts are compared as vectors, so a mismatch prints all eleven at once.
        EXPECT_EQ(std::vector<int>({k.walls, k.floors, k.doors, k.switches, k.materials, k.monsters, k.treasures,
                                    k.bosses, k.story, k.up, k.down}),
                  std::vector<int>({w.walls, w.floors, w.doors, w.switches, w.materials, w.monsters, w.treasures,
                                    w.bosses, w.story, w.up, w.down}));
        // CellText names the cell in the failure message.
        for (const auto& [c, v] : g.cells) EXPECT_EQ(l->event[c.x][c.y], v) << CellText(c.x, c.y);
    }
}

// The checksums of each floor's four layers. A floor added or changed on purpose gets its line
// here (RAVELKEEP_PRINT_FLOOR_SUMS=1 prints the lines of every floor with a layout).
struct FloorSums {
    int dungeon, floor;
    uint32_t event, tile, decor, upper;
};

// Dungeons 0 to 2.
const FloorSums kSumsD0ToD2[] = {
    {0, 0, 0x6888c42e, 0xee53f750, 0x1c406ced, 0x280a6ff5},
    {0, 1, 0xff385606, 0x4b3c5de0, 0xe1deddc1, 0x280a6ff5},
    {0, 2, 0x3197e554, 0x487f2116, 0xa98d0de7, 0x280a6ff5},
    {0, 3, 0x3bef5188, 0xddbdd36b, 0x375a8a14, 0x280a6ff5},
    {1, 0, 0xc136b644, 0xbeefe558, 0xfb507e5c, 0x280a6ff5},
    {1, 1, 0xd59c6b83, 0xa2b77bf2, 0xf4ddad9c, 0x280a6ff5},
    {1, 2, 0x94405835, 0x3297f9f7, 0xea5e75e2, 0x280a6ff5},
    {1, 3, 0xacb31008, 0x76e826a8, 0x5d7c2376, 0x280a6ff5},
    {2, 0, 0xcef76eaf, 0x5d45808c, 0x09cd8551, 0x6668535e},
    {2, 1, 0x5e29d04c, 0x9b9e6151, 0x829cd8c5, 0x94d137dd},
    {2, 2, 0xa12096cb, 0x3a820d2c, 0x3c30982c, 0xbb59949d},
    {2, 3, 0x382b89ce, 0x238ee43f, 0x6c7d184a, 0xfed0e68f},
};

// Dungeons 3 to 5.
const FloorSums kSumsD3ToD5[] = {
    {3, 0, 0xfeb5086b, 0xf935e63d, 0x09b6c75d, 0x280a6ff5},
    {3, 1, 0x5ef4629a, 0x76aec09d, 0xd645c06c, 0x280a6ff5},
    {3, 2, 0x363b8eca, 0x136aaf52, 0x5b4e398c, 0x280a6ff5},
    {3, 3, 0xba175d5d, 0x63473720, 0xb24fe55e, 0x280a6ff5},
    {4, 0, 0xf193fd0f, 0x5921030e, 0xc6465053, 0x280a6ff5},
    {4, 1, 0x29120d49, 0x81f7bc06, 0xb9993ef2, 0x280a6ff5},
    {4, 2, 0x870766cc, 0x0ad32e15, 0x1332815a, 0x280a6ff5},
    {4, 3, 0xdae5b934, 0xac0c139d, 0xb1c60a50, 0x280a6ff5},
    {4, 4, 0x0ea3c5b9, 0xf4b19078, 0x1b3edf50, 0x280a6ff5},
    {4, 5, 0x70ae8e50, 0x1e1b7e4d, 0x5468c9e6, 0x280a6ff5},
    {5, 0, 0xd51f8616, 0x7ac9d20a, 0x48b8f287, 0x280a6ff5},
    {5, 1, 0x456ce340, 0xbcc3f439, 0xfe3e69ac, 0x280a6ff5},
    {5, 2, 0xe253b7b6, 0x9a0aaf06, 0x3278b772, 0x280a6ff5},
};

// Every floor with a layout must have pinned checksums for all four layers. A floor without a
// layout must have neither a source nor a pinned entry.
TEST(FloorData, EveryFloorIsPinnedByItsChecksums)
{
    std::map<std::pair<int, int>, FloorSums> pinned;
    const auto pin = [&](const auto& table) {
        // Keys are (dungeon, floor). A key repeated in a later table replaces the earlier entry.
        for (const FloorSums& s : table) pinned[{s.dungeon, s.floor}] = s;
    };
    pin(kSumsD0ToD2);
    pin(kSumsD3ToD5);
    // Any value of the variable, even an empty one, turns printing on.
    const bool print = std::getenv("RAVELKEEP_PRINT_FLOOR_SUMS") != nullptr;
    for (int d = 0; d < 6; ++d)
        for (int f = 0; f < FloorLayoutCount(d); ++f) {
            const FloorLayout* l = FindFloorLayout(d, f);
            if (l == nullptr) {
                EXPECT_FALSE(HasFloorLayoutSource(d, f)) << "d" << d << " f" << f << " does not read";
                EXPECT_EQ(pinned.count({d, f}), 0u) << "d" << d << " f" << f << " is pinned but has no layout";
                continue;
            }
            const FloorSums got{d, f, FloorLayerChecksum(l->event), FloorLayerChecksum(l->tile), FloorLayerChecksum(l->decor),
                                FloorLayerChecksum(l->upper)};
            // Each line is printed in the same form as a table row, so the rows can be pasted into
            // the tables above.
            if (print)
                printf("    {%d, %d, 0x%08x, 0x%08x, 0x%08x, 0x%08x},\n", d, f, got.event, got.tile, got.decor, got.upper);
            auto it = pinned.find({d, f});
            // A layout with no pinned entry fails instead of passing unchecked.
            if (it == pinned.end()) {
                ADD_FAILURE() << "d" << d << " f" << f << " has a layout but no pinned checksums";
                continue;
            }
            const FloorSums& want = it->second;
            EXPECT_EQ(got.event, want.event) << "d" << d << " f" << f << " events";
            EXPECT_EQ(got.tile, want.tile) << "d" << d << " f" << f << " tiles";
            EXPECT_EQ(got.decor, want.decor) << "d" << d << " f" << f << " decorations";
            EXPECT_EQ(got.upper, want.upper) << "d" << d << " f" << f << " upper layer";
        }
}
