// What the dungeon scene draws over the field and in the lower view, read from the recorded draws:
// each overlay's geometry for the values of its timer, its sounds, the order of the overlays in a
// frame, and how long each shows in the phases of a cell event.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon_host.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

// Each test first runs one frame in dungeon 0. It then either sets the globals a draw function
// reads and records only that function's calls, or runs whole frames with Frame.
class Overlays : public DungeonHost {
protected:
    void SetUp() override
    {
        DungeonHost::SetUp();
        Enter(0);
        Frame();
    }

    // The draws of a piece of code, as lines, kept only for the slots of the given image ids.
    template <class Fn> std::vector<std::string> DrawsOf(std::initializer_list<int> ids, Fn fn)
    {
        // Image ids are turned into slots through SlotOf. Draws in any other slot, such as window
        // pieces, are dropped, and the rest are described in call order.
        std::vector<int> slots;
        for (int id : ids) slots.push_back(SlotOf(id));
        std::vector<std::string> out;
        for (const FrameDrawCall& d : Calls(fn))
            if (std::find(slots.begin(), slots.end(), d.slot) != slots.end()) out.push_back(Describe(d));
        return out;
    }
};

// Keeps only SndPlay calls whose handle lies in [kDungeonFakeEffects, kDungeonFakeEffects +
// kSeEffects). Each one is returned as its offset into that range, the sound number the tests
// compare, such as 14 or 49.
std::vector<int> Effects(const std::vector<KitCall>& calls)
{
    std::vector<int> played;
    for (const KitCall& c : calls)
        if (c.op == "SndPlay" && c.handle >= kDungeonFakeEffects && c.handle < kDungeonFakeEffects + kSeEffects)
            played.push_back(c.handle - kDungeonFakeEffects);
    return played;
}

}  // namespace

// Each banner draws its band in its colour over the full width, then its caption centred on y 30.
// The band's half height grows 4 per frame to 24 at t 6. The caption moves 40 per frame from 600
// to 280 at t 8, then follows 600 − (14t + 208), so t 13 gives 210. From t 14 it is held at 200.
TEST_F(Overlays, CellBannersOpenFromTheirMiddleLineWhileTheCaptionSlidesInFromTheRight)
{
    struct Banner {
        int event;
        void (*draw)();
        int colour, caption;
    };
    const Banner banners[] = {{DungeonEvent::MATERIAL_POINT, DrawMaterialPointBanner, 42, 0},
                              {DungeonEvent::TREASURE, DrawTreasureBanner, 34, 1},
                              {DungeonEvent::SWITCH, DrawSwitchBanner, 32, 2}};
    // (event timer, half the band's height, the caption's centre x)
    const int timeline[][3] = {{0, 0, 600},  {1, 4, 560},  {5, 20, 400},  {6, 24, 360}, {7, 24, 320},
                               {8, 24, 280}, {13, 24, 210}, {14, 24, 200}, {15, 24, 200}, {5000, 24, 200}};
    gDungeonPhase = DungeonPhase::EVENT;
    for (const Banner& b : banners) {
        gDungeonEvent = b.event;
        for (const auto& row : timeline) {
            gDungeonEventTimer = row[0];
            const std::vector<std::string> expected = {
                Line("23:%d over 0,%d-400,%d", b.colour, 30 - row[1], 30 + row[1]),
                Line("49:%d centred %d,30 scale 1 mirror 0", b.caption, row[2])};
            EXPECT_EQ(Draws(b.draw), expected) << "event " << b.event << " at " << row[0];
        }
    }
}

// The closing band starts at rows 6..54, and each edge moves 4 rows toward 30 per frame until they
// meet at t 6 and stay shut. The caption goes to 200 − 40t, so t 9 puts it at −160, still drawn
// off the left of the view.
TEST_F(Overlays, TheClosingPhasesFoldTheBandWhileTheCaptionLeavesToTheLeft)
{
    // (phase, colour, caption)
    const int phases[][3] = {{DungeonPhase::MATERIAL_CLOSE, 42, 0},
                             {DungeonPhase::TREASURE_CLOSE, 34, 1},
                             {DungeonPhase::SWITCH_CLOSE, 32, 2}};
    // (event timer, top, bottom, caption x)
    const int timeline[][4] = {{0, 6, 54, 200}, {1, 10, 50, 160}, {3, 18, 42, 80}, {6, 30, 30, -40}, {9, 30, 30, -160}};
    for (const auto& p : phases) {
        gDungeonPhase = p[0];
        for (const auto& row : timeline) {
            gDungeonEventTimer = row[0];
            const std::vector<std::string> expected = {
                Line("23:%d over 0,%d-400,%d", p[1], row[1], row[2]),
                Line("49:%d centred %d,30 scale 1 mirror 0", p[2], row[3])};
            EXPECT_EQ(Draws(DrawDungeonResultPage), expected) << "phase " << p[0] << " at " << row[0];
        }
    }
}

TEST_F(Overlays, TheMaterialListShowsALineEverySixFramesWithAGrowingIconAndASlidingName)
{
    gDungeonPhase = DungeonPhase::MATERIAL_LIST;
    const int found[] = {3, 15, 40, -1};
    // The list ends at the first −1, so three materials are found here.
    std::copy(std::begin(found), std::end(found), gFoundMaterials);
    // The settled band and caption, then the popup, then the lines: icon groups 0, 2 and 6; three
    // lines put the first at y 198 - 24.
    gStateTimer = 7;
    std::vector<std::string> seven = DrawsOf({23, 13, 47, 49}, DrawDungeonResultPage);
    ASSERT_GE(seven.size(), 2u);
    EXPECT_EQ(seven[0], "23:42 over 0,6-400,54");
    EXPECT_EQ(seven[1], "49:0 centred 200,30 scale 1 mirror 0");
    // Slots 13 and 47 hold the icons and the names. Before T 8, only the band and caption are
    // drawn.
    EXPECT_EQ(DrawsOf({13, 47}, DrawDungeonResultPage), std::vector<std::string>{}) << "no line before T = 8";

    struct Row {
        int T;
        std::vector<std::string> lines;
    };
    // Line k appears at T = 8 + 6k. Its icon scale rises 0.1 per frame up to 1, and its name x
    // falls 6 per frame from 194 to a floor of 165. At T 22 the third line is 2 frames old: scale
    // 0.2, x 182. Each line sits 16 pixels below the one before.
    const Row rows[] = {
        {8, {"13:0 centred 146,174 scale 0 mirror 0", "47:3 at 194,168"}},
        {9, {"13:0 centred 146,174 scale 0.1 mirror 0", "47:3 at 188,168"}},
        {13, {"13:0 centred 146,174 scale 0.5 mirror 0", "47:3 at 165,168"}},
        {14,
         {"13:0 centred 146,174 scale 0.6 mirror 0", "47:3 at 165,168", "13:2 centred 146,190 scale 0 mirror 0",
          "47:15 at 194,184"}},
        {22,
         {"13:0 centred 146,174 scale 1 mirror 0", "47:3 at 165,168", "13:2 centred 146,190 scale 0.8 mirror 0",
          "47:15 at 165,184", "13:6 centred 146,206 scale 0.2 mirror 0", "47:40 at 182,200"}},
        {100,
         {"13:0 centred 146,174 scale 1 mirror 0", "47:3 at 165,168", "13:2 centred 146,190 scale 1 mirror 0",
          "47:15 at 165,184", "13:6 centred 146,206 scale 1 mirror 0", "47:40 at 165,200"}},
    };
    for (const Row& r : rows) {
        gStateTimer = r.T;
        EXPECT_EQ(DrawsOf({13, 47}, DrawDungeonResultPage), r.lines) << "T = " << r.T;
    }
}

// One material puts its line at y 190, matching a first line at 198 − 8n for n materials (174 for
// three). Materials 0–6, 7–13, 14–19, 20–25, 26–35, 36–39, 40–45 and 46–57 map to icons 0 to 7;
// only the ends of each range are checked.
TEST_F(Overlays, MaterialIconsFollowTheGroupsOfTheMaterialIds)
{
    gDungeonPhase = DungeonPhase::MATERIAL_LIST;
    gStateTimer = 60;
    // (material, icon) at the ends of each group
    const int groups[][2] = {{0, 0},  {6, 0},  {7, 1},  {13, 1}, {14, 2}, {19, 2}, {20, 3}, {25, 3},
                             {26, 4}, {35, 4}, {36, 5}, {39, 5}, {40, 6}, {45, 6}, {46, 7}, {57, 7}};
    for (const auto& g : groups) {
        gFoundMaterials[0] = g[0];
        gFoundMaterials[1] = -1;
        const std::vector<std::string> lines = DrawsOf({13}, DrawDungeonResultPage);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], Line("13:%d centred 146,190 scale 1 mirror 0", g[1])) << "material " << g[0];
    }
}

// Sound 49 plays on the frame a line appears, T 8, 14, 20 and 26, for at most four lines. With
// none found it still plays once, at 8; with eight found it plays only four times.
TEST_F(Overlays, TheMaterialSoundPlaysForEachOfTheFirstFourLines)
{
    gDungeonPhase = DungeonPhase::MATERIAL_LIST;
    // (materials found, the page frames on which sound 49 plays)
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {0, {8}}, {1, {8}}, {2, {8, 14}}, {3, {8, 14, 20}}, {4, {8, 14, 20, 26}}, {8, {8, 14, 20, 26}}};
    for (const auto& [n, expected] : cases) {
        // Indices up to 8 are written, so the entry after the last found material is −1 even when
        // n is 8.
        for (int k = 0; k <= 8; ++k) gFoundMaterials[k] = k < n ? 10 + k : -1;
        std::vector<int> frames;
        for (int T = 0; T < 60; ++T) {
            gStateTimer = T;
            for (int s : Effects(Recorded(DrawDungeonResultPage))) {
                EXPECT_EQ(s, 49);
                frames.push_back(T);
            }
        }
        EXPECT_EQ(frames, expected) << n << " materials";
    }
}

TEST_F(Overlays, TheTreasurePageWidensItsWindowThenCentresTheNameAndTheWordAfterIt)
{
    gDungeonPhase = DungeonPhase::TREASURE_RESULT;
    // The window's left edge: width 42 T for six frames, then 15 T + 162 up to 300.
    const int windowSlot = SlotOf(5);
    const int widths[][2] = {{1, 42}, {5, 210}, {6, 252}, {7, 267}, {9, 297}, {10, 300}, {400, 300}};
    for (const auto& w : widths) {
        gStateTimer = w[0];
        // Starts above any possible x, so the first draw in the slot sets it.
        double left = 1e9;
        for (const FrameDrawCall& d : Calls(DrawDungeonResultPage))
            if (d.slot == windowSlot) left = std::min(left, d.args[0]);
        EXPECT_EQ(left, 200 - w[1] / 2) << "T = " << w[0];
    }

    gTreasureId = 30;
    const int names = SlotOf(52);
    gStateTimer = 7;
    EXPECT_EQ(DrawsOf({52, 57}, DrawDungeonResultPage), std::vector<std::string>{}) << "no name before T = 8";
    // (name width, name x, word x): half = trunc(w + 76) / 2, the name at 124 - w + half.
    const float cases[][3] = {{100, 112, 212}, {101, 111, 212}, {100.5f, 111, 212}, {0, 162, 162}};
    for (const auto& c : cases) {
        // The recorded width of name frame 30 is written directly, so the layout follows the width
        // each case sets.
        gFrameRecords[names][30].w = c[0];
        gStateTimer = 8;
        const std::vector<std::string> expected = {Line("52:30 at %d,194", int(c[1])), Line("57:81 at %d,194", int(c[2]))};
        EXPECT_EQ(DrawsOf({52, 57}, DrawDungeonResultPage), expected) << "width " << c[0];
    }
    const std::vector<std::string> band = DrawsOf({23, 49}, DrawDungeonResultPage);
    // While the page shows, the band and caption stay settled in the treasure state: colour 34,
    // caption 1.
    EXPECT_EQ(band, (std::vector<std::string>{"23:34 over 0,6-400,54", "49:1 centred 200,30 scale 1 mirror 0"}));
}

// The caption flies in along 1000 − 40t, reaching 600 at t 10 and 200 at t 20. It rests there up
// to t 140, then leaves along 200 − 40(t − 140), so t 149 gives −160. Nothing is drawn at t 0 or
// from 150 on, and sound 14 plays only at t 10.
TEST_F(Overlays, TheMapCompleteBannerFliesInStaysAndFliesOut)
{
    gDungeonPhase = DungeonPhase::EXPLORE;
    // (timer, the caption's centre x; 0 = not drawn)
    const int timeline[][2] = {{0, 0},     {1, 960},   {9, 640},   {10, 600},  {19, 240}, {20, 200},
                               {139, 200}, {140, 200}, {141, 160}, {149, -160}, {150, 0},  {9999, 0}};
    for (const auto& row : timeline) {
        gMapCompleteTimer = row[0];
        std::vector<KitCall> calls = Recorded(DrawDungeonResultPage);
        const std::vector<std::string> expected =
            row[1] == 0 ? std::vector<std::string>{} : std::vector<std::string>{Line("49:3 centred %d,190 scale 1 mirror 0", row[1])};
        EXPECT_EQ(Describe(calls), expected) << row[0];
        EXPECT_EQ(Effects(calls), row[0] == 10 ? std::vector<int>{14} : std::vector<int>{}) << row[0];
    }
}

TEST_F(Overlays, TheMoveBannerRisesStaysAndShrinksAway)
{
    Slot().itemCount[2] = 1;
    Slot().options[GameOption::AUTO_MOVE] = 0;
    const int captions = SlotOf(49);
    // Frame 4 of the captions is given a size of 256×40, so the partial draws below have known
    // rectangles.
    gFrameRecords[captions][4].w = 256;
    gFrameRecords[captions][4].h = 40;
    gDungeonPhase = DungeonPhase::EXPLORE;
    struct Row {
        int t;
        std::vector<std::string> lines;
    };
    // Below 10: rows (1 - t / 10) x 40 .. 40 at y 60 - t plus their start; 80..89 the gauge at
    // 210 - 2t with fraction 1 - (t - 80) / 10.
    const Row rows[] = {
        {1, {"49:4 part at 72,95 from 0,36 size 256x4"}},
        {5, {"49:4 part at 72,75 from 0,20 size 256x20"}},
        {9, {"49:4 part at 72,55 from 0,4 size 256x36"}},
        {10, {"49:4 at 72,50"}},
        {79, {"49:4 at 72,50"}},
        {80, {"49:4 part at 72,50 from 0,0 size 256x40"}},
        {85, {"49:4 part at 72,60 from 0,20 size 256x20"}},
        {89, {"49:4 part at 72,68 from 0,36 size 256x4"}},
        {90, {}},
        {999, {}},
    };
    // While rising (t < 10), the part's source starts at row 40 − 4t and is drawn at y 60 − t plus
    // that start. At t 5 that is 20 rows from row 20, drawn at y 75. The banner is whole at 72,50
    // from 10 to 79. From 80 its top shrinks away: t 85 shows rows 20..40 at y 60. Sound 8 plays
    // only at t 1.
    for (const Row& r : rows) {
        gMoveBannerTimer = r.t;
        std::vector<KitCall> calls = Recorded(DrawMoveBanner);
        EXPECT_EQ(Describe(calls), r.lines) << r.t;
        EXPECT_EQ(Effects(calls), r.t == 1 ? std::vector<int>{8} : std::vector<int>{}) << r.t;
        EXPECT_EQ(gMoveBannerTimer, r.t) << "exploring leaves the timer alone";
    }
}

// In any phase but EXPLORE the banner is not drawn. If a Move item is owned and AUTO_MOVE is 0,
// the timer is set to 999, past the last drawn value of 89; otherwise it stays at 40.
TEST_F(Overlays, AnyPhaseButExploreEndsTheMoveBannerOnlyWhileAMoveItemWouldBeUsed)
{
    const int phases[] = {DungeonPhase::EVENT,          DungeonPhase::BATTLE,        DungeonPhase::MATERIAL_LIST,
                          DungeonPhase::MATERIAL_CLOSE, DungeonPhase::TREASURE_RESULT, DungeonPhase::TREASURE_CLOSE,
                          DungeonPhase::SWITCH_CLOSE,   DungeonPhase::GO_DOWN,       DungeonPhase::GO_UP,
                          DungeonPhase::MENU,           DungeonPhase::MANUAL};
    // (Move items owned, AUTO_MOVE, the timer afterwards)
    const int cases[][3] = {{1, 0, 999}, {3, 0, 999}, {0, 0, 40}, {1, 1, 40}};
    for (const auto& c : cases)
        for (int phase : phases) {
            Slot().itemCount[2] = c[0];
            Slot().options[GameOption::AUTO_MOVE] = c[1];
            gDungeonPhase = phase;
            gMoveBannerTimer = 40;
            EXPECT_EQ(Draws(DrawMoveBanner), std::vector<std::string>{});
            EXPECT_EQ(gMoveBannerTimer, c[2]) << "phase " << phase << " items " << c[0] << " option " << c[1];
        }
    // Not owned, or switched off: nothing shows while exploring either.
    gDungeonPhase = DungeonPhase::EXPLORE;
    // While exploring with no Move item, or with AUTO_MOVE on, the banner is not drawn even with
    // the timer part way through.
    for (const auto& c : {std::pair{0, 0}, std::pair{1, 1}}) {
        Slot().itemCount[2] = c.first;
        Slot().options[GameOption::AUTO_MOVE] = c.second;
        gMoveBannerTimer = 40;
        EXPECT_EQ(Draws(DrawMoveBanner), std::vector<std::string>{});
    }
}

// Every 360 frames, one full-view layer of colour 32 shows on frames 0–2 and 6–8. Then 4 layers
// show from 30, dropping one every 8 frames (3 from 38, 2 from 46, 1 from 54) to none from 60.
// Sound 81 plays at frame 320. Turns 0 and 3 check that the cycle repeats.
TEST_F(Overlays, TheLightningFlashesTwiceThenFadesInFourSteps)
{
    // (frame within the 360-frame cycle, layers of colour 32 over the view)
    const int cycle[][2] = {{0, 1},  {2, 1},  {3, 0},  {5, 0},  {6, 1},  {8, 1},   {9, 0},   {29, 0},
                            {30, 4}, {37, 4}, {38, 3}, {45, 3}, {46, 2}, {53, 2}, {54, 1}, {59, 1},
                            {60, 0}, {320, 0}, {359, 0}};
    for (const auto& row : cycle)
        for (int turn : {0, 3}) {
            gFrameCount = 360 * turn + row[0];
            const std::vector<KitCall> calls = Recorded(DrawDungeonLightning);
            const std::vector<FrameDrawCall> draws = FrameDraws(calls);
            EXPECT_EQ(int(draws.size()), row[1]) << row[0];
            for (const FrameDrawCall& d : draws) EXPECT_EQ(Describe(d), "56:32 over 0,0-400,240");
            EXPECT_EQ(Effects(calls), row[0] == 320 ? std::vector<int>{81} : std::vector<int>{}) << row[0];
        }
}

TEST_F(Overlays, TheFloorCurtainsDarkenTheViewGrowTwoLinesAndShowTheFloorReached)
{
    const int names = SlotOf(99);
    struct Row {
        int t;
        int darkLayers;   // colour 17 over the view; -1: colour 1 once
        int reach;        // the lines' length from their end
        const char* name;
    };
    // Going down from floor 0, the number of dark colour-17 layers is t / 2 rounded down (14 at t
    // 29), and from 30 a single colour-1 layer replaces them. The lines reach 5t from the top. The
    // name moves left 16 per frame from 464 and is held at 200 from t 17, where 464 − 272 = 192.
    // From 60 its height scales by 1 − (t − 60) / 10, reaching 0 at 70.
    const Row down[] = {
        {0, 0, 0, "%d:1 centred 464,120 scale 1 mirror 0"},    {1, 0, 5, "%d:1 centred 448,120 scale 1 mirror 0"},
        {10, 5, 50, "%d:1 centred 304,120 scale 1 mirror 0"},  {16, 8, 80, "%d:1 centred 208,120 scale 1 mirror 0"},
        {17, 8, 85, "%d:1 centred 200,120 scale 1 mirror 0"},  {29, 14, 145, "%d:1 centred 200,120 scale 1 mirror 0"},
        {30, -1, 150, "%d:1 centred 200,120 scale 1 mirror 0"}, {59, -1, 295, "%d:1 centred 200,120 scale 1 mirror 0"},
        {60, -1, 300, "%d:1 centred 200,120 scale 1x1 mirror 0"}, {65, -1, 325, "%d:1 centred 200,120 scale 1x0.5 mirror 0"},
        {70, -1, 350, "%d:1 centred 200,120 scale 1x0 mirror 0"}, {74, -1, 370, "%d:1 centred 200,120 scale 1x0 mirror 0"},
    };
    gDungeonPhase = DungeonPhase::GO_DOWN;
    gFloorNo = 0;
    for (const Row& r : down) {
        gTransitionTimer = r.t;
        std::vector<std::string> expected;
        for (int i = 0; i < r.darkLayers; ++i) expected.push_back("56:17 over 0,0-400,240");
        if (r.darkLayers < 0) expected.push_back("56:1 over 0,0-400,240");
        expected.push_back(Line("56:0 over 100,0-102,%d", r.reach));
        expected.push_back(Line("56:0 over 300,0-298,%d", r.reach));
        expected.push_back(Line(r.name, names));
        EXPECT_EQ(Draws(DrawFloorCurtain), expected) << "down at " << r.t;
    }

    // Going up from floor 2: the lines grow upwards from the bottom, the name is floor 1's.
    gDungeonPhase = DungeonPhase::GO_UP;
    gFloorNo = 2;
    // The lines' top is 240 − 5t: 140 at t 20, 0 at t 48, and −60 at t 60, already above the view.
    // Only the last three draws are checked.
    for (const auto& [t, top] : {std::pair{0, 240}, std::pair{20, 140}, std::pair{48, 0}, std::pair{60, -60}}) {
        gTransitionTimer = t;
        const std::vector<std::string> lines = Draws(DrawFloorCurtain);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 3], Line("56:0 over 100,%d-102,240", top)) << t;
        EXPECT_EQ(lines[lines.size() - 2], Line("56:0 over 300,%d-298,240", top)) << t;
        EXPECT_EQ(lines.back().substr(0, lines.back().find(' ')), Line("%d:1", names)) << t;
    }

    gDungeonPhase = DungeonPhase::EXPLORE;
    // Nothing is drawn by the curtain while exploring.
    EXPECT_EQ(Draws(DrawFloorCurtain), std::vector<std::string>{});
}

TEST_F(Overlays, GoingDownShowsTheNameOfTheFloorBeingEnteredUntilItIsEntered)
{
    // Two one-row floors. Setting GO_DOWN with the timer at 0 runs the whole transition through
    // Frame; the loop stops when the phase changes or after 100 frames.
    UseFloor(0, 0, FloorMap({"##########", "##. . >>##"}));
    UseFloor(0, 1, FloorMap({"##########", "##<<. . ##"}));
    Enter(0);
    Frame();
    gDungeonPhase = DungeonPhase::GO_DOWN;
    gTransitionTimer = 0;
    const int names = SlotOf(99);
    std::vector<int> shown;
    int frames = 0;
    while (gDungeonPhase == DungeonPhase::GO_DOWN && frames < 100) {
        for (const FrameDrawCall& d : Frame().Of(names)) shown.push_back(d.frame);
        ++frames;
    }
    // The transition takes 75 frames, each drawing frame 1 of the names, and ends with the floor
    // number at 1.
    EXPECT_EQ(frames, 75);
    EXPECT_EQ(gFloorNo, 1);
    EXPECT_EQ(shown, std::vector<int>(75, 1));
    EXPECT_EQ(Frame().Of(names).size(), 0u) << "no curtain once the floor is entered";
}

TEST_F(Overlays, TheCaptionBarFollowsThePhaseAndTheStoryEvents)
{
    const int sheet = SlotOf(9);
    struct Row {
        const char* what;
        int phase, event, battlePhase, frameCount, menuState;
        std::vector<int> frames;   // empty: no caption bar
    };
    // These are the lower-view frames drawn from the caption sheet. Exploring swaps two captions
    // every 160 frames of a 320-frame cycle; 639 is 319 into its second turn. A story event
    // (gEventId ≥ 0) replaces them in EXPLORE and EVENT but not in MANUAL, and the equipment page
    // draws no bar.
    const Row rows[] = {
        {"exploring, first half", DungeonPhase::EXPLORE, -1, 0, 0, 0, {12, 1, 5, 6}},
        {"exploring, end of the first half", DungeonPhase::EXPLORE, -1, 0, 159, 0, {12, 1, 5, 6}},
        {"exploring, second half", DungeonPhase::EXPLORE, -1, 0, 160, 0, {8, 29}},
        {"exploring, end of the cycle", DungeonPhase::EXPLORE, -1, 0, 639, 0, {8, 29}},
        {"a story event while exploring", DungeonPhase::EXPLORE, 1, 0, 0, 0, {1, 15, 14}},
        {"a story event in a cell event", DungeonPhase::EVENT, 3, 0, 0, 0, {1, 15, 14}},
        {"the manual", DungeonPhase::MANUAL, -1, 0, 0, 0, {0, 2}},
        {"the manual during a story event", DungeonPhase::MANUAL, 5, 0, 0, 0, {0, 2}},
        {"the menu", DungeonPhase::MENU, -1, 0, 0, DungeonMenuState::TOP, {0, 1, 2}},
        {"the menu's equipment page", DungeonPhase::MENU, -1, 0, 0, DungeonMenuState::EQUIPMENT, {}},
        {"a battle's turn", DungeonPhase::BATTLE, -1, BattlePhase::TURN, 0, 0, {0, 1, 11, 10}},
        {"a battle's enemy action", DungeonPhase::BATTLE, -1, BattlePhase::ENEMY_ACTION, 0, 0, {0, 1, 11, 10}},
        {"choosing a skill's target", DungeonPhase::BATTLE, -1, BattlePhase::SKILL_TARGET, 0, 0, {0, 1, 2}},
        {"the battle's item list", DungeonPhase::BATTLE, -1, BattlePhase::ITEM_LIST, 0, 0, {0, 1, 2}},
        {"choosing an item's target", DungeonPhase::BATTLE, -1, BattlePhase::ITEM_TARGET, 0, 0, {0, 1, 2}},
        {"a cell event", DungeonPhase::EVENT, -1, 0, 0, 0, {0, 1, 2}},
        {"the material list", DungeonPhase::MATERIAL_LIST, -1, 0, 0, 0, {0, 1, 2}},
        {"going down", DungeonPhase::GO_DOWN, -1, 0, 0, 0, {0, 1, 2}},
    };
    for (const Row& r : rows) {
        gDungeonPhase = r.phase;
        gEventId = r.event;
        gBattlePhase = r.battlePhase;
        gFrameCount = r.frameCount;
        gDungeonMenuState = r.menuState;
        std::vector<int> frames;
        for (const FrameDrawCall& d : Calls(DrawDungeonLowerView))
            if (d.slot == sheet && d.lower) frames.push_back(d.frame);
        EXPECT_EQ(frames, r.frames) << r.what;
    }
    // Puts the event id back to none and the menu state back to TOP after the table.
    gEventId = -1;
    gDungeonMenuState = DungeonMenuState::TOP;
}

TEST_F(Overlays, WhileExploringTheCaptionsChangeBehindABlackWipe)
{
    // (frame within the 320-frame cycle, the wipe's top and bottom; -1: none)
    const int cycle[][3] = {{0, 0, 16},    {1, 2, 16},   {7, 14, 16},  {8, -1, -1},  {151, -1, -1}, {152, 0, 0},
                            {153, 0, 2},   {159, 0, 14}, {160, 0, 16}, {167, 14, 16}, {168, -1, -1}, {311, -1, -1},
                            {312, 0, 2},   {319, 0, 16}};
    // Only lower draws of slot 56, frame 1, whose bottom is at most 16 count: the wipe over the
    // bar's top 16 rows. In each 320-frame cycle the top edge moves down 2 per frame from 0 and
    // clears at 8. From 152 the bottom grows 2 per frame and is full at 160. From 160 the top
    // moves down again and is gone at 168, and from 312 the wipe grows again. So the caption swaps
    // at 0 and 160 happen under a full wipe.
    auto wipes = [&] {
        std::vector<std::string> out;
        for (const FrameDrawCall& d : Calls(DrawDungeonLowerView))
            if (d.lower && d.slot == 56 && d.frame == 1 && d.args[3] <= 16) out.push_back(Describe(d));
        return out;
    };
    gDungeonPhase = DungeonPhase::EXPLORE;
    for (const auto& row : cycle) {
        // Frame counts fall in the sixth turn of the cycle, so the wipe depends only on the count
        // modulo 320.
        gFrameCount = 320 * 5 + row[0];
        const std::vector<std::string> expected =
            row[1] < 0 ? std::vector<std::string>{} : std::vector<std::string>{Line("lower 56:1 over 0,%d-400,%d", row[1], row[2])};
        EXPECT_EQ(wipes(), expected) << row[0];
    }
    // Neither during a story event nor in another phase.
    gFrameCount = 0;
    gEventId = 1;
    EXPECT_EQ(wipes(), std::vector<std::string>{});
    gEventId = -1;
    gDungeonPhase = DungeonPhase::MENU;
    EXPECT_EQ(wipes(), std::vector<std::string>{});
}

TEST_F(Overlays, TheManualShowsItsPageNumbersInPlaceOfTheStatusPanel)
{
    gDungeonPhase = DungeonPhase::EXPLORE;
    const std::vector<std::string> panel = Draws(DrawStatusPanel);
    ASSERT_FALSE(panel.empty());
    const std::vector<std::string> explore = Draws(DrawDungeonLowerView);
    ASSERT_GE(explore.size(), panel.size());
    // While exploring, the status panel's draws are the last ones in the lower view.
    EXPECT_EQ(std::vector<std::string>(explore.end() - long(panel.size()), explore.end()), panel)
        << "the status panel closes the lower view";

    gDungeonPhase = DungeonPhase::MANUAL;
    // Cursor 0 at 3 makes page 4 the current page.
    gDungeonMenuCursors[0] = 3;
    std::vector<std::string> numbers;
    const std::vector<std::string> manual = Draws(DrawDungeonLowerView);
    for (const std::string& line : manual) {
        EXPECT_NE(line, panel.front()) << "no status panel in the manual";
        if (line.rfind("lower 53:", 0) == 0) numbers.push_back(line);
    }
    // Pages 1..15 centred 20 pixels apart from x 10, the current one (4) raised in digits 510..519.
    const std::vector<std::string> expected = {
        "lower 53:521 at 10,34",  "lower 53:522 at 30,34",  "lower 53:523 at 50,34",  "lower 53:514 at 70,30",
        "lower 53:525 at 90,34",  "lower 53:526 at 110,34", "lower 53:527 at 130,34", "lower 53:528 at 150,34",
        "lower 53:529 at 170,34", "lower 53:521 at 186,34", "lower 53:520 at 194,34", "lower 53:521 at 206,34",
        "lower 53:521 at 214,34", "lower 53:521 at 226,34", "lower 53:522 at 234,34", "lower 53:521 at 246,34",
        "lower 53:523 at 254,34", "lower 53:521 at 266,34", "lower 53:524 at 274,34", "lower 53:521 at 286,34",
        "lower 53:525 at 294,34"};
    // Two-digit pages 10–15 draw their digits 4 pixels either side of the page's centre: page 10,
    // centred at 190, gives 186 and 194. The digits of every other page come from 520..529 at y
    // 34.
    EXPECT_EQ(numbers, expected);
}

TEST_F(Overlays, TheEncounterUncoversItsBackgroundThenLandsSixLetters)
{
    const int background = SlotOf(69);
    const int letters = SlotOf(68);
    // The background frame is set to 400×240, so the uncovered width stops at the full view.
    gFrameRecords[background][0].w = 400;
    gFrameRecords[background][0].h = 240;
    gDungeonPhase = DungeonPhase::EVENT;
    gDungeonEvent = DungeonEvent::MONSTER;
    gBattleKind = BattleKind::RANDOM;
    struct Row {
        int t;
        int uncovered;                 // pixels of the background from its left edge
        std::vector<std::string> letters;
    };
    auto letter = [&](int k, const char* scale) {
        return Line("%d:%d centred %d,120 scale ", letters, k, 240 + 24 * k) + scale + " mirror 0";
    };
    // The background is uncovered from its left edge and reaches the full 400 by t 20. Letter k
    // appears at t 30 + 3k at x 240 + 24k and scales 2, 1.7, 1.4, then 1. At t 45 the sixth letter
    // has just appeared at scale 2.
    const Row rows[] = {
        {0, 0, {}},
        {1, 0, {}},
        {2, 40, {}},
        {19, 360, {}},
        {20, 400, {}},
        {29, 400, {}},
        {30, 400, {letter(0, "2")}},
        {31, 400, {letter(0, "1.7")}},
        {32, 400, {letter(0, "1.4")}},
        {33, 400, {letter(0, "1"), letter(1, "2")}},
        {45, 400, {letter(0, "1"), letter(1, "1"), letter(2, "1"), letter(3, "1"), letter(4, "1"), letter(5, "2")}},
        {53, 400, {letter(0, "1"), letter(1, "1"), letter(2, "1"), letter(3, "1"), letter(4, "1"), letter(5, "1")}},
    };
    for (const Row& r : rows) {
        gTransitionTimer = r.t;
        std::vector<std::string> expected = {Line("%d:0 part at 0,0 from 0,0 size %dx240", background, r.uncovered)};
        expected.insert(expected.end(), r.letters.begin(), r.letters.end());
        EXPECT_EQ(DrawsOf({69, 68}, DrawEncounterEffect), expected) << r.t;
    }

    // A SPECIAL battle's lead-in is the battle's cut-in alone: of these slots only its band, which
    // shares the title band's slot, opening from the centre.
    gBattleKind = BattleKind::SPECIAL;
    // The band's half width is 20t, capped at 200: t 5 draws it over 100..300, and t 20 or later
    // over the full 0..400.
    for (int t : {0, 5, 20, 249}) {
        gTransitionTimer = t;
        const int w = std::min(20 * t, 200);
        EXPECT_EQ(DrawsOf({69, 68}, DrawEncounterEffect),
                  std::vector<std::string>{Line("%d:0 over %d,0-%d,240", background, 200 - w, 200 + w)})
            << t;
    }
}

namespace {

// The overlay a draw belongs to, by picture and frame; empty for the field, windows' pieces and
// everything else the order test does not follow.
std::string OverlayOf(const FrameDrawCall& d)
{
    // Lower-screen draws count only as the caption bar. In slot 23, frames 32, 34 and 42 are the
    // switch, treasure and material-point banner colours; its other frames are the map.
    if (d.lower) return d.slot == SlotOf(9) ? "caption bar" : "";
    if (d.slot == 23) return d.frame == 32 || d.frame == 34 || d.frame == 42 ? "banner" : "map";
    // In slot 56, frame 32 is the lightning. Full-view layers of colour 17 or 1, and
    // two-pixel-wide rectangles of colour 0, are the curtain's darkening and lines. Everything
    // else in that slot is the map.
    if (d.slot == 56) {
        if (d.frame == 32) return "lightning";
        const bool wholeView = d.args[0] == 0 && d.args[1] == 0 && d.args[2] == 400 && d.args[3] == 240;
        if ((d.frame == 17 || d.frame == 1) && wholeView) return "curtain";
        if (d.frame == 0 && std::abs(d.args[2] - d.args[0]) == 2) return "curtain";
        return "map";
    }
    // Captions 0–2 belong to the cell banners and 3 to map complete; any other caption frame
    // belongs to the move banner.
    if (d.slot == SlotOf(49)) return d.frame <= 2 ? "banner" : d.frame == 3 ? "map complete" : "move";
    if (d.slot == SlotOf(13) || d.slot == SlotOf(47) || d.slot == SlotOf(52) || d.slot == 33 || d.slot == 34 ||
        d.slot == 5)
        return "page";
    if (d.slot == SlotOf(99)) return "curtain";
    if (d.slot == SlotOf(69)) return "encounter";
    // Image 68's slot serves two overlays: plain GfxDrawImage draws are the manual page, the
    // others the encounter letters.
    if (d.slot == SlotOf(68)) return d.op == "GfxDrawImage" ? "manual page" : "encounter";
    if (d.slot == 21 || d.slot == 22) return "field";
    return "";
}

// The overlays of a frame in the order they were drawn, each once.
std::vector<std::string> OverlayOrder(const DungeonFrame& f)
{
    // Each overlay is listed at its first draw; later draws of the same overlay do not change the
    // order.
    std::vector<std::string> order;
    for (const FrameDrawCall& d : f.draws) {
        const std::string o = OverlayOf(d);
        if (o.empty() || std::find(order.begin(), order.end(), o) != order.end()) continue;
        order.push_back(o);
    }
    return order;
}

}  // namespace

TEST_F(Overlays, EachOverlayIsDrawnInItsStepOfTheFrame)
{
    struct Row {
        const char* what;
        int dungeon;
        void (*set)();
        std::vector<std::string> order;
    };
    // Each row's setter runs after one settling frame, and the overlays of the next frame are
    // compared in drawing order.
    const Row rows[] = {
        {"exploring dungeon 3 with every banner and the lightning", 3,
         [] {
             gMapCompleteTimer = 60;
             gExplorePercent = 100;
             gMoveBannerTimer = 40;
             // 360 × 3 + 40 is frame 40 of the lightning cycle, where 3 layers are drawn.
             gFrameCount = 360 * 3 + 40;
         },
         {"field", "map", "map complete", "move", "lightning", "caption bar"}},
        {"a switch's banner", 0,
         [] {
             gDungeonPhase = DungeonPhase::EVENT;
             gDungeonEvent = DungeonEvent::SWITCH;
             gDungeonEventRunning = 1;
             gDungeonEventTimer = 20;
         },
         {"field", "map", "banner", "caption bar"}},
        {"the material list", 0,
         [] {
             gDungeonPhase = DungeonPhase::MATERIAL_LIST;
             gFoundMaterials[0] = 3;
             gFoundMaterials[1] = -1;
             gStateTimer = 40;
         },
         {"field", "map", "banner", "page", "caption bar"}},
        {"the treasure closing", 0,
         [] {
             gDungeonPhase = DungeonPhase::TREASURE_CLOSE;
             gDungeonEventRunning = 1;
             gDungeonEventTimer = 2;
         },
         {"field", "map", "banner", "caption bar"}},
        {"an encounter", 0,
         [] {
             gDungeonPhase = DungeonPhase::EVENT;
             gDungeonEvent = DungeonEvent::MONSTER;
             gTransitionTimer = 40;
         },
         {"field", "map", "encounter", "caption bar"}},
        {"going down", 0,
         [] {
             gDungeonPhase = DungeonPhase::GO_DOWN;
             gTransitionTimer = 40;
         },
         {"field", "map", "curtain", "caption bar"}},
        {"going down in dungeon 3", 3,
         [] {
             gDungeonPhase = DungeonPhase::GO_DOWN;
             gTransitionTimer = 40;
             gFrameCount = 360 * 3;
         },
         {"field", "map", "lightning", "curtain", "caption bar"}},
        {"the manual", 0, [] { gDungeonPhase = DungeonPhase::MANUAL; }, {"manual page", "caption bar"}},
    };
    for (const Row& r : rows) {
        Enter(r.dungeon);
        // With a Move item owned and AUTO_MOVE off, the move banner draws when a row sets its
        // timer to 40; the 999 below keeps it out of every other row.
        Slot().itemCount[2] = 1;
        Slot().options[GameOption::AUTO_MOVE] = 0;
        gMoveBannerTimer = 999;
        Frame();
        r.set();
        EXPECT_EQ(OverlayOrder(Frame()), r.order) << r.what;
    }
}

TEST_F(Overlays, ACellEventsBannerPageAndClosingFollowEachOtherFrameByFrame)
{
    // Row 1 holds a material point, a treasure and a switch at x 2, 4 and 6.
    UseFloor(0, 0, FloorMap({"##############", "##. m0. T0. S0##"}));
    struct Row {
        const char* what;
        int x;            // the cell on row 1
        int caption;
        int opening;      // frames of the opening banner; 0: until the confirm
        bool page;
    };
    const Row rows[] = {{"material point", 2, 0, 25, true}, {"treasure", 4, 1, 40, true}, {"switch", 6, 2, 0, false}};
    const int captions = SlotOf(49);
    for (const Row& r : rows) {
        Enter(0);
        PutPlayer(r.x, 1);
        Reveal(r.x, 1);
        // Per frame: the caption's x (or none) and whether a page was drawn.
        struct Seen {
            int x;
            bool page;
        };
        std::vector<Seen> seen;
        for (int n = 0; n < 200; ++n) {
            // Pages are confirmed once their state timer reaches 31. The switch has no page, so it
            // is confirmed when its event timer is 30, which ends its opening.
            const bool confirm = (r.page && gStateTimer >= 31 &&
                                  (gDungeonPhase == DungeonPhase::MATERIAL_LIST || gDungeonPhase == DungeonPhase::TREASURE_RESULT)) ||
                                 (!r.page && gDungeonPhase == DungeonPhase::EVENT && gDungeonEventTimer == 30);
            const DungeonFrame f = confirm ? Frame({Button::CONFIRM}) : Frame();
            Seen s{-1, false};
            for (const FrameDrawCall& d : f.draws) {
                if (d.slot == captions && d.frame == r.caption && d.args[1] == 30) s.x = int(d.args[0]);
                if (!d.lower && (d.slot == 33 || d.slot == 5)) s.page = true;
            }
            seen.push_back(s);
        }
        // The opening: from the contact frame, x 600 - 40 t, then settled at 200.
        const int opening = r.opening > 0 ? r.opening : 31;
        for (int t = 0; t < opening; ++t) {
            const int x = t < 8 ? 600 - 40 * t : std::max(200, 600 - (14 * t + 208));
            EXPECT_EQ(seen[size_t(t)].x, x) << r.what << " opening frame " << t;
            EXPECT_FALSE(seen[size_t(t)].page) << r.what << " opening frame " << t;
        }
        size_t i = size_t(opening);
        size_t pages = 0;
        // Page frames keep the caption at 200. Then come 10 closing frames at 200 − 40t, and no
        // caption after them.
        while (i < seen.size() && seen[i].page) {
            EXPECT_EQ(seen[i].x, 200) << r.what;
            ++pages, ++i;
        }
        if (r.page)
            EXPECT_GE(pages, 31u) << r.what << ": the page waits for the confirm from its 31st frame";
        else
            EXPECT_EQ(pages, 0u) << r.what;
        for (int t = 0; t < 10; ++t, ++i) EXPECT_EQ(seen[i].x, 200 - 40 * t) << r.what << " closing frame " << t;
        for (; i < seen.size(); ++i) EXPECT_EQ(seen[i].x, -1) << r.what << " after the closing, frame " << i;
        EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE) << r.what;
    }
}

TEST_F(Overlays, TheMapCompleteBannerStartsWhenTheLastCellIsSeenButNeverOnACompleteArrival)
{
    // A corridor of 12 cells; the player sees 3 columns at a time.
    UseFloor(0, 0, FloorMap({"################################", "##. . . . . . . . . . . . ##"}));
    Enter(0);
    PutPlayer(1, 1);
    std::vector<int> xs;
    std::vector<int> sounds14;
    for (int n = 0; n < 400; ++n) {
        // RIGHT is held until gPlayerX reaches 48 × 12 + 24; after that the player stands still
        // while the banner runs.
        const DungeonFrame f = Frame(gPlayerX < 48 * 12 + 24 ? std::initializer_list<int>{Button::RIGHT}
                                                             : std::initializer_list<int>{});
        for (const FrameDrawCall& d : f.draws)
            if (d.slot == SlotOf(49) && d.frame == 3 && d.args[0] >= -200 && d.args[0] < 400) xs.push_back(int(d.args[0]));
        if (std::find(f.effects.begin(), f.effects.end(), 14) != f.effects.end()) sounds14.push_back(n);
    }
    EXPECT_EQ(gExplorePercent, 100);
    // On screen from 1000 - 40 t < 400 (t = 16) to 5800 - 40 t > -200 (t = 149): 134 frames,
    // 120 of them at rest.
    EXPECT_EQ(xs.size(), 134u);
    // x is 200 for every timer value from 20 through 140 inclusive, which is 121 frames.
    EXPECT_EQ(std::count(xs.begin(), xs.end(), 200), 121);
    EXPECT_EQ(sounds14.size(), 1u);

    // Back on the floor, now complete: the timer starts at 9999 and nothing shows.
    Enter(0);
    int drawn = 0;
    for (int n = 0; n < 200; ++n)
        drawn += int(Frame().Of(SlotOf(49)).size());
    EXPECT_GE(gMapCompleteTimer, 9999);
    EXPECT_EQ(drawn, 0);
}

TEST_F(Overlays, TheMoveBannerRunsFromTheEntryUntilAnotherPhaseEndsIt)
{
    Slot().itemCount[2] = 1;
    Slot().options[GameOption::AUTO_MOVE] = 0;
    UseFloor(0, 0, FloorMap({"##########", "##. . S0##"}));
    Enter(0);
    PutPlayer(1, 1);
    gMoveBannerTimer = 0;   // as the town's entry leaves it when it uses the item
    std::vector<int> shown;   // frames on which the banner was drawn
    std::vector<int> sound8;
    for (int n = 0; n < 100; ++n) {
        const DungeonFrame f = Frame();
        for (const FrameDrawCall& d : f.Of(SlotOf(49)))
            if (d.frame == 4) shown.push_back(n);
        if (std::find(f.effects.begin(), f.effects.end(), 8) != f.effects.end()) sound8.push_back(n);
    }
    // Sound 8 is heard on the second frame, when the timer has become 1.
    EXPECT_EQ(sound8, std::vector<int>{1});
    ASSERT_EQ(shown.size(), 90u);   // t = 0 draws an empty part
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 89);

    // A cell event ends it for good, however young it is.
    gMoveBannerTimer = 20;
    // Standing on the switch cell at x 3 starts its event.
    PutPlayer(3, 1);
    Reveal(3, 1);
    Frame();
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    Frame();
    // The event's next frame sets the timer to 1000, beyond the last value the banner draws at.
    EXPECT_EQ(gMoveBannerTimer, 1000);
    for (int n = 0; n < 40 && gDungeonPhase != DungeonPhase::EXPLORE; ++n)
        Frame(gDungeonEventTimer > 25 && n % 2 == 0 ? std::initializer_list<int>{Button::CONFIRM} : std::initializer_list<int>{});
    ASSERT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    for (int n = 0; n < 60; ++n)
        for (const FrameDrawCall& d : Frame().Of(SlotOf(49))) EXPECT_NE(d.frame, 4) << n;
}

TEST_F(Overlays, OnlyDungeonThreeHasLightningAndNeverInTheMenu)
{
    // (dungeon, phase, layers of colour 32 at the cycle's frame 40)
    const int cases[][3] = {{3, DungeonPhase::EXPLORE, 3},  {3, DungeonPhase::EVENT, 3}, {3, DungeonPhase::MANUAL, 3},
                            {3, DungeonPhase::MENU, 0},     {0, DungeonPhase::EXPLORE, 0},
                            {2, DungeonPhase::EXPLORE, 0}};
    for (const auto& c : cases) {
        Enter(c[0]);
        Frame();
        gDungeonPhase = c[1];
        // This is frame 40 of the cycle's third turn, where the lightning table expects 3 layers.
        gFrameCount = 360 * 2 + 40;
        int layers = 0;
        for (const FrameDrawCall& d : Frame().Of(56))
            if (d.frame == 32) ++layers;
        EXPECT_EQ(layers, c[2]) << "dungeon " << c[0] << " phase " << c[1];
        gDungeonPhase = DungeonPhase::EXPLORE;
    }
}
