// The battle screen read from its recorded draws: the layers in order, the members' HP displays by
// option, the acting marker's corners, the name banner's timing and the closing fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

class BattleScreen : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        GiveEveryFrameAFakeHandle();
        StartQuietBattle();
        gBattlePhase = BattlePhase::TURN;
    }

    template <class Fn> std::vector<FrameDrawCall> Calls(Fn fn)
    {
        StartRecording();
        fn();
        return FrameDraws(StopRecording());
    }

    // The draws of image id `id` (frames first..last), as lines.
    template <class Fn> std::vector<std::string> DrawsOf(int id, int first, int last, Fn fn)
    {
        std::vector<std::string> out;
        for (const FrameDrawCall& d : Calls(fn))
            if (d.slot == SlotOf(id) && d.frame >= first && d.frame <= last) out.push_back(Describe(d));
        return out;
    }
};

}  // namespace

TEST_F(BattleScreen, LayersInOrder)
{
    gShakeX = 3;
    gShakeY = -2;
    const std::vector<FrameDrawCall> calls = Calls(DrawBattle);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(Describe(calls.front()), Line("%d:0 at 3,-2", SlotOf(2)));
    // The members' HP numbers come after every actor.
    const auto firstHp = std::find_if(calls.begin(), calls.end(), [](const FrameDrawCall& d) {
        return d.slot == SlotOf(53) && d.frame >= 520 && d.frame < 530;
    });
    ASSERT_NE(firstHp, calls.end());
    const int memberSheet = gActors[0].sheet != 0 ? gActors[0].sheet : gActors[0].type;
    const auto lastActor = std::find_if(calls.rbegin(), calls.rend(), [&](const FrameDrawCall& d) {
        return d.slot == memberSheet;
    });
    ASSERT_NE(lastActor, calls.rend());
    EXPECT_LT(lastActor.base() - calls.begin(), firstHp - calls.begin() + 1);
}

TEST_F(BattleScreen, HpDisplayByOption)
{
    const int ch = PartyMember(0);
    const int max = GetMaxHp(ch);
    Actor& m = gActors[0];
    m.centerX = 100;
    m.centerY = 50;
    struct Case {
        int option;
        int hp;
        std::vector<std::string> gauge;   // the draws of the gauge sheets
        bool maximum;
    };
    const int under = SlotOf(23), gauge = SlotOf(35);
    const std::string frameOnly = Line("%d:6 over 93,74-145,80", gauge);
    const Case cases[] = {
        {0, max, {}, false},
        {1, max, {}, true},
        {2, max, {Line("%d:10 over 94,74-144,80", gauge), frameOnly}, false},
        {3, max / 2, {Line("%d:4 over 94,74-%d,80", under, 94 + int(float(max / 2) / max * 50) + 1),
                      Line("%d:10 over 94,74-%d,80", gauge, 94 + int(float(max / 2) / max * 50)), frameOnly}, true},
        {2, 0, {frameOnly}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        CurrentSaveSlot().options[20] = c.option;
        FillHp();
        AddHp(ch, c.hp - max, 0);
        const auto draws = Calls([&] { DrawMemberHp(ch, 0); });
        std::vector<std::string> gauges;
        bool separator = false;
        int digits = 0;
        for (const FrameDrawCall& d : draws) {
            if (d.slot == under || d.slot == gauge) gauges.push_back(Describe(d));
            if (d.slot == SlotOf(53) && d.frame == 443) separator = Describe(d) == Line("%d:443 at 143,58", SlotOf(53));
            if (d.slot == SlotOf(53) && d.frame >= 520 && d.frame < 530) ++digits;
        }
        EXPECT_EQ(gauges, c.gauge);
        EXPECT_EQ(separator, c.maximum);
        EXPECT_EQ(digits, CountDigits(c.hp) + (c.maximum ? CountDigits(max) : 0));
    }
    // Hidden on the right half, and while the HP is covered.
    CurrentSaveSlot().options[20] = 3;
    const auto hpDraws = [this] { return DrawsOf(53, 520, 529, DrawBattle).size() + DrawsOf(35, 6, 6, DrawBattle).size(); };
    EXPECT_GT(hpDraws(), 0u);
    for (int p = 0; p < 3; ++p) gActors[p].centerX = 200;
    EXPECT_EQ(hpDraws(), 0u);
    for (int p = 0; p < 3; ++p) gActors[p].centerX = 199;
    gHpHidden = 1;
    EXPECT_EQ(hpDraws(), 0u);
}

TEST_F(BattleScreen, ActingMarkerClosesInAndBlinks)
{
    gActingCombatant = 0;
    Actor& m = gActors[0];
    m.centerX = 100;
    m.centerY = 50;
    const int sheet = SlotOf(31);
    for (const int t : {0, 2, 10, 44, 45, 59, 62}) {
        SCOPED_TRACE(t);
        gBattlePhaseTimer = t;
        const auto corners = DrawsOf(31, 542, 542, DrawBattle);
        const int tt = t % 60;
        if (tt >= 45) {
            EXPECT_TRUE(corners.empty());
            continue;
        }
        const int d = std::min(5 * tt, 20);
        EXPECT_EQ(corners, (std::vector<std::string>{
                               Line("%d:542 centred %d,%d scale 1 mirror 0", sheet, 98 + d, 46 - d),
                               Line("%d:542 centred %d,%d scale 1 mirror 1", sheet, 98 - d, 46 - d),
                               Line("%d:542 centred %d,%d scale 1 mirror 0", sheet, 98 + d, 46 + d),
                               Line("%d:542 centred %d,%d scale 1 mirror 1", sheet, 98 - d, 46 + d)}));
    }
    gVictoryState = 1;
    gBattlePhaseTimer = 10;
    EXPECT_TRUE(DrawsOf(31, 542, 542, DrawBattle).empty());
}

TEST_F(BattleScreen, NameBannerShowsTheNameFromItsTenthFrame)
{
    gEnemySkillName = 7;
    gNameBannerState = 1;
    gNameBannerTimer = 0;
    std::vector<int> shown;
    for (int frame = 1; frame <= 140 && gNameBannerState != 0; ++frame)
        if (!DrawsOf(39, 7, 7, DrawBattle).empty()) shown.push_back(gNameBannerTimer);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 10);
    EXPECT_EQ(shown.size(), 91u);   // 10..99, and the 100th that turns it to closing
    EXPECT_EQ(gNameBannerState, 0);
}

TEST_F(BattleScreen, ClosingFadeLayers)
{
    gDefeatState = 2;
    for (const int timer : {0, 4, 13, 31}) {
        gCursorTimer = timer;
        EXPECT_EQ(DrawsOf(56, 17, 17, DrawBattle).size(), size_t(std::min(timer / 4, 8))) << timer;
    }
    gCursorTimer = 32;
    EXPECT_EQ(DrawsOf(56, 1, 1, DrawBattle), std::vector<std::string>{Line("%d:1 over 0,0-400,240", SlotOf(56))});
    EXPECT_TRUE(DrawsOf(56, 17, 17, DrawBattle).empty());
}
