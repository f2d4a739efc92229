// A story event over a screen, on the stand-in pictures: a fixture scene that hosts the player the
// way every screen does starts event 10 (two portraits, windows on both sides, and a last
// message whose second line has no picture), is driven by an input script, and its screenshots
// show the portraits and the message lines at the frames the script gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "platform/canvas.h"
#include "platform/handles.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/asset_set.h"
#include "support/game_fixture.h"
#include "support/run_program.h"

namespace {

constexpr int kBackdropCell = 10;   // the scene's own picture: one colour cell over the upper view

class StoryEventScene : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        for (const std::string path : {"img/00/EventText10.tga", "img/Chara00.tga", "img/Chara14.tga", "img/UI00.tga"})
            WriteStandIn(path);
        std::vector<uint32_t> cells;
        for (int i = 0; i < 64; ++i) cells.push_back(AssetColourCell(i));
        WritePicture("img/Color.tga", 8, 8, cells);
    }

    void WriteStandIn(const std::string& path)
    {
        for (const AssetPictureName& name : AssetPictureNames())
            if (name.path == path) {
                pictures_[path] = PaintAssetPicture(name);
                const AssetPicture& p = pictures_[path];
                WritePicture(path, p.w, p.h, p.argb);
                return;
            }
        ADD_FAILURE() << "no stand-in picture " << path;
    }

    // The colour the stand-in painted frame `frame` of a picture with.
    uint32_t Fill(const std::string& path, int frame)
    {
        const AssetPicture& p = pictures_.at(path);
        for (const AssetFrame& f : p.frames)
            if (f.frame == frame) return p.rects[size_t(f.rect)].fill & 0xFFFFFF;
        ADD_FAILURE() << path << " has no frame " << frame;
        return 0;
    }

    // One pass of the main loop with the fixture scene in place of a mode's screen: its own
    // picture, the event over it, and the event's frame in place of its own keys while one runs.
    void SceneFrame()
    {
        ASSERT_EQ(SysProcessMessages(), 0);
        GfxClearDrawScreen();
        if (sceneFrame_ == 0) StartEvent(StoryEvent::LAST_GUARDIAN + 4);
        DrawFrameStretched(0, 0, 400, 240, 23, kBackdropCell);
        DrawEvent();
        if (gEventId != -1) {
            if (UpdateEvent() == 0) doneAt_ = sceneFrame_;
        } else if (ownKeysFrom_ < 0) {
            ownKeysFrom_ = sceneFrame_;   // the scene's own keys would be read from here on
        }
        char keys[256] = {};
        InpGetKeyStateAll(keys);
        for (int k = 0; k < 256; ++k) gKeyHold[k] = keys[k] != 0 ? gKeyHold[k] + 1 : 0;
        UpdateButtons();
        ASSERT_EQ(GfxFlipScreen(), 0);
        ++sceneFrame_;
    }

    std::vector<uint32_t> Shot(int sceneFrame)
    {
        std::vector<uint32_t> rgb;
        EXPECT_TRUE(ReadProgramShot(Folder() + "/shots", base_ + sceneFrame, &rgb)) << sceneFrame;
        rgb.resize(400 * 490);
        return rgb;
    }

    static uint32_t At(const std::vector<uint32_t>& shot, int x, int y) { return shot[size_t(y) * 400 + size_t(x)]; }

    std::map<std::string, AssetPicture> pictures_;
    int base_ = 0;          // the frame number of the scene's first frame
    int sceneFrame_ = 0;
    int doneAt_ = -1;
    int ownKeysFrom_ = -1;
};

}  // namespace

TEST_F(StoryEventScene, ShowsThePortraitsAndTheLinesAtTheFramesOfTheScript)
{
    ASSERT_EQ(BootToTitle(), 0);
    LoadImage(UiImage::PARTS, 0, 0);   // the talk window's pieces, among the common pictures
    gCurrentSlot = 3;
    base_ = HeadlessFrameNumber();

    // Scene frames: 0 starts the event and leaves step 0; step 1 slides row 0 in for 60 frames;
    // step 2 (L2) opens the first window at 61 and shows its text from 69. CONFIRM at 91 goes on
    // at 92 to step 3, which slides row 1 in for 30 frames; step 4 (R1) shows from 123. 21 more
    // presses from 140 reach step 25 (L2, text frames 33 and 34) at 181; the press at 206 leaves
    // it, step 26 runs 10 frames and the closing fade ends the event at 226.
    const int confirm = ButtonKey(Button::CONFIRM);
    std::string script;
    std::vector<int> presses = {91};
    for (int j = 0; j <= 20; ++j) presses.push_back(140 + 2 * j);
    presses.push_back(206);
    for (int p : presses) script += std::to_string(base_ + p) + " " + std::to_string(confirm) + " 1\n";
    ASSERT_EQ(HeadlessLoadInputScript(script), 0);
    const int shots[] = {90, 135, 152, 205, 230};
    std::string form = Folder() + "/shots:";
    for (int s : shots) form += std::to_string(base_ + s) + ",";
    form.pop_back();
    ASSERT_EQ(HeadlessSetShots(form), 0);

    for (int i = 0; i <= 230; ++i) SceneFrame();
    EXPECT_EQ(doneAt_, 226);
    EXPECT_EQ(ownKeysFrom_, 227);
    EXPECT_EQ(gSaveSlots[3].eventSeen[10], 1);

    const std::string text = "img/00/EventText10.tga";
    const uint32_t left = Fill("img/Chara00.tga", 0);
    const uint32_t right = Fill("img/Chara14.tga", 0);
    const uint32_t backdrop = AssetColourCell(kBackdropCell) & 0xFFFFFF;
    std::set<uint32_t> lines;
    for (int f = 0; f < 34; ++f) lines.insert(Fill(text, f));

    // Step 2: row 0 at x -50, row 1 still off screen at 400 (the shaded scene shows there), the
    // two lines of text frames 0 and 1.
    std::vector<uint32_t> shot = Shot(90);
    EXPECT_EQ(At(shot, 100, 100), left);
    EXPECT_NE(At(shot, 300, 100), right);
    EXPECT_NE(At(shot, 300, 100), backdrop);
    EXPECT_EQ(At(shot, 200, 205), Fill(text, 0));
    EXPECT_EQ(At(shot, 200, 221), Fill(text, 1));

    // Step 4: row 1 at x 180, one line: text frame 2.
    shot = Shot(135);
    EXPECT_EQ(At(shot, 100, 100), left);
    EXPECT_EQ(At(shot, 300, 100), right);
    EXPECT_EQ(At(shot, 200, 205), Fill(text, 2));
    EXPECT_FALSE(lines.count(At(shot, 200, 221)));

    // Step 25 (L2): text frame 33, then frame 34, which the text picture does not have: the
    // second line's place shows the window alone, as under step 10's single line (L1, at 152).
    const std::vector<uint32_t> oneLine = Shot(152);
    shot = Shot(205);
    EXPECT_EQ(At(shot, 200, 205), Fill(text, 33));
    int differ = 0;
    for (int y = 214; y < 230; ++y)
        for (int x = 24; x < 360; ++x) differ += At(shot, x, y) != At(oneLine, x, y) ? 1 : 0;
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(HandleGetAs<ImageView>(gFrameHandles[16][34], HandleKind::Image), nullptr);

    // After the event: the scene alone.
    shot = Shot(230);
    for (int y : {5, 100, 205, 235})
        for (int x : {5, 100, 300, 395}) EXPECT_EQ(At(shot, x, y), backdrop) << x << "," << y;
}
