// The boot fills the static tables before any record is read: a record with experience and HP
// drawn on the status panel after the boot keeps both (read against empty tables, the level rule
// and the HP cap would cut them down).
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"

namespace {
using BootTables = GameFixture;
}  // namespace

TEST_F(BootTables, ARecordReadAfterTheBootKeepsItsExperienceAndHp)
{
    ASSERT_EQ(BootToTitle(), 0);
    SaveSlot& record = CurrentSaveSlot();
    for (int& p : record.party) p = -1;
    record.party[0] = 1;
    record.party[1] = 3;
    record.exp[1] = 1318356;   // level 95: 48 + 9,748 HP at most
    record.hp[1] = 9700;
    record.exp[3] = 1700000;   // past level 100 with the level-cap item
    record.carryItems[ShopItem::LEVEL_CAP] = 1;
    record.hp[3] = 9999;

    DrawStatusPanel();

    EXPECT_EQ(record.exp[1], 1318356);
    EXPECT_EQ(record.hp[1], 9700);
    EXPECT_EQ(GetLevel(1), 95);
    EXPECT_EQ(GetMaxHp(1), 9796);
    EXPECT_EQ(record.exp[3], 1700000);
    EXPECT_EQ(record.hp[3], 9999);
    EXPECT_EQ(GetLevel(3), 105);
}
