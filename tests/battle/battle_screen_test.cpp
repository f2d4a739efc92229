// The battle screen read from its recorded draws: the order of its layers in every kind of frame,
// and where each piece lands: the members' HP displays by option, the pop-up numbers, the member
// marks and status icons, the block marks, the acting marker, the member target cursor, the
// asleep notice, the encounter, defeat and escape banners, the name banner's timing, the closing
// fade and the guardian flash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_draws.h"
#include "enemies/enemies.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

using namespace EffectKind;

class BattleScreen : public BattleDrawFixture {
protected:
    void SetUp() override
    {
        BattleDrawFixture::SetUp();
        gBattlePhase = BattlePhase::TURN;
    }

    static void Place(int slot, float x, float y)
    {
        gActors[slot].centerX = x;
        gActors[slot].centerY = y;
    }
    // An effect actor as its spawn leaves it: it shows no frame of its own until its script runs.
    static Actor& Effect(int kind, float x, float y, int param = 0)
    {
        const int slot = SpawnEffectActor(x, y, kind, 0, param, -1);
        EXPECT_GE(slot, 10);
        return gActors[slot];
    }
};

// A centred draw with its turn in 1/256 of a circle (the mirrored ones count back from 256).
std::string WithAngle(const FrameDrawCall& d)
{
    const int angle = int(std::lround(d.args[3] * 128.0 / M_PI)) % 256;
    return Describe(d) + " angle " + std::to_string(angle);
}

// The layer of the screen a draw belongs to, told by the picture and the frame it shows (the
// command menu and the item list share pictures, and only one of them shows in a phase).
std::string LayerOf(const FrameDrawCall& d, int phase)
{
    const auto is = [&d](int id, int first = 0, int last = kFramesPerSlot - 1) {
        return d.slot == SlotOf(id) && d.frame >= first && d.frame <= last;
    };
    for (int s = 0; s < 8; ++s) {
        const Actor& a = gActors[s];
        if (a.active > 0 && d.slot == (a.sheet != 0 ? a.sheet : a.type)) return "actors";
    }
    if (is(2, 0, 0)) return "background";
    if (is(31, 798, 798)) return "block marks";
    if (is(31, 780, 780)) return "status icons";
    if (is(54, 24, 25) || is(54, 28, 28)) return "member marks";
    if (is(31, 542, 542)) return "acting marker";
    if (is(53, 520, 529) || is(53, 443, 443) || is(23) || is(35)) return "HP";
    if (is(53, 500, 509)) return "damage numbers";
    if (is(53, 510, 519)) return "heal numbers";
    if (phase == BattlePhase::TURN
        && (is(28) || is(38) || is(57) || is(102) || is(37, 4, 10) || is(53, 400, 409) || is(54, 22, 22) || is(56, 0, 3)))
        return "command menu";
    if (phase == BattlePhase::ITEM_LIST
        && (is(12) || is(15) || is(28) || is(33) || is(50) || is(57) || is(53, 400, 419) || is(54, 22, 22) || is(56)))
        return "item list";
    if (is(14) || is(56, 18, 19)) return "turn order";   // the icons, then the targets' highlights
    if (is(37, 24, 24)) return "asleep notice";
    if (is(54, 18, 18)) return "target cursor";
    if (is(5)) return "window";
    if (is(39)) return "skill name";
    if (phase == BattlePhase::ITEM_RUNNING && is(50)) return "item name";
    if (is(6, 173, 182)) return "item message";
    if (is(73) || is(74) || is(75)) return "revenge cut-in";
    if (is(69)) return "title band";
    if (is(68)) return "letters";
    if (is(37, 20, 21)) return "results";   // its band and title
    if (is(37, 22, 22)) return "defeat banner";
    if (is(37, 23, 23)) return "escape banner";
    if (is(56, 17, 17) || is(56, 1, 1)) return "closing fade";
    if (is(56, 16, 16)) return "guardian flash";
    return Line("%d:%d", d.slot, d.frame);
}

}  // namespace

// Every layer in the screen's order, in each kind of frame: each scene starts from a busy frame in
// which every piece that can show does (a blocked hit, a darkened member, a raised attack, a
// damage and a heal number, an asleep acting member, an enemy's skill name, the random item's
// message, a revenge cut-in sliding in), then sets its phase and outcome.
TEST_F(BattleScreen, LayersInOrderInEveryKindOfFrame)
{
    const auto busyFrame = [this] {
        StartQuietBattle();
        gBattlePhase = BattlePhase::TURN;
        gFrameCount = 0;
        gBattlePhaseTimer = 10;
        gActingCombatant = 0;
        gCommandMenuShown = 1;
        CurrentSaveSlot().options[20] = 3;
        Place(0, 60, 80);
        Place(1, 60, 130);
        Place(2, 60, 180);
        gCombatants[0].down[StatDown::DOWN_SLEEP] = 5;
        gCombatants[1].down[StatDown::DOWN_DARKNESS] = 5;
        gCombatants[2].up[StatUp::UP_ATTACK] = 5;
        Effect(EFFECT_BLOCK_MARK, 60, 80).lifeTime = 20;
        Effect(EFFECT_DAMAGE_NUMBER, 300, 100, 12);
        Effect(EFFECT_HEAL_NUMBER, 60, 130, 34);
        Effect(EFFECT_DAMAGE_NUMBER, 300, 110, 5);
        gEnemySkillName = 3;
        gNameBannerState = 1;
        gNameBannerTimer = 20;
        gItemMessageShown = 1;
        gStateTimer = 10;
        gRevengeCutInChar = 0;
        gRevengeCutInState = 1;
        gRevengeCutInTimer = 1;
    };
    const std::vector<std::string> under = {"background", "actors", "block marks", "status icons"};
    const std::vector<std::string> numbers = {"damage numbers", "heal numbers"};
    const std::vector<std::string> banners = {"window", "skill name", "window", "item message", "revenge cut-in"};
    struct Scene {
        const char* name;
        std::function<void()> setUp;
        std::vector<std::vector<std::string>> layers;   // joined in order
    };
    const Scene scenes[] = {
        {"a member's turn", [] {},
         {under, {"member marks", "acting marker", "HP"}, numbers, {"command menu", "turn order", "asleep notice"}, banners}},
        {"choosing an enemy", [] {
             gBattlePhase = BattlePhase::SKILL_TARGET;
             gBattleTargetKind = 0;
             gTargetCursor = 0;
         },
         {under, {"member marks", "acting marker", "HP"}, numbers,
          {"turn order", "asleep notice", "target cursor", "turn order"}, banners}},
        {"the item list", [] {
             gBattlePhase = BattlePhase::ITEM_LIST;
             CurrentSaveSlot().itemCount[6] = 2;
         },
         {under, {"member marks", "acting marker", "HP"}, numbers, {"turn order", "asleep notice", "item list"}, banners}},
        {"choosing a member for an item", [] {
             gBattlePhase = BattlePhase::ITEM_TARGET;
             gBattleItem = 6;   // heals one living member
             gTargetCursor = 1;
         },
         {under, {"member marks", "HP"}, numbers, {"asleep notice", "target cursor", "turn order"}, banners}},
        {"an item running", [] {
             gBattlePhase = BattlePhase::ITEM_RUNNING;
             gBattleItem = 6;
         },
         {under, {"member marks", "HP"}, numbers, {"asleep notice", "window", "item name", "window", "item message", "revenge cut-in"}}},
        {"the encounter", [] { gBattlePhase = BattlePhase::INTRO; },
         {under, {"member marks", "HP"}, numbers, {"asleep notice"}, banners, {"title band", "letters"}}},
        {"a boss entering", [] { gBattlePhase = BattlePhase::BOSS_ENTRANCE; },
         {under, numbers, {"asleep notice"}, banners, {"title band", "letters"}}},
        {"a boss dying", [] { gBattlePhase = BattlePhase::BOSS_DEATH; },
         {under, numbers, {"asleep notice"}, banners}},
        {"a victory closing", [] {
             gBattlePhase = BattlePhase::SKILL_RUNNING;
             gVictoryState = 2;
             gVictoryTimer = 0;   // the band alone
             gCursorTimer = 8;
         },
         {under, {"HP"}, numbers, {"asleep notice"}, banners, {"results", "closing fade"}}},
        {"a defeat closing", [] {
             gBattlePhase = BattlePhase::ENEMY_ACTION;
             gDefeatState = 2;
             gCursorTimer = 8;
             Effect(EFFECT_DEFEAT_BANNER, 200, 50);
         },
         {under, {"HP"}, numbers, {"asleep notice"}, banners, {"defeat banner", "closing fade"}}},
        {"an escape closing", [] {
             gEscapeState = 2;
             gCursorTimer = 8;
             Effect(EFFECT_BANNER, 200, 120);
         },
         {under, {"member marks", "HP"}, numbers, {"asleep notice"}, banners, {"escape banner", "closing fade"}}},
        {"a guardian falling", [] {
             gBattlePhase = BattlePhase::GUARDIAN_DEFEATED;
             gBattlePhaseTimer = 140;
         },
         {under, {"member marks", "HP"}, numbers, {"asleep notice"}, banners, {"guardian flash"}}},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        busyFrame();
        scene.setUp();
        std::vector<std::string> expected;
        for (const auto& part : scene.layers) expected.insert(expected.end(), part.begin(), part.end());
        std::vector<std::string> layers;
        for (const FrameDrawCall& d : Calls(DrawBattle)) {
            const std::string layer = LayerOf(d, gBattlePhase);
            if (layers.empty() || layers.back() != layer) layers.push_back(layer);
        }
        EXPECT_EQ(layers, expected);
    }
}

TEST_F(BattleScreen, HpDisplayByOption)
{
    // Character 0 at level 1: 40 + 54 = 94 HP. Character 2 at level 10 (3,796 experience):
    // 45 + 305 = 350, of which 343 is exactly 98 %.
    CurrentSaveSlot().exp[2] = 3796;
    ASSERT_EQ(GetMaxHp(0), 94);
    ASSERT_EQ(GetMaxHp(2), 350);
    Place(0, 100, 50);
    struct Case {
        int ch, option, hp;
        std::vector<std::string> gauge;   // the draws of the gauge sheets
        std::string max;                  // the maximum's digits, after the separator
    };
    const int under = SlotOf(23), gauge = SlotOf(35);
    const std::string frameOnly = Line("%d:6 over 93,74-145,80", gauge);
    // The gauge spans x 94 .. 94 + int(hp / max x 50); below a third it is red (11 over 2),
    // below 98 % it has its under-layer one pixel wider (10 over 4), else it is full colour alone.
    const auto red = [&](int g) {
        return std::vector<std::string>{Line("%d:2 over 94,74-%d,80", under, 95 + g),
                                        Line("%d:11 over 94,74-%d,80", gauge, 94 + g), frameOnly};
    };
    const auto under4 = [&](int g) {
        return std::vector<std::string>{Line("%d:4 over 94,74-%d,80", under, 95 + g),
                                        Line("%d:10 over 94,74-%d,80", gauge, 94 + g), frameOnly};
    };
    const auto full = [&](int g) { return std::vector<std::string>{Line("%d:10 over 94,74-%d,80", gauge, 94 + g), frameOnly}; };
    const Case cases[] = {
        {0, 0, 94, {}, ""},
        {0, 1, 94, {}, "529,534"},
        {0, 2, 94, full(50), ""},
        {0, 3, 47, under4(25), "529,534"},    // half: 25 px
        {0, 2, 31, red(16), ""},              // 31 / 94 = 0.3298: 16.49 px
        {0, 2, 1, red(0), ""},                // 0.53 px
        {0, 2, 92, under4(48), ""},           // 0.9787: 48.94 px
        {0, 2, 93, full(49), ""},             // 0.9894: 49.47 px
        {0, 2, 0, {frameOnly}, ""},
        {2, 2, 343, full(49), ""},            // exactly 98 %
        {2, 2, 342, under4(48), ""},          // 0.9771: 48.86 px
        {2, 2, 115, red(16), ""},             // 0.3286: 16.43 px
        {2, 2, 116, under4(16), ""},          // 0.3314: 16.57 px
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ch) + ": option " + std::to_string(c.option) + ", HP " + std::to_string(c.hp));
        CurrentSaveSlot().options[20] = c.option;
        CurrentSaveSlot().hp[c.ch] = c.hp;
        const auto draws = Calls([&] { DrawMemberHp(c.ch, 0); });
        std::vector<std::string> gauges, digits;
        std::string separator, max;
        for (const FrameDrawCall& d : draws) {
            if (d.slot == under || d.slot == gauge) gauges.push_back(Describe(d));
            if (d.slot == SlotOf(53) && d.frame == 443) separator = Describe(d);
            if (d.slot == SlotOf(53) && d.frame >= 520 && d.frame < 530) digits.push_back(Describe(d));
        }
        EXPECT_EQ(gauges, c.gauge);
        EXPECT_EQ(separator, c.max.empty() ? "" : Line("%d:443 at 143,58", SlotOf(53)));
        // The HP right-aligned to x 140, 10 px a digit; the maximum from x 147.
        std::vector<std::string> expected;
        const std::string hp = std::to_string(c.hp);
        for (size_t i = 0; i < hp.size(); ++i)
            expected.push_back(Line("%d:%d at %d,56", SlotOf(53), 520 + (hp[i] - '0'), 140 - 10 * int(hp.size() - i)));
        if (!c.max.empty()) {
            expected.push_back(Line("%d:529 at 147,56", SlotOf(53)));
            expected.push_back(Line("%d:524 at 157,56", SlotOf(53)));
        }
        EXPECT_EQ(digits, expected);
    }
    // Hidden on the right half, and while the HP is covered.
    CurrentSaveSlot().options[20] = 3;
    FillHp();
    const auto hpDraws = [this] { return DrawsOf(53, 520, 529, DrawBattle).size() + DrawsOf(35, 6, 6, DrawBattle).size(); };
    EXPECT_GT(hpDraws(), 0u);
    for (int p = 0; p < 3; ++p) gActors[p].centerX = 200;
    EXPECT_EQ(hpDraws(), 0u);
    for (int p = 0; p < 3; ++p) gActors[p].centerX = 199;
    gHpHidden = 1;
    EXPECT_EQ(hpDraws(), 0u);
}

// Each digit of the effect's value, units first, 10 px further left each, at the effect's scale:
// frames 500.. for damage and 510.. for a heal, x truncated toward zero before the offset.
TEST_F(BattleScreen, PopupNumbersDigitByDigit)
{
    struct Digit {
        int frame, x, y;
    };
    struct Case {
        int kind, value;
        float x, y, scale;
        std::vector<Digit> digits;
    };
    const Case cases[] = {
        {EFFECT_DAMAGE_NUMBER, 1205, 100.7f, 80.2f, 1.5f, {{505, 131, 71}, {500, 121, 71}, {502, 111, 71}, {501, 101, 71}}},
        {EFFECT_HEAL_NUMBER, 0, 60.0f, 130.9f, 1.0f, {{510, 91, 121}}},
        {EFFECT_HEAL_NUMBER, 48, -3.7f, 20.0f, 0.5f, {{518, 28, 11}, {514, 18, 11}}},
        {EFFECT_DAMAGE_NUMBER, 999999, 300.0f, 100.0f, 2.0f,
         {{509, 331, 91}, {509, 321, 91}, {509, 311, 91}, {509, 301, 91}, {509, 291, 91}, {509, 281, 91}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        StartQuietBattle();
        Effect(c.kind, c.x, c.y, c.value).scale = c.scale;
        std::vector<std::string> expected;
        for (const Digit& d : c.digits)
            expected.push_back(Line("%d:%d centred %d,%d scale %g mirror 0", SlotOf(53), d.frame, d.x, d.y, double(c.scale)));
        EXPECT_EQ(DrawsOf(53, 500, 519, DrawBattle), expected);
    }
}

// Up to three marks over a living member, rising when the stat is raised and sinking upside
// down (defence the other way round) when it is lowered; raised wins over lowered.
TEST_F(BattleScreen, MemberMarksByStat)
{
    struct Mark {
        int frame, x, y, angle;
    };
    const auto lines = [](const std::vector<Mark>& marks) {
        std::vector<std::string> out;
        for (const Mark& m : marks)
            out.push_back(Line("%d:%d centred %d,%d scale 1 mirror 0 angle %d", SlotOf(54), m.frame, m.x, m.y, m.angle));
        return out;
    };
    const auto drawn = [this] {
        std::vector<std::string> out;
        for (const FrameDrawCall& d : Calls(DrawBattle))
            if (d.slot == SlotOf(54) && (d.frame == 24 || d.frame == 25 || d.frame == 28)) out.push_back(WithAngle(d));
        return out;
    };
    struct Case {
        const char* what;
        int attack, defence, speed;   // 1 raised, -1 lowered, 2 both
        std::vector<Mark> marks;
    };
    // Member 0 at (100.5, 50.5) on frame 13: b = (13 / 6) mod 5 = 2, so a raised mark at
    // y = 50.5 - 30 - 2 = 18 and a lowered one at 50.5 - 32 + 2 = 20.
    const Case cases[] = {
        {"attack up", 1, 0, 0, {{24, 84, 18, 0}}},
        {"attack down", -1, 0, 0, {{24, 84, 20, 128}}},
        {"defence up", 0, 1, 0, {{25, 100, 18, 128}}},
        {"defence down", 0, -1, 0, {{25, 100, 20, 0}}},
        {"speed up", 0, 0, 1, {{28, 116, 18, 0}}},
        {"speed down", 0, 0, -1, {{28, 116, 20, 128}}},
        {"all three, attack both ways", 2, -1, 1, {{24, 84, 18, 0}, {25, 100, 20, 0}, {28, 116, 18, 0}}},
    };
    const auto set = [](int up, int down, int how) {
        gCombatants[0].up[up] = how > 0 ? 3 : 0;
        gCombatants[0].down[down] = how < 0 || how == 2 ? 3 : 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartQuietBattle();
        gBattlePhase = BattlePhase::TURN;
        gFrameCount = 13;
        Place(0, 100.5f, 50.5f);
        set(StatUp::UP_ATTACK, StatDown::DOWN_ATTACK, c.attack);
        set(StatUp::UP_DEFENCE, StatDown::DOWN_DEFENCE, c.defence);
        set(StatUp::UP_SPEED, StatDown::DOWN_SPEED, c.speed);
        EXPECT_EQ(drawn(), lines(c.marks));
    }
    // The bob, one pixel every 6 frames over 30: frame 24 gives b = 4, frame 30 b = 0.
    StartQuietBattle();
    gBattlePhase = BattlePhase::TURN;
    Place(0, 100.5f, 50.5f);
    gCombatants[0].up[StatUp::UP_SPEED] = 3;
    gFrameCount = 24;
    EXPECT_EQ(drawn(), lines({{28, 116, 16, 0}}));
    gFrameCount = 30;
    EXPECT_EQ(drawn(), lines({{28, 116, 20, 0}}));

    // None over a fallen member, in a boss's scenes, or while a victory or a defeat runs.
    struct Hidden {
        const char* what;
        std::function<void()> setUp;
        bool shown;
    };
    const Hidden hidden[] = {
        {"fallen", [] { CurrentSaveSlot().hp[PartyMember(0)] = 0; }, false},
        {"boss entrance", [] { gBattlePhase = BattlePhase::BOSS_ENTRANCE; }, false},
        {"boss death", [] { gBattlePhase = BattlePhase::BOSS_DEATH; }, false},
        {"transform", [] { gBattlePhase = BattlePhase::TRANSFORM; }, false},
        {"victory", [] { gVictoryState = 1; }, false},
        {"defeat", [] { gDefeatState = 1; }, false},
        {"escape", [] { gEscapeState = 1; }, true},
        {"intro", [] { gBattlePhase = BattlePhase::INTRO; }, true},
    };
    for (const Hidden& h : hidden) {
        SCOPED_TRACE(h.what);
        StartQuietBattle();
        FillHp();
        gBattlePhase = BattlePhase::TURN;
        gCombatants[0].up[StatUp::UP_SPEED] = 3;
        h.setUp();
        EXPECT_EQ(drawn().size(), h.shown ? 1u : 0u);
    }
}

// A darkened member's icon bobs over its head, four pixels each way once every 128 frames.
TEST_F(BattleScreen, StatusIconsOverDarkenedMembers)
{
    Place(0, 100.7f, 50.5f);
    Place(2, 60.2f, 150.9f);
    gCombatants[0].down[StatDown::DOWN_DARKNESS] = 1;
    gCombatants[2].down[StatDown::DOWN_DARKNESS] = 40;
    struct Case {
        int frameCount;
        int y0, y2;   // of members 0 and 2
    };
    const Case cases[] = {
        {0, 42, 142},     // a = 0: y - 8
        {32, 46, 146},    // a = 64: y - 8 + 4
        {96, 38, 138},    // a = 192: y - 8 - 4
        {160, 46, 146},   // a = 320 mod 256 = 64
    };
    const int sheet = SlotOf(31);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameCount);
        gFrameCount = c.frameCount;
        EXPECT_EQ(DrawsOf(31, 780, 780, DrawBattle),
                  (std::vector<std::string>{Line("%d:780 centred 100,%d scale 0.4 mirror 0", sheet, c.y0),
                                            Line("%d:780 centred 60,%d scale 0.4 mirror 0", sheet, c.y2)}));
    }
    gCombatants[0].down[StatDown::DOWN_DARKNESS] = gCombatants[2].down[StatDown::DOWN_DARKNESS] = 0;
    EXPECT_TRUE(DrawsOf(31, 780, 780, DrawBattle).empty());
}

// A blocked hit's mark (frame 798, 80 x 16) beside the member: uncovered from the left over 10
// frames, held until age 50, then shrinking from 62 px right of the centre until age 60.
TEST_F(BattleScreen, BlockMarkByAge)
{
    const int sheet = SlotOf(31);
    struct Case {
        int age;
        std::string mark;   // empty: none
    };
    LoadCommonImages();   // the effect sheet's frame sizes
    GiveEveryFrameAFakeHandle();
    ASSERT_EQ(gFrameRecords[sheet][798].w, 80);
    ASSERT_EQ(gFrameRecords[sheet][798].h, 16);
    const Case cases[] = {
        {0, Line("%d:798 part at 122,30 from 0,0 size 0x16", sheet)},
        {5, Line("%d:798 part at 122,30 from 0,0 size 40x16", sheet)},
        {9, Line("%d:798 part at 122,30 from 0,0 size 72x16", sheet)},
        {10, Line("%d:798 at 122,30", sheet)},
        {49, Line("%d:798 at 122,30", sheet)},
        {50, Line("%d:798 centred 162,38 scale 1 mirror 0", sheet)},
        {55, Line("%d:798 centred 162,38 scale 0.5 mirror 0", sheet)},
        {59, Line("%d:798 centred 162,38 scale 0.1 mirror 0", sheet)},
        {60, ""},
    };
    Actor& mark = Effect(EFFECT_BLOCK_MARK, 100.6f, 50.4f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        mark.lifeTime = c.age;
        const auto drawn = DrawsOf(31, 798, 798, DrawBattle);
        EXPECT_EQ(drawn, c.mark.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.mark});
    }
}

// While the acting member sleeps: frame 24 of the battle text on the side away from the menu,
// popping up to 1.2 over its first 6 frames and settling at 1.
TEST_F(BattleScreen, AsleepNoticeOverTheActingMember)
{
    struct Case {
        int acting, menuSide, timer;
        std::string notice;   // empty: none
    };
    const int text = SlotOf(37);
    const Case cases[] = {
        {0, 0, 0, Line("%d:24 centred 76,52 scale 0 mirror 0", text)},
        {0, 0, 3, Line("%d:24 centred 76,52 scale 0.6 mirror 0", text)},
        {0, 1, 6, Line("%d:24 centred 324,52 scale 1.2 mirror 0", text)},
        {0, 1, 7, Line("%d:24 centred 324,52 scale 1 mirror 0", text)},
        {1, 0, 500, Line("%d:24 centred 76,52 scale 1 mirror 0", text)},
        {2, 0, 10, ""},            // awake
        {kFirstEnemy, 0, 10, ""},  // an enemy's sleep shows no notice
    };
    for (const int c : {0, 1, kFirstEnemy}) gCombatants[c].down[StatDown::DOWN_SLEEP] = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.acting) + " at " + std::to_string(c.timer));
        gActingCombatant = c.acting;
        CurrentSaveSlot().options[22] = c.menuSide;
        gBattlePhaseTimer = c.timer;
        const auto drawn = DrawsOf(37, 24, 24, DrawBattle);
        EXPECT_EQ(drawn, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
    }
}

// The encounter banner: the title band sliding right 25.6 px a frame while it wipes away from
// the left over 20 frames, and six letters that shrink away one after another, 5 frames apart.
TEST_F(BattleScreen, EncounterBannerByFrame)
{
    gBattlePhase = BattlePhase::INTRO;
    // The band's frame as its picture (512 x 256) gives it when loaded.
    FrameRecord& band = gFrameRecords[SlotOf(69)][0];
    const FrameRecord kept = band;
    band.w = 512;
    band.h = 256;
    struct Case {
        int t;
        int bandX;
        float wiped;                // the share of the band's width cut from its left
        std::vector<float> scales;  // of letters 0..5 still shown, from the first still shown
    };
    const Case cases[] = {
        {0, 0, 0.0f, {1, 1, 1, 1, 1, 1}},
        {5, 128, 0.25f, {1, 1, 1, 1, 1, 1}},
        {10, 256, 0.5f, {1, 1, 1, 1, 1, 1}},
        {15, 384, 0.75f, {1, 1, 1, 1, 1, 1}},
        {20, 512, 1.0f, {1, 1, 1, 1, 1, 1}},
        {22, 563, 1.0f, {0.6f, 1, 1, 1, 1, 1}},
        {24, 614, 1.0f, {0.2f, 1, 1, 1, 1, 1}},
        {25, 640, 1.0f, {1, 1, 1, 1, 1}},
        {47, 1203, 1.0f, {0.6f}},
        {50, 1280, 1.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        gBattlePhaseTimer = c.t;
        const int cut = int(c.wiped * band.w);
        EXPECT_EQ(DrawsOf(69, 0, 0, DrawBattle),
                  std::vector<std::string>{Line("%d:0 part at %d,0 from %d,0 size %dx%d", SlotOf(69), c.bandX, cut,
                                                int(band.w) - cut, int(band.h))});
        std::vector<std::string> letters;
        const int first = 6 - int(c.scales.size());
        for (size_t k = 0; k < c.scales.size(); ++k) {
            const int j = first + int(k);
            letters.push_back(Line("%d:%d centred %d,120 scale %g mirror 0", SlotOf(68), j, 240 + 24 * j, double(c.scales[k])));
        }
        EXPECT_EQ(DrawsOf(68, 0, 5, DrawBattle), letters);
    }
    band = kept;
    // A special battle shows its start cut-in instead (which has a band of its own).
    gBattleKind = BattleKind::SPECIAL;
    gBattlePhaseTimer = 5;
    for (const std::string& d : DrawsOf(69, 0, 0, DrawBattle)) EXPECT_EQ(d.find(" part at "), std::string::npos) << d;
    EXPECT_TRUE(DrawsOf(68, 0, 5, DrawBattle).empty());
}

// The defeat and escape banners show the first banner effect of their kind only, at its point.
TEST_F(BattleScreen, DefeatAndEscapeBannersAtTheirEffects)
{
    gDefeatState = 1;
    Effect(EFFECT_DEFEAT_BANNER, 200.9f, 50.2f);
    Effect(EFFECT_DEFEAT_BANNER, 300, 60);
    Effect(EFFECT_BANNER, 120, 120);
    EXPECT_EQ(DrawsOf(37, 22, 23, DrawBattle), std::vector<std::string>{Line("%d:22 centred 200,50 scale 1 mirror 0", SlotOf(37))});
    gDefeatState = 0;
    gEscapeState = 1;
    Effect(EFFECT_BANNER, 450, 120);
    EXPECT_EQ(DrawsOf(37, 22, 23, DrawBattle), std::vector<std::string>{Line("%d:23 centred 120,120 scale 1 mirror 0", SlotOf(37))});
}

// The O key restarts the encounter and escape banners, a developer's aid that works only in
// debug mode.
TEST_F(BattleScreen, BannerRestartKeyOnlyInDebugMode)
{
    for (const int debug : {0, 1}) {
        SCOPED_TRACE(debug);
        StartQuietBattle();
        gDebugMode = debug;
        gKeyHold[0x18] = 1;
        gBattlePhase = BattlePhase::INTRO;
        gBattlePhaseTimer = 30;
        DrawBattle();
        EXPECT_EQ(gBattlePhaseTimer, debug ? 0 : 30);
        gBattlePhase = BattlePhase::TURN;
        gEscapeState = 1;
        gEscapeTimer = 25;
        const Actor* shown = &Effect(EFFECT_BANNER, 120, 120);
        UpdateActors();   // as the frame before did
        DrawBattle();
        EXPECT_EQ(gEscapeTimer, debug ? 0 : 25);
        const auto banners = Effects(EFFECT_BANNER);
        ASSERT_EQ(banners.size(), 1u);
        if (debug) {
            EXPECT_EQ(banners[0]->centerX, 450.0f);
            EXPECT_EQ(banners[0]->centerY, 120.0f);
        } else {
            EXPECT_EQ(banners[0], shown);
        }
        gKeyHold[0x18] = 0;
        gDebugMode = 0;
    }
}

TEST_F(BattleScreen, ActingMarkerClosesInAndBlinks)
{
    gActingCombatant = 0;
    Place(0, 100, 50);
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

// The cursor that picks one member, for a skill and for an item: frame 18 of the interface
// picture, mirrored, 40 px left of the member's centre and 8 px above it, swaying 2 px every 8
// frames over three steps. Position 0 is where a leader's own heal opens it.
TEST_F(BattleScreen, MemberTargetCursorOnTheChosenPosition)
{
    const float centres[3][2] = {{120, 150}, {60, 110}, {60, 190}};
    for (int p = 0; p < 3; ++p) Place(p, centres[p][0], centres[p][1]);
    struct Case {
        int phase, kindOrItem, position;
    };
    const Case cases[] = {
        {BattlePhase::SKILL_TARGET, SkillTarget::ONE_LIVING, 0},
        {BattlePhase::SKILL_TARGET, SkillTarget::ONE_LIVING, 1},
        {BattlePhase::SKILL_TARGET, SkillTarget::ONE_LIVING, 2},
        {BattlePhase::SKILL_TARGET, SkillTarget::ONE_ANY, 0},
        {BattlePhase::ITEM_TARGET, 4, 0},    // a heal for one living member
        {BattlePhase::ITEM_TARGET, 12, 0},   // a rescue for one member, fallen or not
        {BattlePhase::ITEM_TARGET, 12, 2},
    };
    const int sheet = SlotOf(54);
    for (const Case& c : cases) {
        for (const auto& [frameCount, sway] : {std::pair{0, 0}, {8, 2}, {23, 4}, {24, 0}}) {
            SCOPED_TRACE(std::to_string(c.phase) + "/" + std::to_string(c.kindOrItem) + " on position " +
                         std::to_string(c.position) + " at frame " + std::to_string(frameCount));
            gBattlePhase = c.phase;
            if (c.phase == BattlePhase::SKILL_TARGET) {
                gBattleTargetKind = c.kindOrItem;
            } else {
                gBattleTargetKind = 0;   // the screen takes the item's own kind
                gBattleItem = c.kindOrItem;
            }
            gTargetCursor = c.position;
            gFrameCount = frameCount;
            const int x = int(centres[c.position][0]) - 40 + sway;
            const int y = int(centres[c.position][1]) - 8;
            EXPECT_EQ(DrawsOf(54, 18, 18, DrawBattle),
                      std::vector<std::string>{Line("%d:18 at %d,%d, mirrored", sheet, x, y)});
        }
    }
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

// After a guardian falls: 16 white layers over the whole view from phase frame 131, one fewer
// every 3 frames; none in any other phase.
TEST_F(BattleScreen, GuardianFlashFades)
{
    gBattlePhase = BattlePhase::GUARDIAN_DEFEATED;
    struct Case {
        int timer, layers;
    };
    const Case cases[] = {{130, 0}, {131, 16}, {132, 16}, {133, 15}, {136, 14}, {175, 1}, {177, 1}, {178, 0}, {400, 0}};
    for (const Case& c : cases) {
        gBattlePhaseTimer = c.timer;
        EXPECT_EQ(DrawsOf(56, 16, 16, DrawBattle),
                  std::vector<std::string>(c.layers, Line("%d:16 over 0,0-400,240", SlotOf(56))))
            << c.timer;
    }
    gBattlePhase = BattlePhase::TURN;
    gBattlePhaseTimer = 131;
    EXPECT_TRUE(DrawsOf(56, 16, 16, DrawBattle).empty());
}

TEST_F(BattleScreen, PopupNumbersDrawTheirDigitsCappedAtNine)
{
    // Damage numbers use frames 500..509 of the numbers picture, heal numbers 510..519, units
    // first; only a damaged save can make a number past nine digits, or below 0.
    struct Case {
        int kind, value;
        std::vector<int> frames;
    };
    const std::vector<int> nines(9, 509);
    const Case cases[] = {
        {EffectKind::EFFECT_DAMAGE_NUMBER, 1234, {504, 503, 502, 501}},
        {EffectKind::EFFECT_HEAL_NUMBER, 0, {510}},
        {EffectKind::EFFECT_DAMAGE_NUMBER, 999999999, nines},
        {EffectKind::EFFECT_DAMAGE_NUMBER, 1000000000, nines},
        {EffectKind::EFFECT_DAMAGE_NUMBER, 2147483647, nines},
        {EffectKind::EFFECT_HEAL_NUMBER, 2147483647, std::vector<int>(9, 519)},
        {EffectKind::EFFECT_DAMAGE_NUMBER, -7, {500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " of " + std::to_string(c.value));
        for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
        SpawnEffectActor(200, 100, c.kind, 0, c.value, 0);
        std::vector<int> frames;
        for (const FrameDrawCall& d : Calls(DrawBattle))
            if (d.slot == SlotOf(53) && d.frame >= 500 && d.frame < 520) frames.push_back(d.frame);
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(BattleScreen, AFourthPositionHasNoHpDisplay)
{
    MakeBattleSlot({0, 1, 2, 3});
    StartQuietBattle();
    gBattlePhase = BattlePhase::TURN;
    CurrentSaveSlot().options[20] = 2;   // the gauges alone
    EXPECT_EQ(DrawsOf(35, 6, 6, DrawBattle).size(), 3u) << "one gauge frame for each of the three who fight";
}
