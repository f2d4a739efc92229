// Using the dungeon items from the menu: the questions of Escape and Jump, the Move and Reset
// messages, and the member pages of the heals and revivals with their amounts, refusals and
// sparkles. Each runs in the dungeon scene on dungeon 0's entrance floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dungeon/dungeon_host.h"
#include "enemies/enemies.h"
#include "shell/shell.h"

namespace {

// Fixture for the item menu. SetUp enters dungeon 0, and each test then builds its party with
// Party, which makes a new slot and enters again. The Move test expects its use count back at 1 on
// its second pass, so a Party call starts each looped case afresh.
class ItemUse : public DungeonHost {
protected:
    void SetUp() override
    {
        DungeonHost::SetUp();
        Enter(0);
    }

    // The party (character ids by position) with these HP, each owning `owned` of every item.
    SaveSlot& Party(std::initializer_list<int> party, std::initializer_list<int> hp, int owned = 1)
    {
        // The HP and item counts are written after Enter(0), so they are the values the item menu
        // then acts on.
        SaveSlot& slot = MakeSlot(party);
        Enter(0);
        // hp is read in step with party and must hold at least as many values. slot.hp is indexed
        // by character id, not position, so Party({0, 4}, {1, 0}) gives character 4 zero HP.
        auto h = hp.begin();
        for (int ch : party) slot.hp[ch] = *h++;
        for (int i = 0; i < kItems; ++i) slot.itemCount[i] = owned;
        return slot;
    }

    // The step of `item` open, as the item list opens it.
    void Open(int item)
    {
        // Puts the menu straight on the item list instead of pressing through the top menu. Cursor
        // 0 is the highlighted item, and the confirm opens that item's step: a member page, a
        // question, a message or the not-usable state.
        gDungeonPhase = DungeonPhase::MENU;
        // Resetting first keeps cursor 3 from carrying over from the previous case. The tests read
        // cursor 3 as the member or Yes/No choice, and the question test expects it at 1 right
        // after opening.
        ResetDungeonMenuCursors();
        gDungeonMenuState = DungeonMenuState::ITEMS;
        gDungeonMenuCursors[0] = item;
        Press(Button::CONFIRM);
    }


    static int Max(int ch) { return GetMaxHp(ch); }
    // The expected gain is factor times maximum in double, truncated toward zero: Part(0.4f, 57)
    // is 22.8..., which gives 22. Tests wrap it in std::min(max, hp + Part), so a heal past the
    // maximum is clamped.
    static int Part(float factor, int max) { return static_cast<int>(static_cast<double>(factor) * max); }

    // The x of every sparkler spawned since the actors were cleared, in spawn order of slots.
    static std::vector<int> Sparkles()
    {
        // Only active effect actors of the sparkler kind count. anchorX is a member's column: 200
        // for a lone member, and 120, 200, 280 for three.
        std::vector<int> xs;
        for (const Actor& a : gActors)
            if (a.active > 0 && a.type == ActorType::EFFECT && a.kind == EffectKind::EFFECT_SPARKLER)
                xs.push_back(static_cast<int>(a.anchorX));
        return xs;
    }
    static void ClearSparkles()
    {
        // Slot 0 is left alone. Only slots from 1 up are cleared, so sparkles from an earlier pass
        // are not counted again.
        for (int s = 1; s < kActorSlots; ++s) ClearActor(s);
    }
};

}  // namespace

// Each case builds a new one-member party of character 3 at hpBefore and uses the item once. Items
// 4, 5, 6 and 16 heal from 1 HP; items 12 and 13 revive from 0. For example, item 13 on a maximum
// of 60 leaves 0 + Part(0.5f, 60) = 30.
TEST_F(ItemUse, EachOneMemberItemHealsOrRevivesByItsShare)
{
    struct Case {
        int item;
        int hpBefore;   // of a maximum m
        float factor;   // the part of m added
        int sound;
    };
    const Case cases[] = {
        {4, 1, 0.4f, 20}, {5, 1, 0.75f, 20}, {6, 1, 1.0f, 20}, {16, 1, 1.0f, 14}, {12, 0, 0.1f, 14}, {13, 0, 0.5f, 14},
    };
    for (const Case& c : cases) {
        SaveSlot& slot = Party({3}, {c.hpBefore});
        const int max = Max(3);
        // A maximum above 20 keeps the smallest share, Part(0.1f, max), at 2 or more, so a revival
        // changes HP by a visible amount.
        ASSERT_GT(max, 20);
        Open(c.item);
        ASSERT_EQ(gDungeonMenuState, DungeonMenuState::CHOOSE_MEMBER) << c.item;
        const DungeonFrame f = Press(Button::CONFIRM);
        EXPECT_EQ(slot.hp[3], std::min(max, c.hpBefore + Part(c.factor, max))) << c.item;
        EXPECT_EQ(f.effects, std::vector<int>{c.sound}) << c.item;
        EXPECT_EQ(gRunItemUse[c.item], 1) << c.item;
        // The owned count still reads 1 after the use; the use shows up in gRunItemUse[item].
        EXPECT_EQ(slot.itemCount[c.item], 1) << c.item;
        EXPECT_EQ(Sparkles(), std::vector<int>{200}) << c.item;
        EXPECT_EQ(gDungeonMenuState, DungeonMenuState::CHOOSE_MEMBER) << "the page stays open";
    }
}

TEST_F(ItemUse, AOneMemberItemIsRefusedWhereItCannotAct)
{
    struct Case {
        int item;
        bool full;   // the member at its maximum, else down
    };
    // Heals on a fallen member or one at full HP, revivals on the living.
    const Case cases[] = {{4, false}, {4, true}, {6, true}, {16, false}, {16, true}, {12, true}, {13, true}};
    for (const Case& c : cases) {
        SaveSlot& slot = Party({0}, {0});
        slot.hp[0] = c.full ? Max(0) : 0;
        Open(c.item);
        const DungeonFrame f = Press(Button::CONFIRM);
        EXPECT_EQ(f.effects, std::vector<int>{12}) << c.item;
        EXPECT_EQ(slot.hp[0], c.full ? Max(0) : 0) << c.item;
        EXPECT_EQ(gRunItemUse[c.item], 0) << c.item;
        EXPECT_TRUE(Sparkles().empty()) << c.item;
    }
}

TEST_F(ItemUse, TwoHealsHealTwiceThenTheItemIsRefused)
{
    // Two of every item are owned, so item 4 can be used twice before the page finds none left.
    SaveSlot& slot = Party({0}, {1}, 2);
    const int max = Max(0);
    Open(4);
    Frames(7);   // the page's contents show once its windows have grown
    // Returns the frame of the slot-53 draw whose second argument is 44, or -1 when no such draw
    // is made. The expected values are 402 with two owned and 401 after one use.
    auto countDigit = [&](const DungeonFrame& f) {
        for (const FrameDrawCall& d : f.draws)
            if (d.slot == 53 && d.args.size() >= 2 && d.args[1] == 44) return d.frame;
        return -1;
    };
    EXPECT_EQ(countDigit(Frame()), 402);
    Press(Button::CONFIRM);
    EXPECT_EQ(slot.hp[0], 1 + Part(0.4f, max));
    EXPECT_EQ(countDigit(Frame()), 401);
    Press(Button::CONFIRM);
    EXPECT_EQ(slot.hp[0], std::min(max, 1 + 2 * Part(0.4f, max)));
    EXPECT_EQ(countDigit(Frame()), 416) << "none left: the second set of digits";
    // HP goes back to 1, so the next refusal can only come from having none left, not from a
    // member at full HP.
    slot.hp[0] = 1;
    EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{12});
    EXPECT_EQ(slot.hp[0], 1);
    EXPECT_EQ(gRunItemUse[4], 2);
}

TEST_F(ItemUse, MemberColumnsCentreThePartyAndTheChoiceWrapsLeftAndRight)
{
    // Members sit 80 pixels apart, centred on x 200: x = 200 + 80 × (p − (n − 1) / 2). For n = 2
    // that gives 160 and 240.
    const std::vector<std::vector<int>> columns = {{200}, {160, 240}, {120, 200, 280}, {80, 160, 240, 320}};
    for (size_t n = 1; n <= 4; ++n) {
        std::vector<int> party = {0, 1, 2, 3};
        party.resize(n);
        // MakeSlot gets an empty party and the first n positions are filled by hand, so the party
        // has exactly n members before Enter(0).
        SaveSlot& slot = MakeSlot({});
        for (size_t p = 0; p < n; ++p) slot.party[p] = party[p];
        Enter(0);
        for (int ch : party) slot.hp[ch] = 1;
        slot.itemCount[7] = 1;
        ClearSparkles();
        Open(7);
        Press(Button::CONFIRM);
        EXPECT_EQ(Sparkles(), columns[n - 1]) << n;
    }
    SaveSlot& slot = Party({0, 1}, {1, 1});
    (void)slot;
    Open(4);
    // Each row is (button, expected cursor 3, expected sound or −1 for none). With two members,
    // RIGHT goes 0 → 1, RIGHT again wraps to 0, and LEFT wraps back to 1. UP and DOWN neither move
    // the choice nor make a sound.
    const int moves[][3] = {{Button::RIGHT, 1, 3}, {Button::RIGHT, 0, 3}, {Button::LEFT, 1, 3}, {Button::UP, 1, -1},
                            {Button::DOWN, 1, -1}};
    for (const auto& m : moves) {
        const DungeonFrame f = Press(m[0]);
        EXPECT_EQ(gDungeonMenuCursors[3], m[1]) << m[0];
        EXPECT_EQ(f.effects, m[2] < 0 ? std::vector<int>{} : std::vector<int>{m[2]}) << m[0];
    }
    Press(Button::CONFIRM);
    EXPECT_EQ(Sparkles(), std::vector<int>{240}) << "the chosen member's column";
}

TEST_F(ItemUse, PartyHealsGoToTheLivingAndStillSparkleOverTheFallen)
{
    for (int item : {7, 8, 9}) {
        SaveSlot& slot = Party({0, 1, 2}, {1, 0, 1});
        const float factor = item == 7 ? 0.3f : item == 8 ? 0.6f : 1.0f;
        Open(item);
        const DungeonFrame f = Press(Button::CONFIRM);
        EXPECT_EQ(f.effects, std::vector<int>{20}) << item;
        EXPECT_EQ(slot.hp[0], std::min(Max(0), 1 + Part(factor, Max(0)))) << item;
        // Character 1 is down at 0 HP and the party heal leaves it there, yet a sparkle still
        // shows in its column, 200.
        EXPECT_EQ(slot.hp[1], 0) << item;
        EXPECT_EQ(slot.hp[2], std::min(Max(2), 1 + Part(factor, Max(2)))) << item;
        EXPECT_EQ(Sparkles(), (std::vector<int>{120, 200, 280})) << item;
        EXPECT_EQ(gRunItemUse[item], 1) << item;
    }
}

TEST_F(ItemUse, TheFullRecoveryOfThePartyNeedsSomeoneLivingHurt)
{
    // Members 0 and 2 are set to full and member 1 stays down, so the only member not at full HP
    // is the fallen one.
    SaveSlot& slot = Party({0, 1, 2}, {0, 0, 0});
    slot.hp[0] = Max(0);
    slot.hp[2] = Max(2);
    Open(17);
    EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{12}) << "a member down, but nobody living hurt";
    EXPECT_EQ(slot.hp[1], 0);
    EXPECT_EQ(gRunItemUse[17], 0);
    slot.hp[2] = 1;
    // With member 2 at 1 HP the item acts and brings all three to their maximum, fallen member 1
    // included.
    EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{14});
    for (int ch : {0, 1, 2}) EXPECT_EQ(slot.hp[ch], Max(ch)) << ch;
    EXPECT_EQ(gRunItemUse[17], 1);
}

TEST_F(ItemUse, PartyRevivalsReachOnlyTheFallenAndNeedSomeoneDown)
{
    for (int item : {14, 15}) {
        // Only member 1 is down. The single sparkle at 200 is its column, the middle of three.
        SaveSlot& slot = Party({0, 1, 2}, {1, 0, 2});
        Open(item);
        const DungeonFrame f = Press(Button::CONFIRM);
        EXPECT_EQ(f.effects, std::vector<int>{14}) << item;
        EXPECT_EQ(slot.hp[0], 1);
        EXPECT_EQ(slot.hp[1], Part(item == 14 ? 0.1f : 0.5f, Max(1))) << item;
        EXPECT_EQ(slot.hp[2], 2);
        EXPECT_EQ(Sparkles(), std::vector<int>{200}) << item;
        EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{12}) << "nobody down now";
        EXPECT_EQ(gRunItemUse[item], 1);
    }
}

TEST_F(ItemUse, AMemberPageClosesForTheListWithCancel)
{
    Party({0}, {1});
    for (int item : {4, 7}) {
        Open(item);
        EXPECT_EQ(Press(Button::CANCEL).effects, std::vector<int>{1});
        EXPECT_EQ(gDungeonMenuState, DungeonMenuState::ITEMS);
        EXPECT_EQ(gDungeonMenuCursors[0], item);
    }
}

TEST_F(ItemUse, TheQuestionsOpenOnNoAndGoBackToTheirItem)
{
    Party({0}, {1});
    // Floor 1 is marked reached, the same setup under which the Jump test below does jump.
    Slot().floorReached[1] = 1;
    for (int item : {0, 1}) {
        for (int button : {Button::CONFIRM, Button::CANCEL}) {
            Open(item);
            EXPECT_EQ(gDungeonMenuCursors[3], 1);
            const DungeonFrame f = Press(button);
            EXPECT_EQ(f.effects, std::vector<int>{button == Button::CONFIRM ? 7 : 1});
            EXPECT_EQ(gDungeonMenuState, DungeonMenuState::ITEMS) << item;
            EXPECT_EQ(gDungeonMenuCursors[0], item);
            EXPECT_EQ(gRunItemUse[item], 0);
        }
    }
}

TEST_F(ItemUse, EscapeLeavesForTheTown)
{
    SaveSlot& slot = Party({0}, {1});
    Open(0);
    Press(Button::LEFT);
    EXPECT_EQ(gDungeonMenuCursors[3], 0);
    const DungeonFrame f = Press(Button::CONFIRM);
    EXPECT_EQ(f.effects.front(), 2);
    EXPECT_EQ(gMode, GameMode::TOWN);
    EXPECT_EQ(slot.hp[0], Max(0));
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
}

TEST_F(ItemUse, JumpGoesOneFloorDownAndTheArrivalResetsTheMenu)
{
    Party({0}, {1});
    Slot().floorReached[1] = 1;
    Open(1);
    Press(Button::LEFT);
    const DungeonFrame f = Press(Button::CONFIRM);
    EXPECT_EQ(f.effects, (std::vector<int>{2, 83}));
    EXPECT_EQ(gRunItemUse[1], 1);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::GO_DOWN);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::JUMP_QUESTION) << "until the floor change is done";
    // The loop allows up to 80 frames. The Overlays test counts 75 frames of going down before the
    // phase leaves GO_DOWN.
    for (int i = 0; i < 80 && gDungeonPhase == DungeonPhase::GO_DOWN; ++i) Frame();
    EXPECT_EQ(gFloorNo, 1);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
}

TEST_F(ItemUse, MoveCountsAndSpeedsTheWalkWhicheverKeyClosesIt)
{
    // Runs once per closing key. Party starts each pass afresh, so the count is expected at 1 both
    // times.
    for (int button : {Button::CONFIRM, Button::CANCEL}) {
        Party({0}, {1});
        Open(2);
        const DungeonFrame f = Press(button);
        EXPECT_EQ(f.effects, std::vector<int>{button == Button::CONFIRM ? 7 : 1});
        EXPECT_EQ(gRunItemUse[2], 1);
        EXPECT_EQ(gRunItemUse[0], 0);
        EXPECT_NE(gSpeedBoostTimer, 0);
        EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
        EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    }
}

TEST_F(ItemUse, ResetBringsBackEveryMonsterGuardianAndMaterialPointOfTheVisit)
{
    Party({0}, {1});
    gMonsterAlive[0][2] = 0;
    gMonsterAlive[3][31] = 0;
    gBossPresent[1][0] = 0;
    gMaterialPointPresent[7][5] = 0;
    Open(3);
    // Reset's message, closed with CANCEL, still applies the item, with sound 14.
    EXPECT_EQ(Press(Button::CANCEL).effects, std::vector<int>{14});
    EXPECT_EQ(gRunItemUse[3], 1);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    for (int f = 0; f < kVisitFloors; ++f)
        for (int i = 0; i < kVisitEntries; ++i) {
            ASSERT_EQ(gMonsterAlive[f][i], 1);
            ASSERT_EQ(gBossPresent[f][i], 1);
            ASSERT_EQ(gMaterialPointPresent[f][i], 1);
        }
}

TEST_F(ItemUse, BattleItemsShowTheirMessageAndGoBack)
{
    Party({0}, {1});
    Open(10);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::NOT_USABLE);
    EXPECT_EQ(Press(Button::CANCEL).effects, std::vector<int>{1});
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::ITEMS);
    EXPECT_EQ(gRunItemUse[10], 0);
}

TEST_F(ItemUse, TheMemberPageStoresTheClampedHpAndShowsEachMember)
{
    SaveSlot& slot = Party({0, 4}, {1, 0});
    // HP is set 50 above the maximum. After seven frames and one more drawn frame it is stored
    // back at the maximum.
    slot.hp[0] = Max(0) + 50;
    Open(4);
    Frames(7);
    gFrameCount = 16;   // standing frame (16 / 5) mod 10 = 3 for character 0
    const DungeonFrame f = Frame();
    EXPECT_EQ(slot.hp[0], Max(0));
    // Each member drawn six times over itself in its column (the leader's field sprite aside).
    auto column = [&](int slot, int x) {
        std::vector<int> frames;
        for (const FrameDrawCall& d : f.Of(slot))
            if (d.op == "GfxDrawImageRotated" && d.args[0] == x) frames.push_back(d.frame);
        return frames;
    };
    EXPECT_EQ(column(24, 160), std::vector<int>(6, 3));
    EXPECT_EQ(column(25, 240), std::vector<int>(6, 50)) << "character 4 fallen";
}
