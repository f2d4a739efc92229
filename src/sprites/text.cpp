// Layouts of the text sheets: each selects its sheet (its image id, or the slot the loader
// passes) and cuts the picture by its table. Every family member of a numbered sheet shares one
// table, except the class names, which depend on the character.
#include "sprites/picture_data.h"
#include "sprites/sprites.h"

void SetDungeonResultTextFrameLayout() { RunPictureTable(49, kDungeonResultTextTable); }
void SetDungeonListFrameLayout() { RunPictureTable(67, kDungeonListTable); }
void SetSyegaShopTextFrameLayout() { RunPictureTable(103, kSyegaShopTextTable); }
void SetBattleTextExpFrameLayout() { RunPictureTable(102, kBattleTextExpTable); }
void SetFloorNumberFrameLayout() { RunPictureTable(99, kFloorNumberTable); }
void SetTextPlayingLevelExpFrameLayout() { RunPictureTable(98, kTextPlayingLevelExpTable); }
void SetClearMessageFrameLayout() { RunPictureTable(96, kClearMessageTable); }
void SetEndingResultTextFrameLayout() { RunPictureTable(95, kEndingResultTextTable); }
void SetEndingTextFrameLayout() { RunPictureTable(93, kEndingTextTable); }
void SetRollFrameLayout() { RunPictureTable(91, kRollTable); }
void SetBattleTextFrameLayout(int slot) { RunPictureTable(slot, kBattleTextTable); }
void SetItemTextFrameLayout() { RunPictureTable(15, kItemTextTable); }
void SetAccExpFrameLayout() { RunPictureTable(89, kAccExpTable); }
void SetCityTextTalkFrameLayout() { RunPictureTable(7, kCityTextTalkTable); }
void SetOpTextFrameLayout(int slot) { RunPictureTable(slot, kOpTextTable); }
void SetTextPlayingLevelFrameLayout() { RunPictureTable(58, kTextPlayingLevelTable); }
void SetBattleCutInTextFrameLayout(int slot) { RunPictureTable(slot, kBattleCutInTextTable); }
void SetBattleUiFrameLayout() { RunPictureTable(37, kBattleUiTable); }
void SetItemNameFrameLayout() { RunPictureTable(50, kItemNameTable); }
void SetSozaiNameFrameLayout() { RunPictureTable(47, kSozaiNameTable); }
void SetEnemyNameFrameLayout() { RunPictureTable(48, kEnemyNameTable); }
void SetEnemySkillTextFrameLayout() { RunPictureTable(39, kEnemySkillTextTable); }
void SetTextCommonFrameLayout() { RunPictureTable(57, kTextCommonTable); }
void SetTextNotAlphaFrameLayout() { RunPictureTable(6, kTextCommonTable); }
void SetTitleTextFrameLayout() { RunPictureTable(77, kTitleTextTable); }
void SetExpTextFrameLayout() { RunPictureTable(9, kExpTextTable); }
void SetCityTextFrameLayout() { RunPictureTable(66, kCityTextTable); }
void SetAccNameFrameLayout() { RunPictureTable(52, kAccNameTable); }
void SetDungeonNameFrameLayout() { RunPictureTable(76, kDungeonNameTable); }
void SetRevengeCutInTextFrameLayout() { RunPictureTable(75, kRevengeCutInTextTable); }
void SetEventTextFrameLayout() { RunPictureTable(16, kEventTextTable); }
void SetUnderTextFrameLayout(int slot) { RunPictureTable(slot, kUnderTextTable); }
void SetSystemFrameLayout() { RunPictureTable(60, kSystemTable); }

// Picture c holds the class names of character c; the game has pictures 0..4 only, and any
// other number leaves the slot without frames.
void SetClassNameFrameLayout(int picture)
{
    const bool known = picture >= 0 && picture < 5;
    RunPictureTable(51, known ? kClassNameTables[picture] : kNoFrames);
}
