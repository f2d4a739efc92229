// Layouts of the interface pictures: each selects its sheet (its image id, or the slot the loader
// passes) and cuts the picture by its table.
#include "sprites/picture_data.h"
#include "sprites/sprites.h"

void SetEndingResultCharaFrameLayout() { RunPictureTable(94, kEndingResultCharaTable); }
void SetLogoFrameLayout() { RunPictureTable(10, kLogoTable); }
void SetDungeonUiFrameLayout() { RunPictureTable(68, kDungeonUiTable); }
void SetTitleCommonFrameLayout() { RunPictureTable(19, kTitleCommonTable); }
void SetCharaIconFrameLayout() { RunPictureTable(14, kCharaIconTable); }
void SetCharaFrameLayout(int slot) { RunPictureTable(slot, kCharaTable); }
void SetDataSelectFrameLayout() { RunPictureTable(64, kDataSelectTable); }
void SetRevengeCutInFrameLayout() { RunPictureTable(73, kRevengeCutInTable); }
void SetRevengeCutIn2FrameLayout() { RunPictureTable(74, kRevengeCutIn2Table); }
void SetUi00FrameLayout() { RunPictureTable(54, kUi00Table); }
void SetCityCommonFrameLayout() { RunPictureTable(20, kCityCommonTable); }
void SetItemIconFrameLayout() { RunPictureTable(12, kItemIconTable); }
void SetSozaiIconFrameLayout() { RunPictureTable(13, kSozaiIconTable); }
void SetDownUiFrameLayout() { RunPictureTable(35, kDownUiTable); }
void SetGradationFrameLayout() { RunPictureTable(0, kGradationTable); }
void SetGradation2FrameLayout() { RunPictureTable(1, kGradation2Table); }
void SetBattleCutInCommonFrameLayout() { RunPictureTable(78, kBattleCutInCommonTable); }
void SetBattleCutInCharaFrameLayout(int slot) { RunPictureTable(slot, kBattleCutInCharaTable); }
void SetOpGraphFrameLayout() { RunPictureTable(85, kOpGraphTable); }
void SetOpGraph2FrameLayout() { RunPictureTable(86, kOpGraph2Table); }

// The game shows event picture 0 only; any other number leaves the slot without frames.
void SetEventCgFrameLayout(int picture)
{
    RunPictureTable(92, picture == 0 ? kEventCg0Table : kNoFrames);
}
