// The boss sheets with overlay frames, body parts, companion frames and the last boss's second
// sheet: their chains walked to the end, the frames the actor drawing computes, boss picture 15's
// part chains (with the pieces its table does not give), and the two sheets of the last boss.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "sprites/boss_sheets.h"
#include "support/game_fixture.h"

namespace {

using BossOverlayLayouts = FrameTableTest;

// Each entry gives a picture, a name, the chain's start frame, every frame the walk visits in
// order, how it ends, and the frame it ends on. For Loops that is the frame it returns to, for
// Holds the frame it stays on. For example, picture 3's "over 7..10" visits 46..57 and loops back
// to 50. The "empty" starts walk on into the idle frames, as 29 then 0..4. Picture 15's last chain
// leaves at 129, one past its last frame 128.
const std::vector<BossChain> kBossChains = {
    {3, "idle", 0, FrameList({{0, 4}}), ChainEnd::Loops, 0},
    {3, "hit", 5, FrameList({{5, 6}}), ChainEnd::Loops, 5},
    {3, "entrance 3rd", 7, FrameList({{7, 10}}), ChainEnd::Holds, 10},
    {3, "ailing idle", 11, FrameList({{11, 11}}), ChainEnd::Holds, 11},
    {3, "entrance last", 12, FrameList({{12, 13}}), ChainEnd::Loops, 12},
    {3, "attack 1st", 14, FrameList({{14, 14}}), ChainEnd::Holds, 14},
    {3, "entrance 1st", 15, FrameList({{15, 19}}), ChainEnd::Holds, 19},
    {3, "entrance 1st again", 16, FrameList({{16, 19}}), ChainEnd::Holds, 19},
    {3, "empty", 29, FrameList({{29, 29}, {0, 4}}), ChainEnd::Loops, 0},
    {3, "over the idle", 30, FrameList({{30, 45}}), ChainEnd::Loops, 30},
    {3, "over 7..10", 46, FrameList({{46, 57}}), ChainEnd::Loops, 50},
    {3, "over the ailing idle", 58, FrameList({{58, 65}}), ChainEnd::Loops, 58},
    {3, "over 16..19 in special", 66, FrameList({{66, 70}}), ChainEnd::Holds, 70},
    {3, "over 16..19", 71, FrameList({{71, 82}}), ChainEnd::Loops, 75},
    {3, "empty", 83, FrameList({{83, 83}, {0, 4}}), ChainEnd::Loops, 0},
    {7, "idle", 0, FrameList({{0, 5}}), ChainEnd::Loops, 0},
    {7, "hit", 6, FrameList({{6, 6}}), ChainEnd::Holds, 6},
    {7, "special", 7, FrameList({{7, 10}}), ChainEnd::Loops, 7},
    {7, "entrance", 11, FrameList({{11, 37}}), ChainEnd::Loops, 36},
    {7, "special 4", 14, FrameList({{14, 37}}), ChainEnd::Loops, 36},
    {7, "attack", 38, FrameList({{38, 42}}), ChainEnd::Loops, 39},
    {7, "over the ailing idle", 43, FrameList({{43, 46}}), ChainEnd::Loops, 43},
    {7, "ailing idle", 47, FrameList({{47, 47}}), ChainEnd::Holds, 47},
    {7, "over 47, behind", 48, FrameList({{48, 48}}), ChainEnd::Holds, 48},
    {7, "over 47, in front", 49, FrameList({{49, 49}}), ChainEnd::Holds, 49},
    {7, "empty", 50, FrameList({{50, 50}, {0, 5}}), ChainEnd::Loops, 0},
    {7, "at parts 0..2", 60, FrameList({{60, 65}}), ChainEnd::Loops, 60},
    {7, "at parts 3..5", 66, FrameList({{66, 71}}), ChainEnd::Loops, 66},
    {11, "idle", 0, FrameList({{0, 1}}), ChainEnd::Loops, 0},
    {11, "attack", 2, FrameList({{2, 9}}), ChainEnd::Loops, 2},
    {11, "hit", 10, FrameList({{10, 11}}), ChainEnd::Loops, 10},
    {11, "special", 12, FrameList({{12, 13}}), ChainEnd::Loops, 12},
    {11, "special 2", 14, FrameList({{14, 17}}), ChainEnd::Loops, 14},
    {11, "ailing idle", 18, FrameList({{18, 19}}), ChainEnd::Loops, 18},
    {11, "idle below half HP", 20, FrameList({{20, 27}}), ChainEnd::Loops, 20},
    {11, "entrance 1st", 28, FrameList({{28, 31}}), ChainEnd::Holds, 31},
    {11, "entrance 2nd", 32, FrameList({{32, 41}}), ChainEnd::Holds, 41},
    {11, "entrance last", 42, FrameList({{42, 49}}), ChainEnd::Holds, 49},
    {11, "falling object", 50, FrameList({{50, 53}}), ChainEnd::Loops, 50},
    {15, "special middle", 0, FrameList({{0, 5}}), ChainEnd::Loops, 0},
    {15, "idle", 6, FrameList({{6, 6}}), ChainEnd::Holds, 6},
    {15, "idle gesture", 7, FrameList({{7, 8}}), ChainEnd::Loops, 7},
    {15, "unused 9", 9, FrameList({{9, 10}, {0, 5}}), ChainEnd::Loops, 0},
    {15, "special 2, 1st", 12, FrameList({{12, 16}}), ChainEnd::Loops, 15},
    {15, "hit", 17, FrameList({{17, 17}}), ChainEnd::Holds, 17},
    {15, "ailing idle", 18, FrameList({{18, 18}}), ChainEnd::Holds, 18},
    {15, "ailing gesture", 19, FrameList({{19, 20}}), ChainEnd::Loops, 19},
    {15, "entrance 1st", 21, FrameList({{21, 21}}), ChainEnd::Holds, 21},
    {15, "entrance 2nd", 22, FrameList({{22, 22}}), ChainEnd::Holds, 22},
    {15, "attack 1st", 23, FrameList({{23, 27}}), ChainEnd::Loops, 26},
    {15, "attack 2nd", 28, FrameList({{28, 29}, {6, 6}}), ChainEnd::Holds, 6},
    {15, "gesture with parts 4 and 5", 30, FrameList({{30, 30}}), ChainEnd::Holds, 30},
    {15, "part 5", 31, FrameList({{31, 31}}), ChainEnd::Holds, 31},
    {15, "part 4", 32, FrameList({{32, 32}}), ChainEnd::Holds, 32},
    {15, "special 2, other last", 33, FrameList({{33, 34}, {29, 29}, {6, 6}}), ChainEnd::Holds, 6},
    {15, "empty", 35, FrameList({{35, 39}}), ChainEnd::Holds, 39},
    {15, "part 0", 40, FrameList({{40, 51}}), ChainEnd::Holds, 51},
    {15, "part 1", 52, FrameList({{52, 65}}), ChainEnd::Holds, 65},
    {15, "part 2", 66, FrameList({{66, 77}}), ChainEnd::Holds, 77},
    {15, "empty", 78, FrameList({{78, 78}}), ChainEnd::Holds, 78},
    {15, "part 3", 79, FrameList({{79, 91}}), ChainEnd::Holds, 91},
    {15, "part 9", 92, FrameList({{92, 97}}), ChainEnd::Loops, 92},
    {15, "part 6, shot 1", 98, FrameList({{98, 102}}), ChainEnd::Loops, 98},
    {15, "part 7, shot 0", 103, FrameList({{103, 107}}), ChainEnd::Loops, 103},
    {15, "part 10", 108, FrameList({{108, 116}}), ChainEnd::Holds, 116},
    {15, "part 8", 117, FrameList({{117, 125}}), ChainEnd::Holds, 125},
    {15, "empty", 126, FrameList({{126, 128}}), ChainEnd::Leaves, 129},
    {21, "idle", 0, FrameList({{0, 9}}), ChainEnd::Loops, 0},
    {21, "attack", 10, FrameList({{10, 19}}), ChainEnd::Holds, 19},
    {21, "special, flee", 20, FrameList({{20, 23}}), ChainEnd::Loops, 20},
    {21, "hit", 24, FrameList({{24, 25}}), ChainEnd::Loops, 24},
    {21, "death", 27, FrameList({{27, 27}, {26, 26}}), ChainEnd::Loops, 27},
    {21, "ailing idle", 28, FrameList({{28, 31}}), ChainEnd::Loops, 28},
    {21, "the leap", 32, FrameList({{32, 33}}), ChainEnd::Loops, 32},
    {21, "after the leap", 34, FrameList({{34, 63}}), ChainEnd::Holds, 63},
    {22, "idle", 0, FrameList({{0, 9}}), ChainEnd::Loops, 0},
    {22, "attack", 10, FrameList({{10, 13}}), ChainEnd::Loops, 10},
    {22, "special 2", 14, FrameList({{14, 21}}), ChainEnd::Loops, 14},
    {22, "hit", 22, FrameList({{22, 23}}), ChainEnd::Loops, 22},
    {22, "defeated", 24, FrameList({{24, 25}}), ChainEnd::Loops, 24},
    {22, "ailing idle, death", 26, FrameList({{26, 33}}), ChainEnd::Loops, 26},
};

TEST_F(BossOverlayLayouts, ChainsRunToTheirEnds)
{
    // Each picture's table is cut from a fresh test sheet and walked no further than that
    // picture's last frame in kBossLast. The whole table is passed together with the picture
    // number.
    for (int picture : {3, 7, 11, 15, 21, 22}) ExpectChains(LoadBoss(picture), kBossLast[picture], picture, kBossChains);
}

TEST_F(BossOverlayLayouts, FramesTheActorDrawingComputesHaveRectangles)
{
    // One inclusive range of frames that the drawing code computes, with the formula carried only
    // in the failure message.
    struct Range {
        int picture;   // 23: the last boss's second sheet
        // Both ends are checked, since the loop below runs with <=.
        int from, to;
        const char* what;
    };
    const Range ranges[] = {
        {3, 30, 45, "extra frames over the idle frames 0..4 (f + 30, 32 + t/5, 39, 40 + t/5)"},
        {3, 46, 57, "extra frames over 7..10 (46.. before the loop, 50 + k mod 8)"},
        {3, 58, 65, "extra frames over the ailing idle (58 + k mod 8)"},
        {3, 66, 70, "frames drawn behind and over 16..19 in special (66 + (t - 31) / 4)"},
        {3, 71, 82, "extra frames over 16..19 (f + 55, then 75 + k mod 8)"},
        {7, 43, 46, "frames over the ailing idle 47 (43 + k mod 4)"},
        {7, 48, 49, "frames behind and over the ailing idle 47"},
        {7, 60, 65, "frames at the body parts 0..2 (max(60, 56 + k mod 10))"},
        {7, 66, 71, "frames at the body parts 3..5 (max(66, 62 + k mod 10))"},
        {15, 92, 97, "part 9 (92 + the body frame 0..5)"},
        {23, 70, 76, "pieces around the defeated last boss (min(76, 70 + t / 4))"},
    };
    for (const Range& r : ranges) {
        // No boss picture has the number 23, because kBossLast ends at index 22. Those rows
        // therefore load the second sheet of picture 22 into its own slot.
        const FrameRecord* records = r.picture == 23 ? LoadBossSheet2(22) : LoadBoss(r.picture);
        // A width above zero means the table gave the frame a rectangle, so the computed frame
        // draws something.
        for (int f = r.from; f <= r.to; ++f) EXPECT_GT(records[f].w, 0) << "boss " << r.picture << " frame " << f << ": " << r.what;
    }
}

TEST_F(BossOverlayLayouts, OverlaysArePacedByTheirDisplayTimes)
{
    // Picture 3's special overlay runs 66..69 and then holds 70, which shows for 99.
    const FrameRecord* boss3 = LoadBoss(3);
    // Expected frame for each tick: 66, 67, 68 and 69 for five ticks each, which makes 20 ticks.
    std::vector<int> special;
    for (int f = 66; f <= 69; ++f) special.insert(special.end(), 5, f);
    // 120 more ticks on 70 run past its 99-tick display time. This shows the hold survives the
    // time running out.
    special.insert(special.end(), 120, 70);
    EXPECT_EQ(ShownFrames(boss3, kBossLast[3], 66, static_cast<int>(special.size())), special);
    EXPECT_EQ(boss3[70].duration, 99);
    // The frame's next is itself, which is how the hold shows in the record.
    EXPECT_EQ(boss3[70].next, 70);

    // Picture 7's part overlays rest 40 on their first frame, then 5 on each of the others.
    const FrameRecord* boss7 = LoadBoss(7);
    // Both part overlays share one pattern, tried from 60 and from 66.
    for (int first : {60, 66}) {
        // The first frame rests 40 ticks, then first+1..first+5 take five ticks each (25 ticks). A
        // second 40-tick run on the first frame proves the chain loops back to it, for 105 ticks
        // in all.
        std::vector<int> shown(40, first);
        for (int f = first + 1; f <= first + 5; ++f) shown.insert(shown.end(), 5, f);
        shown.insert(shown.end(), 40, first);
        EXPECT_EQ(ShownFrames(boss7, kBossLast[7], first, static_cast<int>(shown.size())), shown) << first;
    }
}

TEST_F(BossOverlayLayouts, CellsReusedWholeAreTheSameRectangles)
{
    // Picture 3's idle returns to its first two cells; picture 7's entrance repeats four cells
    // five times; picture 11's attack swings back over its cells; picture 21 shows its idle cells
    // again after the leap.
    const FrameRecord* boss3 = LoadBoss(3);
    // Picture 3's idle 0..4 runs over the cells 0, 1, 2, 1, 0.
    EXPECT_EQ(RectOf(boss3[3]), RectOf(boss3[1]));
    EXPECT_EQ(RectOf(boss3[4]), RectOf(boss3[0]));

    const FrameRecord* boss7 = LoadBoss(7);
    // Every frame from 17 to 32 matches the frame four before it. The cells of 13..16 thus fill
    // 13..32, five rounds of four.
    for (int f = 17; f <= 32; ++f) EXPECT_EQ(RectOf(boss7[f]), RectOf(boss7[f - 4])) << f;
    // Frame 33 breaks the pattern, so the repeat ends at 32.
    EXPECT_NE(RectOf(boss7[33]), RectOf(boss7[13]));

    const FrameRecord* boss11 = LoadBoss(11);
    // Attack frames 2..9 in order use these cells: up to 6 and back down to 3. For example, frame
    // 7 matches frame 5.
    const int attackCells[] = {2, 3, 4, 5, 6, 5, 4, 3};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(RectOf(boss11[2 + i]), RectOf(boss11[attackCells[i]])) << 2 + i;
    // Picture 11's first entrance, 28..31, draws 28 and 29 twice.
    EXPECT_EQ(RectOf(boss11[28]), RectOf(boss11[30]));
    EXPECT_EQ(RectOf(boss11[29]), RectOf(boss11[31]));

    const FrameRecord* boss21 = LoadBoss(21);
    // Frames 53..62 match idle frames 0..9 one for one.
    for (int f = 53; f <= 62; ++f) EXPECT_EQ(RectOf(boss21[f]), RectOf(boss21[f - 53])) << f;
}

TEST_F(BossOverlayLayouts, PartChainsOfPicture15EndOnBlankFramesThatHold)
{
    const FrameRecord* boss15 = LoadBoss(15);
    // Each of the six part chains ends on a 2×2 rectangle at the sheet's origin. Its next points
    // to itself.
    for (int f : {51, 65, 77, 91, 116, 125}) {
        EXPECT_EQ(RectOf(boss15[f]), (FrameRect{0, 0, 2, 2})) << f;
        EXPECT_EQ(boss15[f].next, f) << f;
    }
    // A part reaches its blank frame after the chain's time and stays there.
    struct Part {
        // start is the chain's first frame, blank its end frame, and duration the ticks each frame
        // before it shows.
        int start, blank, duration;
    };
    for (const Part& p : {Part{40, 51, 5}, Part{52, 65, 5}, Part{66, 77, 5}, Part{79, 91, 4},
                          Part{108, 116, 4}, Part{117, 125, 5}}) {
        // Frames before the blank times the ticks per frame. For 40..51 that is 11 × 5 = 55. Tick
        // 54 still shows 50 and tick 55 shows 51. For 79..91 it is 12 × 4 = 48.
        const int ticks = (p.blank - p.start) * p.duration;
        // Thirty ticks beyond the blank's arrival check that it stays.
        const std::vector<int> shown = ShownFrames(boss15, kBossLast[15], p.start, ticks + 30);
        EXPECT_EQ(shown[ticks - 1], p.blank - 1) << p.start;
        EXPECT_EQ(shown[ticks], p.blank) << p.start;
        EXPECT_EQ(shown.back(), p.blank) << p.start;
    }
}

TEST_F(BossOverlayLayouts, PartPiecesOfPicture15AreThoseTheTableGives)
{
    struct Piece {
        int frame, x, y, w, h, offsetX, offsetY;
    };
    // Rectangle and drawing offset of each piece the table gives, checked field by field.
    const Piece known[] = {
        {40, 320, 482, 12, 12, 0, 60},   {41, 338, 480, 20, 14, 9, 55},   {44, 430, 480, 78, 78, 28, 0},
        {45, 320, 544, 62, 128, 28, -20}, {50, 512, 546, 30, 14, -30, -73}, {52, 614, 482, 30, 14, 0, 60},
        {56, 692, 480, 46, 82, -40, -20}, {64, 962, 480, 16, 36, -30, -84}, {66, 350, 686, 30, 14, 0, 60},
        {68, 430, 684, 76, 80, 36, 22},  {76, 808, 684, 14, 14, 20, -140}, {79, 574, 598, 30, 16, 0, 60},
        {84, 778, 566, 30, 60, 72, -14}, {90, 914, 566, 16, 32, 44, -86},
    };
    const FrameRecord* boss15 = LoadBoss(15);
    for (const Piece& p : known) {
        const FrameRecord& r = boss15[p.frame];
        EXPECT_EQ(RectOf(r), (FrameRect{p.x, p.y, p.w, p.h})) << p.frame;
        EXPECT_EQ(r.offsetX, p.offsetX) << p.frame;
        EXPECT_EQ(r.offsetY, p.offsetY) << p.frame;
    }

    // The table gives no rectangle for the other pieces: they keep their time in the chain and
    // show nothing.
    const std::vector<int> missing = FrameList({{42, 43}, {46, 49}, {53, 55}, {57, 63}, {67, 67},
                                                {69, 75}, {80, 83}, {85, 89}});
    // 2 + 4 + 3 + 7 + 1 + 7 + 4 + 5 pieces. The assertion stops the test if the list itself is
    // wrong.
    ASSERT_EQ(missing.size(), 33u);
    for (int f : missing) {
        const FrameRecord& r = boss15[f];
        EXPECT_EQ(r.w, 0) << f;
        // Pieces from 79 on take four ticks and the earlier ones five, the same durations the part
        // chains above walk with.
        EXPECT_EQ(r.duration, f >= 79 ? 4 : 5) << f;
        // These frames record -1 as next, unlike the blank ends, which point to themselves.
        EXPECT_EQ(r.next, -1) << f;
    }

    // Every piece of the four chains lies in the band y = 480..764 within its chain's limits.
    struct Chain {
        // Inclusive frame range of one part chain and the largest width and height any of its
        // pieces may have.
        int from, to, maxW, maxH;
    };
    // The limits come from the largest known pieces. Chain 40..50 allows 80 × 128 because piece 44
    // is 78 wide and piece 45 is 128 high.
    for (const Chain& c : {Chain{40, 50, 80, 128}, Chain{52, 64, 46, 82}, Chain{66, 76, 76, 80},
                           Chain{79, 90, 62, 60}}) {
        for (int f = c.from; f <= c.to; ++f) {
            const FrameRecord& r = boss15[f];
            // Pieces without a rectangle have no position to check.
            if (r.w == 0) continue;
            // The bottom edge may reach 764 but not pass it. Piece 45 ends at 544 + 128 = 672.
            EXPECT_TRUE(r.y >= 480 && r.y + r.h <= 764) << f;
            EXPECT_TRUE(r.w <= c.maxW && r.h <= c.maxH) << f;
        }
    }
}

TEST_F(BossOverlayLayouts, TheLastBossDrawsFromTwoSheets)
{
    const FrameRecord* first = LoadBoss(22);
    // The first sheet's 34 records are copied before the second sheet loads. Later checks can then
    // show that loading the second sheet left the boss slot's table as it was.
    const std::vector<FrameRecord> firstCopy(first, first + 34);
    ASSERT_GT(gFrameStaging.w[0], 0);   // the first sheet's frames are still staged
    const FrameRecord* second = LoadBossSheet2(22);

    // The second sheet's frames 0..33 are empty; the first sheet keeps its table.
    for (int f = 0; f <= 33; ++f) {
        // Frames 0..33 of the second sheet must equal a default record in every value, not only in
        // width.
        EXPECT_EQ(ValuesOf(second[f]), FrameValues{}) << f;
        EXPECT_EQ(RectOf(gFrameRecords[kBossSlot][f]), RectOf(firstCopy[f])) << f;
    }

    // The script draws frames below 34 from the first sheet and the others from the second: the
    // entrance runs 34..69 and goes on into the first sheet's idle loop.
    std::vector<FrameRecord> combined(gFrameRecords[kBossSlot], gFrameRecords[kBossSlot] + 34);
    combined.insert(combined.end(), second + 34, second + kBossSheet2Last + 1);
    // The walk starts at the entrance frame 34 and is bounded by the second sheet's last frame.
    const ChainWalk entrance = WalkChain(combined.data(), kBossSheet2Last, 34);
    // The entrance crosses from the second sheet into the first sheet's idle 0..9 and loops back
    // to 0.
    EXPECT_EQ(entrance.frames, FrameList({{34, 69}, {0, 9}}));
    EXPECT_EQ(entrance.loopsTo, 0);

    // The pieces lie wholly above 33, so the second sheet alone is enough to walk them.
    const ChainWalk pieces = WalkChain(second, kBossSheet2Last, 70);
    EXPECT_EQ(pieces.frames, FrameList({{70, 76}}));
    EXPECT_EQ(pieces.heldAt, 76);
}

class LastBossPictures : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Every test here needs a booted game, and a failing boot stops it before any picture
        // loads.
        ASSERT_EQ(Boot(), 0);
    }

    // The image size is written through w and h; the call counts as succeeding only when it
    // returns 0.
    static bool Size(int handle, int* w, int* h) { return GfxGetImageSize(handle, w, h) == 0; }
};

TEST_F(LastBossPictures, TheSecondFormLoadsBothSheetsOverTheFirstForm)
{
    // Solid pictures of known sizes are enough here, since the test checks only frame sizes and
    // handles.
    WritePicture("img/Boss21.tga", 512, 768, std::vector<uint32_t>(512 * 768, 0xFF204060));
    WritePicture("img/Boss22.tga", 1024, 1024, std::vector<uint32_t>(1024 * 1024, 0xFF604020));
    WritePicture("img/Boss22_2.tga", 1024, 1024, std::vector<uint32_t>(1024 * 1024, 0xFF206040));
    int w = 0;
    int h = 0;

    LoadImage(72, 21, 0);
    // Frame 40 belongs to the first form's after-leap chain 34..63. Its handle is kept so the test
    // can see whether it is released.
    const int firstFormLeap = gFrameHandles[kBossSlot][40];
    ASSERT_TRUE(Size(firstFormLeap, &w, &h));
    EXPECT_TRUE(w == 128 && h == 96);

    // When the first form falls: the boss picture again, then its second sheet.
    LoadImage(72, 22, 0);
    // Per the comment above, the boss picture loads again and then its second sheet.
    LoadImage(106, 22, 0);
    // A size query on the old handle fails once the first form's frames are gone.
    EXPECT_FALSE(Size(firstFormLeap, &w, &h)) << "the first form's frames are released";
    for (int f = 0; f <= 33; ++f) {
        ASSERT_TRUE(Size(gFrameHandles[kBossSlot][f], &w, &h)) << f;
        // All frames 0..33 of the second form come out at 192 × 128, while the second sheet's slot
        // leaves them empty.
        EXPECT_TRUE(w == 192 && h == 128) << f;
        EXPECT_EQ(gFrameRecords[kBossSheet2Slot][f].w, 0) << f;
    }
    // The range 34..63, used by the first form's after-leap chain, has no rectangles after picture
    // 22 loads, because picture 22's table ends at 33.
    for (int f = 34; f <= 63; ++f) EXPECT_EQ(gFrameRecords[kBossSlot][f].w, 0) << f;
    // Each second-sheet frame from 34 on has an image of exactly its record's width and height.
    for (int f = 34; f <= kBossSheet2Last; ++f) {
        ASSERT_TRUE(Size(gFrameHandles[kBossSheet2Slot][f], &w, &h)) << f;
        EXPECT_EQ(w, static_cast<int>(gFrameRecords[kBossSheet2Slot][f].w)) << f;
        EXPECT_EQ(h, static_cast<int>(gFrameRecords[kBossSheet2Slot][f].h)) << f;
    }
    // The last piece, 76, is the 2×2 blank that ends the pieces chain.
    EXPECT_TRUE(Size(gFrameHandles[kBossSheet2Slot][76], &w, &h) && w == 2 && h == 2);
}

}  // namespace
