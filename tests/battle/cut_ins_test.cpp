// The revenge cut-in (its hand-over to the special move, the battle held still behind it, the
// layers of each character by their recorded draws) and the battle-start cut-in's geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

class CutIns : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        GiveEveryFrameAFakeHandle();
    }

    template <class Fn> std::vector<std::string> Draws(Fn fn)
    {
        StartRecording();
        fn();
        return Describe(StopRecording());
    }

    // One frame of the revenge cut-in as the battle runs it: the screen draws it, the upkeep
    // steps it. Answers the draws.
    std::vector<std::string> CutInFrame(int ch)
    {
        constexpr void (*draw[5])() = {DrawRevengeCutIn0, DrawRevengeCutIn1, DrawRevengeCutIn2,
                                       DrawRevengeCutIn3, DrawRevengeCutIn4};
        std::vector<std::string> out = Draws(draw[ch]);
        StepRevengeCutIn();
        return out;
    }

    // A cut-in of the character at party position 0 from its start; the draws of every frame.
    // The picture files its start asked for are kept in `loaded`.
    std::vector<std::vector<std::string>> WholeCutIn(int ch)
    {
        MakeBattleSlot({ch, -1});
        gActingCombatant = 0;
        StartRecording();
        StartRevengeCutIn();
        loaded.clear();
        for (const KitCall& c : StopRecording())
            if (c.op == "GfxLoadImage") loaded.push_back(c.text);
        GiveEveryFrameAFakeHandle();   // the pictures it loaded are not in the test's folder
        std::vector<std::vector<std::string>> frames;
        while (gRevengeCutInState != 0 && frames.size() < 200) frames.push_back(CutInFrame(ch));
        return frames;
    }

    std::vector<std::string> loaded;
};

std::string Centred(int id, int x, int y, const char* scale)
{
    char text[120];
    snprintf(text, sizeof text, "%d:0 centred %d,%d scale %s mirror 0", SlotOf(id), x, y, scale);
    return text;
}

}  // namespace

TEST_F(CutIns, HandsTheSpecialOverOnTheHundredAndThirdFrame)
{
    MakeBattleSlot({0, 1, 2});
    StartQuietBattle();
    gBattlePhase = BattlePhase::SKILL_RUNNING;
    gActingCombatant = 1;
    gEffectRunning = 1;
    gCombatants[0].pendingHp = 30;   // damage still rolling in stands still behind the cut-in
    StartSounds();
    StartRevengeCutIn();
    EXPECT_EQ(TakeSounds(), std::vector<int>{54});
    EXPECT_EQ(gRevengeCutInChar, 1);
    EXPECT_EQ(gRevengeCutInState, 1);

    for (int frame = 1; frame <= 102; ++frame) {
        RunBattleFrame();
        ASSERT_NE(gActors[1].action, PartyAction::SPECIAL) << "frame " << frame;
    }
    EXPECT_EQ(gRevengeCutInState, 2);
    EXPECT_EQ(gRevengeCutInTimer, 30);
    EXPECT_EQ(gCombatants[0].pendingHp, 30);
    RunBattleFrame();
    EXPECT_EQ(gRevengeCutInState, 0);
    EXPECT_EQ(gActors[1].action, PartyAction::SPECIAL);
    EXPECT_EQ(gActors[1].actionTime, -1);
    EXPECT_EQ(gCombatants[0].pendingHp, 30);   // the frame's upkeep ran before the hand-over
    RunBattleFrame();
    EXPECT_LT(gCombatants[0].pendingHp, 30);
}

TEST_F(CutIns, SecondPictureOnlyForCharactersZeroThreeAndFour)
{
    for (int ch = 0; ch < 5; ++ch) {
        std::vector<std::vector<std::string>> frames = WholeCutIn(ch);
        ASSERT_EQ(frames.size(), 103u) << "character " << ch;
        const bool second = ch == 0 || ch == 3 || ch == 4;
        EXPECT_EQ(frames[10].size(), second ? 3u : 2u) << "character " << ch;
    }
}

TEST_F(CutIns, CharacterOneDriftsInAndSlidesOut)
{
    std::vector<std::vector<std::string>> f = WholeCutIn(1);
    // The first frame takes a fast step from the records left at start-up (all 0).
    EXPECT_EQ(f[0], (std::vector<std::string>{Centred(73, 60, 0, "0"), Centred(75, -60, 0, "0")}));
    // The opening layout, then three fast steps of 60.
    EXPECT_EQ(f[1], (std::vector<std::string>{Centred(73, -20, 150, "1"), Centred(75, 380, 200, "1")}));
    EXPECT_EQ(f[4], (std::vector<std::string>{Centred(73, 160, 150, "1"), Centred(75, 200, 200, "1")}));
    // 68 slow steps of a quarter pixel (timer 5..72), then the first exit step.
    EXPECT_EQ(f[72], (std::vector<std::string>{Centred(73, 177, 150, "1"), Centred(75, 183, 200, "1")}));
    EXPECT_EQ(f[73], (std::vector<std::string>{Centred(73, 237, 150, "1"), Centred(75, 123, 200, "1")}));
}

TEST_F(CutIns, CharacterThreeBouncesOnTheSine)
{
    std::vector<std::vector<std::string>> f = WholeCutIn(3);
    // Timer 5: the picture at 130 - |20 sin 0|, its second picture at 110 + 4 sin 0; x stays at
    // 0 + 3 x 65 = 195 and 200.
    EXPECT_EQ(f[5], (std::vector<std::string>{Centred(73, 195, 130, "1"), Centred(74, 200, 110, "1"),
                                              Centred(75, 229, 200, "1")}));
    // Timer 21: sin(64) = 1 and sin(128) = 0.
    EXPECT_EQ(f[21][0], Centred(73, 195, 110, "1"));
    EXPECT_EQ(f[21][1], Centred(74, 200, 110, "1"));
}

TEST_F(CutIns, CharacterFourThrowsItsSecondPictureAtTheScaleLeftBefore)
{
    // From start-up its second picture grows from 0 by a tenth a frame.
    std::vector<std::vector<std::string>> fresh = WholeCutIn(4);
    // Thrown from A.y + 32 = 192 at speed -6, slowed by 0.2 a frame.
    EXPECT_EQ(fresh[5][1], Centred(74, 200, 186, "0.1"));
    EXPECT_EQ(fresh[6][1], Centred(74, 200, 180, "0.2"));
    // Its text zooms in by 0.3 a fast step (three after the opening) and then grows slowly.
    EXPECT_EQ(fresh[4][2], Centred(75, 200, 200, "0.9"));
    EXPECT_EQ(fresh[5][2], Centred(75, 200, 200, "1"));

    // After character 0's cut-in the second picture is at full size from the first slow step.
    WholeCutIn(0);
    std::vector<std::vector<std::string>> after = WholeCutIn(4);
    EXPECT_EQ(after[5][1], Centred(74, 200, 186, "1"));
    // Its exit shrinks the second picture back to nothing and the text to 0.
    EXPECT_LE(gRevengeCutInLayers[1].scale, 0.0f);
    EXPECT_EQ(gRevengeCutInLayers[2].scale, 0.0f);
}

// Each character's cut-in from start-up (every layer field 0): the picture files it loads, and
// its layers on the opening frame (timer 1), the first and the last slow step (timers 5 and 72)
// and the first exit step, drawn in order: the picture, the second picture (characters 0, 3 and
// 4 only), the text.
TEST_F(CutIns, EachCharacterOpensHoldsAndLeaves)
{
    struct Layer {
        int x, y;
        const char* scale;
    };
    struct Case {
        int ch;
        std::vector<std::string> files;
        std::vector<Layer> opening, firstSlow, lastSlow, exit;
    };
    const Case cases[] = {
        // The second picture grows a tenth a slow step and follows 32 below the first.
        {0, {"img/RevengeCutIn00_00.tga", "img/RevengeCutIn00_01.tga", "img/00/RevengeCutInText00.tga"},
         {{0, 140, "1"}, {0, 0, "0"}, {400, 200, "1"}},
         {{180, 140, "1"}, {180, 172, "0.1"}, {219, 200, "1"}},   // 180.25 and 219.75
         {{197, 140, "1"}, {197, 172, "1"}, {203, 200, "1"}},     // 68 quarter pixels
         {{257, 140, "1"}, {257, 172, "1"}, {143, 200, "1"}}},
        {1, {"img/RevengeCutIn01_00.tga", "img/00/RevengeCutInText01.tga"},
         {{-20, 150, "1"}, {380, 200, "1"}},
         {{160, 150, "1"}, {199, 200, "1"}},
         {{177, 150, "1"}, {183, 200, "1"}},
         {{237, 150, "1"}, {123, 200, "1"}}},
        // Rises from the lower right: 199.875, 149.75; then 191.5, 133; the exit as a fast step.
        {2, {"img/RevengeCutIn02_00.tga", "img/00/RevengeCutInText02.tga"},
         {{290, 330, "1"}, {380, 200, "1"}},
         {{199, 149, "1"}, {199, 200, "1"}},
         {{191, 133, "1"}, {183, 200, "1"}},
         {{161, 73, "1"}, {123, 200, "1"}}},
        // Timer 72: 130 - |20 sin 12| = 124.19 and 110 + 4 sin 24 = 112.22 (in 256ths of a turn).
        {3, {"img/RevengeCutIn03_00.tga", "img/RevengeCutIn03_01.tga", "img/00/RevengeCutInText03.tga"},
         {{0, 320, "1"}, {200, -100, "1"}, {410, 200, "1"}},
         {{195, 130, "1"}, {200, 110, "1"}, {229, 200, "1"}},
         {{195, 124, "1"}, {200, 112, "1"}, {213, 200, "1"}},
         {{255, 94, "1"}, {200, 172, "1"}, {153, 200, "1"}}},
        // The second picture is not placed on the opening: it keeps the fast step of timer 0
        // (0, -60 + 32). Thrown from 192: 192 + the sum of 0.2 d - 6 for d 0..67 = 239.6.
        {4, {"img/RevengeCutIn04_00.tga", "img/RevengeCutIn04_01.tga", "img/00/RevengeCutInText04.tga"},
         {{200, 340, "1"}, {0, -28, "0"}, {200, 200, "0"}},
         {{200, 159, "1"}, {200, 186, "0.1"}, {200, 200, "1"}},
         {{200, 143, "1"}, {200, 239, "1"}, {200, 200, "1.067"}},
         {{200, 83, "1"}, {200, 239, "0.9"}, {200, 200, "0.967"}}},
    };
    const auto lines = [](const std::vector<Layer>& layers) {
        const int three[3] = {73, 74, 75}, two[2] = {73, 75};
        std::vector<std::string> out;
        for (size_t i = 0; i < layers.size(); ++i)
            out.push_back(Centred(layers.size() == 3 ? three[i] : two[i], layers[i].x, layers[i].y, layers[i].scale));
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.ch));
        for (CutInLayer& l : gRevengeCutInLayers) l = CutInLayer{};   // as at start-up
        std::vector<std::vector<std::string>> f = WholeCutIn(c.ch);
        ASSERT_EQ(f.size(), 103u);
        EXPECT_EQ(loaded, c.files);
        EXPECT_EQ(f[1], lines(c.opening));
        EXPECT_EQ(f[5], lines(c.firstSlow));
        EXPECT_EQ(f[72], lines(c.lastSlow));
        EXPECT_EQ(f[73], lines(c.exit));
    }
}

TEST_F(CutIns, OpeningPoseOfTheActingMember)
{
    const int poses[5] = {29, 42, -1, 49, -1};
    for (int ch = 0; ch < 5; ++ch) {
        MakeBattleSlot({ch, -1});
        gActingCombatant = 0;
        gActors[0].frame = 7;
        StartRevengeCutIn();
        CutInFrame(ch);
        CutInFrame(ch);   // the opening frame
        EXPECT_EQ(gActors[0].frame, poses[ch] >= 0 ? poses[ch] : 7) << "character " << ch;
        while (gRevengeCutInState != 0) CutInFrame(ch);
    }
}

TEST_F(CutIns, BattleStartGeometry)
{
    gDungeonNo = 2;
    const int band = SlotOf(78), party = SlotOf(79), opponent = SlotOf(80), line = SlotOf(43);
    auto at = [&](int t) {
        gTransitionTimer = t;
        return Draws(DrawBattleStartCutIn);
    };
    auto over = [](int slot, int frame, int x1, int y1, int x2, int y2) {
        char text[120];
        snprintf(text, sizeof text, "%d:%d over %d,%d-%d,%d", slot, frame, x1, y1, x2, y2);
        return std::string(text);
    };
    auto plain = [](int slot, int x, int y) {
        char text[120];
        snprintf(text, sizeof text, "%d:0 at %d,%d", slot, x, y);
        return std::string(text);
    };
    // The band opening and the line, before anything else comes in.
    EXPECT_EQ(at(3), (std::vector<std::string>{over(band, 2, 140, 0, 260, 240), over(line, 1, 140, 192, 260, 196)}));
    // The caption from ten times its size at t = 10, 1 from t = 19.
    EXPECT_EQ(at(10).back(), Centred(44, 200, 194, "10"));
    EXPECT_EQ(at(19).back(), Centred(44, 200, 194, "1"));
    // Pictures sliding in, then settled while the plates arrive.
    EXPECT_EQ(at(22), (std::vector<std::string>{over(band, 2, 0, 0, 400, 240), plain(party, -120, 0),
                                                plain(opponent, 264, 0), over(line, 1, 0, 192, 400, 196),
                                                Centred(44, 200, 194, "1")}));
    EXPECT_EQ(at(27), (std::vector<std::string>{over(band, 2, 0, 0, 400, 240), plain(party, 0, 0),
                                                plain(opponent, 144, 0), over(line, 1, 0, 192, 400, 196),
                                                Centred(44, 200, 194, "1"), Centred(45, -30, 168, "1"),
                                                Centred(46, 430, 220, "1")}));
    // Plates drifting a pixel every 5 frames.
    EXPECT_EQ(at(137)[5], Centred(45, 111, 168, "1"));
    EXPECT_EQ(at(137)[6], Centred(46, 289, 220, "1"));
    // t = 250: the band whole in two pieces, pictures at 0 and 144, no line, the caption at 0.
    EXPECT_EQ(at(250), (std::vector<std::string>{over(band, 2, 0, 0, 200, 240), over(band, 2, 200, 0, 400, 240),
                                                 plain(party, 0, 0), plain(opponent, 144, 0),
                                                 over(line, 1, 200, 192, 200, 196), Centred(44, 200, 194, "0"),
                                                 Centred(45, 930, 168, "1"), Centred(46, -530, 220, "1")}));
    // t = 256: 16-pixel edges of the pictures remain.
    std::vector<std::string> edges = at(256);
    EXPECT_EQ(edges[2], plain(party, -240, 0));
    EXPECT_EQ(edges[3], plain(opponent, 384, 0));
    EXPECT_EQ(at(257)[2], plain(party, -280, 0));
}
