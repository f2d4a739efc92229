// The frame layouts: one routine per picture, which cuts the picture just loaded into its slot
// into numbered frames (rectangles, display times, draw offsets, animation links).
//
// LoadImage runs them through the begin / stage / store / cut protocol of the shell. Routines
// without an argument set gCurrentSheet to their own image id; those taking `slot` work on the
// slot they are given; those taking `picture` pick their table by the picture number that the
// file name carries.
#pragma once

// A whole layout around a member routine that stages its frames: gCurrentSheet = sheet, begin,
// member, store, cut 0..gLastFrame.
void RunLayoutMember(int sheet, void (*member)());

// ---------------------------------------------------------------------------------------------
// Gradations, windows, glyphs
void SetGradationFrameLayout();
void SetGradation2FrameLayout();
void SetWindowFrameLayout();
void SetWindow2FrameLayout(int slot);
void SetNumberFrameLayout();

// ---------------------------------------------------------------------------------------------
// Text sheets
void SetTextNotAlphaFrameLayout();
void SetCityTextTalkFrameLayout();
void SetExpTextFrameLayout();
void SetItemTextFrameLayout();
void SetEventTextFrameLayout();
void SetBattleTextFrameLayout(int slot);
void SetEnemySkillTextFrameLayout();
void SetBattleCutInTextFrameLayout(int slot);
void SetSozaiNameFrameLayout();
void SetEnemyNameFrameLayout();
void SetDungeonResultTextFrameLayout();
void SetItemNameFrameLayout();
void SetClassNameFrameLayout(int picture);
void SetAccNameFrameLayout();
void SetTextCommonFrameLayout();
void SetTextPlayingLevelFrameLayout();
void SetSystemFrameLayout();
void SetCityTextFrameLayout();
void SetUnderTextFrameLayout(int slot);
void SetRevengeCutInTextFrameLayout();
void SetDungeonNameFrameLayout();
void SetTitleTextFrameLayout();
void SetOpTextFrameLayout(int slot);
void SetAccExpFrameLayout();
void SetRollFrameLayout();
void SetEndingTextFrameLayout();
void SetEndingResultTextFrameLayout();
void SetClearMessageFrameLayout();
void SetTextPlayingLevelExpFrameLayout();
void SetFloorNumberFrameLayout();
void SetBattleTextExpFrameLayout();
void SetSyegaShopTextFrameLayout();

// ---------------------------------------------------------------------------------------------
// Interface pictures
void SetLogoFrameLayout();
void SetItemIconFrameLayout();
void SetSozaiIconFrameLayout();
void SetCharaIconFrameLayout();
void SetTitleCommonFrameLayout();
void SetCityCommonFrameLayout();
void SetDownUiFrameLayout();
void SetBattleUiFrameLayout();
void SetCharaFrameLayout(int slot);
void SetUi00FrameLayout();
void SetDataSelectFrameLayout();
void SetDungeonListFrameLayout();
void SetDungeonUiFrameLayout();
void SetRevengeCutInFrameLayout();
void SetRevengeCutIn2FrameLayout();
void SetBattleCutInCommonFrameLayout();
void SetBattleCutInCharaFrameLayout(int slot);
void SetOpGraphFrameLayout();
void SetOpGraph2FrameLayout();
void SetEventCgFrameLayout(int picture);
void SetEndingResultCharaFrameLayout();

// ---------------------------------------------------------------------------------------------
// Dungeon blocks and block icons
void CutBlockSheet(int slot, int picture);   // begins, stages the block sheet, stores, cuts
void SetBlockFrameLayout();                  // stages only (frames 0..533)
void SetBlockUpFrameLayout();                // stages only (frames 0..15)
void SetBlockIconFrameLayout();

// ---------------------------------------------------------------------------------------------
// Party members, enemies, bosses, effects
void SetPlayerFrameLayout(int graphic);      // the loader calls it with graphic 0..5 only
void SetPlayerFrameLayout00();
void SetPlayerFrameLayout01();
void SetPlayerFrameLayout02();
void SetPlayerFrameLayout03();
void SetPlayerFrameLayout04();
void SetPlayerFrameLayout05();
void SetEnemyFrameLayout(int picture);      // enemy pictures 0..36; 21 of them have a layout
void SetEnemyFrameLayout00();
void SetEnemyFrameLayout01();
void SetEnemyFrameLayout02();
void SetEnemyFrameLayout03();
void SetEnemyFrameLayout08();
void SetEnemyFrameLayout09();
void SetEnemyFrameLayout10();
void SetEnemyFrameLayout11();
void SetEnemyFrameLayout16();
void SetEnemyFrameLayout17();
void SetEnemyFrameLayout18();
void SetEnemyFrameLayout19();
void SetEnemyFrameLayout24();
void SetEnemyFrameLayout25();
void SetEnemyFrameLayout26();
void SetEnemyFrameLayout27();
void SetEnemyFrameLayout32();
void SetEnemyFrameLayout33();
void SetEnemyFrameLayout34();
void SetEnemyFrameLayout35();
void SetEnemyFrameLayout36();
void SetBossFrameLayout(int picture);       // boss pictures 0..22; 2 and 20 share member 02
void SetBossSheet2FrameLayout(int picture); // only boss picture 22 has a second sheet
void SetBossFrameLayout00();
void SetBossFrameLayout01();
void SetBossFrameLayout02();
void SetBossFrameLayout03();
void SetBossFrameLayout04();
void SetBossFrameLayout05();
void SetBossFrameLayout06();
void SetBossFrameLayout07();
void SetBossFrameLayout08();
void SetBossFrameLayout09();
void SetBossFrameLayout10();
void SetBossFrameLayout11();
void SetBossFrameLayout12();
void SetBossFrameLayout13();
void SetBossFrameLayout14();
void SetBossFrameLayout15();
void SetBossFrameLayout16();
void SetBossFrameLayout17();
void SetBossFrameLayout18();
void SetBossFrameLayout19();
void SetBossFrameLayout21();
void SetBossFrameLayout22();
void SetBossSheet2FrameLayout22();
void SetEffectFrameLayout();
