// A journey through the guild and the item shop on the stand-in set, driven by the input scripts
// beside this file: a game continued into the hub, a second member taken into the party in the
// guild's formation, a look at the request board and a talk topic, a heal bought in the shop and
// the game saved; then, after a restart in the same folder, the new member and the item owned
// are still there, on screen and in the save file.
#include <gtest/gtest.h>

#include <string>

#include "state/save_bytes.h"
#include "support/asset_set.h"
#include "support/run_program.h"
#include "support/stand_in_set.h"
#include "support/temp_dir.h"

namespace {

const char* const kSlot0 = "SaveData/SaveData00.dat";
constexpr int kHeal = 4;
constexpr int kHealPrice = 500;

using Shot = ProgramShot;

// A frame drawn centred on (cx, cy): its fill a quarter of its size right of and below the centre.
void ExpectShopCentredFrame(const Shot& shot, int cx, int cy, const std::string& path, int frame)
{
    const StandInFrame f = StandInPaintedFrame(path, frame);
    EXPECT_EQ(shot.At(cx + f.w / 4, cy + f.h / 4), f.fill) << path << " frame " << frame;
}

// A frame drawn with its top-left corner at (x, y): its fill three quarters of the way across.
void ExpectShopFrameAt(const Shot& shot, int x, int y, const std::string& path, int frame)
{
    const StandInFrame f = StandInPaintedFrame(path, frame);
    EXPECT_EQ(shot.At(x + f.w * 3 / 4, y + f.h * 3 / 4), f.fill) << path << " frame " << frame;
}

}  // namespace

TEST(GuildShopJourney, AFormationChangeAndAnItemBoughtAreKeptAcrossARestart)
{
    TempDir dir;
    LinkStandInSet(dir.path());
    dir.MakeDir("shots");
    dir.MakeDir("shots2");
    dir.Write("first.keys", E2eScript("guild_shop.keys"));
    dir.Write("again.keys", E2eScript("guild_shop_again.keys"));

    // The first start makes the save files; slot 0 then holds a game with 5,000 gold.
    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=10"}), 0);
    std::string slot = dir.Read(kSlot0);
    ASSERT_EQ(slot.size(), kSlotFileSize);
    PutInt(slot, kSlotInUse, 1);
    PutInt(slot, kSlotMoney, 5000);
    dir.Write(kSlot0, slot);

    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=560", "RAVELKEEP_INPUT=first.keys",
                          "RAVELKEEP_SHOTS=shots:158,200,255,325,460,480"}),
              0);
    const std::string shots = dir.path() + "/shots";
    // The guild's menu: the receptionist, the three entries and the mark beside the formation.
    const Shot menu(shots, 158);
    ExpectShopFrameAt(menu, 196, 0, "img/Chara06.tga", 0);
    ExpectShopCentredFrame(menu, 110, 40, "img/00/CityText.tga", 10);
    ExpectShopCentredFrame(menu, 110, 104, "img/00/CityText.tga", 12);
    // The formation with character 1 at position 1, the party panel's second column framed.
    const Shot formation(shots, 200);
    EXPECT_EQ(formation.At(10, 120), StandInFrameFill("img/Chara01.tga", 0)) << "the new member";
    EXPECT_EQ(formation.At(40 + 110, 250 + 31), AssetColourCell(19) & 0xFFFFFF) << "the column's frame";
    // The request board's first plate (below its texts); the talk topic's first page.
    EXPECT_EQ(Shot(shots, 255).At(60, 50), StandInFrameFill("img/CityCommon.tga", 21));
    const StandInFrame line = StandInPaintedFrame("img/00/CityTextTalk10.tga", 0);
    EXPECT_EQ(Shot(shots, 325).At(24 + line.w * 3 / 4, 207), line.fill) << "topic 0's first line";
    // The purchase question; then the shop's list with the heal's second copy's price.
    ExpectShopCentredFrame(Shot(shots, 460), 200, 106, "img/00/TextCommon.tga", 85);
    ExpectShopFrameAt(Shot(shots, 480), 300, 84, "img/Number.tga", 401);

    const std::string saved = dir.Read(kSlot0);
    ASSERT_EQ(saved.size(), kSlotFileSize);
    EXPECT_EQ(GetInt(saved, SlotArray(kPartyArray, 0)), 0);
    EXPECT_EQ(GetInt(saved, SlotArray(kPartyArray, 1)), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kPartyArray, 2)), -1);
    EXPECT_EQ(GetInt(saved, kSlotPartyChanged), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kItemCountArray, kHeal)), 1);
    EXPECT_EQ(GetInt(saved, kSlotMoney), 5000 - kHealPrice);

    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=290", "RAVELKEEP_INPUT=again.keys",
                          "RAVELKEEP_SHOTS=shots2:195,285"}),
              0);
    const std::string shots2 = dir.path() + "/shots2";
    EXPECT_EQ(Shot(shots2, 195).At(10, 120), StandInFrameFill("img/Chara01.tga", 0)) << "still in the party";
    // The heal's price is now twice its price: 1,000, its first digit in the money's colour.
    ExpectShopFrameAt(Shot(shots2, 285), 300, 84, "img/Number.tga", 401);
    EXPECT_EQ(dir.Read(kSlot0), saved) << "nothing saved on the second run";
}
