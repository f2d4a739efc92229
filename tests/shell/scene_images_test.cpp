// The picture sets of the scenes: which files each set loads and blanks, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "platform/recorder.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"

namespace {

using Paths = std::vector<std::string>;

// Fixture for tests of the picture sets: each test runs one image loader and compares the ordered
// list of image files that loader asks the kit for.
class SceneImages : public FrameDrawFixture {
protected:
    void SetUp() override
    {
        FrameDrawFixture::SetUp();
        // Empties every party position, so party pictures load only for the positions a test fills
        // itself.
        for (int& p : CurrentSaveSlot().party) p = -1;
    }

    // The picture files asked of the kit; a blanked slot shows as its colour picture.
    template <class Fn> Paths Loads(Fn fn)
    {
        Paths paths;
        // Keeps only the image-load calls recorded while fn runs, in call order; the text of each
        // is the file path.
        for (const KitCall& c : Recorded(fn))
            if (c.op == "GfxLoadImage") paths.push_back(c.text);
        return paths;
    }
};

// The path that stands for a blanked picture slot in the expected lists.
const std::string kBlank = "img/Color.tga";

}  // namespace

TEST_F(SceneImages, EachSetInItsOrder)
{
    SaveSlot& record = CurrentSaveSlot();
    // The party, dungeon and floor chosen here are what the numbered file names in the lists below
    // depend on.
    record.party[0] = 3;
    gDungeonNo = 2;
    gFloorNo = 1;

    EXPECT_EQ(Loads([] { LoadCommonImages(); }),
              (Paths{"img/00/TextPlayingLevel.tga", "img/Gradation.tga", "img/Gradation2.tga",
                     "img/00/TitleUnderText.tga", "img/00/EnemySkillText.tga", "img/00/TextCommon.tga",
                     "img/CharaIcon.jpg", "img/ItemIcon.jpg", "img/00/ItemText.tga",
                     "img/00/ItemName.tga", "img/00/EnemyName.tga", "img/Effect.tga",
                     "img/Number.tga", "img/Window.tga", "img/Window2.tga", "img/UI00.tga",
                     "img/00/ExpText.tga", "img/00/SozaiName.tga", "img/00/AccName.tga",
                     "img/SozaiIcon.tga", "img/DownUI.tga", "img/00/TextNotAlpha.tga",
                     "img/00/System.tga", "img/BlockIcon.tga"}));

    // A non-zero form is set so the check after the load can show that loading the dungeon set
    // resets it to 0.
    gFinalBossForm = 2;
    EXPECT_EQ(Loads([] { LoadDungeonImages(); }),
              (Paths{kBlank, kBlank, kBlank, kBlank, kBlank, "img/bg02.jpg", "img/00/BattleUI01.tga",
                     "img/DungeonUI.tga", "img/BattleStartBG03.jpg", "img/Block02.tga",
                     "img/Block02up.tga", "img/00/DungeonResultText.tga",
                     "img/00/FloorNumber02.tga", "img/Enemy17.tga"}));
    EXPECT_EQ(gFinalBossForm, 0);

    // The town set blanks seven slots before it loads its own files.
    EXPECT_EQ(Loads([] { LoadTownImages(); }),
              (Paths{kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank,
                     "img/CityCommon.tga", "img/00/CityText.tga", "img/00/DungeonList.jpg",
                     "img/cbg00.jpg", "img/00/CityUnderText.tga", "img/Chara03.tga",
                     "img/Chara06.tga", "img/00/CityTextTalk03.tga"}));

    // Slot 3 is blanked twice (ids 3 and 64 share it).
    EXPECT_EQ(Loads([] { LoadTitleImages(); }),
              (Paths{kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank,
                     "img/00/TitleText.tga", "img/00/TitleUnderText.tga"}));

    // Changing the dungeon number before the cut-in set changes which numbered cut-in pictures are
    // expected.
    gDungeonNo = 3;
    EXPECT_EQ(Loads([] { LoadBattleCutInImages(); }),
              (Paths{"img/BattleCutInCommon.tga", "img/BattleCutInChara00.tga",
                     "img/BattleCutInChara13.tga", "img/00/BattleCutInText99.tga",
                     "img/00/BattleCutInText00.tga", "img/00/BattleCutInText13.tga"}));
}

TEST_F(SceneImages, ScenesThatChangeTheActorsClearThem)
{
    // One loader per case: its name for failure messages, the function, and whether it must
    // deactivate live actors.
    struct Case {
        const char* set;
        void (*load)();
        bool clears;
    };
    const Case cases[] = {{"dungeon", LoadDungeonImages, false}, {"town", LoadTownImages, true},
                          {"title", LoadTitleImages, true},     {"cut-in", LoadBattleCutInImages, true},
                          {"party", LoadPartyImages, false}};
    for (const Case& c : cases) {
        // The check below reads gActors[10], so this spawned effect is expected to land there.
        SpawnActor(0, ActorType::EFFECT, 1, 2, 3, 0, 0, 0);
        c.load();
        EXPECT_EQ(gActors[10].active, c.clears ? 0 : 1) << c.set;
        // Resets the actors so every case starts from the same single spawned effect.
        ClearAllActors();
    }
}

// Party pictures load in position order, and gPartySize counts the positions that were loaded.
TEST_F(SceneImages, PartyPicturesForThePositionsInUse)
{
    SaveSlot& record = CurrentSaveSlot();
    record.party[0] = 3;
    record.party[1] = 0;
    EXPECT_EQ(Loads([] { LoadPartyImages(); }), (Paths{"img/Player03_00.tga", "img/Player00_00.tga"}));
    EXPECT_EQ(gPartySize, 2);

    // Filling positions 2 and 3 adds their pictures after the first two, for four in all.
    record.party[2] = 4;
    record.party[3] = 1;
    EXPECT_EQ(Loads([] { LoadPartyImages(); }),
              (Paths{"img/Player03_00.tga", "img/Player00_00.tga", "img/Player04_00.tga",
                     "img/Player01_00.tga"}));
    EXPECT_EQ(gPartySize, 4);

    // Positions after the first empty one are not used.
    record.party[1] = -1;
    EXPECT_EQ(Loads([] { LoadPartyImages(); }), (Paths{"img/Player03_00.tga"}));
    EXPECT_EQ(gPartySize, 1);
}
