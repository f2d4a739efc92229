// The stand-in asset set: every picture the game loads comes through the real loaders and is cut
// where the tool painted its frames; the sounds decode and loop; the program runs on the set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/handles.h"
#include "platform/kit.h"
#include "platform/sound_codec.h"
#include "shell/image_ids.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/asset_set.h"
#include "support/game_fixture.h"
#include "support/run_program.h"
#include "support/stand_in_set.h"
#include "support/temp_dir.h"

namespace {

// The painted pictures by file name.
const std::map<std::string, AssetPicture>& Pictures()
{
    static const std::map<std::string, AssetPicture> pictures = [] {
        std::map<std::string, AssetPicture> painted;
        for (const AssetPictureName& name : AssetPictureNames())
            if (!painted.count(name.path)) painted.emplace(name.path, PaintAssetPicture(name));
        return painted;
    }();
    return pictures;
}

bool IsKey(uint32_t argb)
{
    return (argb & 0xFFFFFF) == (kAssetKeyColour & 0xFFFFFF);
}

// The JPEG pictures are written at full quality: a channel may be off by a few steps.
bool Near(uint32_t got, uint32_t want, bool jpeg)
{
    if (!jpeg) return got == want;
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int(got >> shift & 255) - int(want >> shift & 255)) > 12) return false;
    return got >> 24 == 255;
}

// Whether a rectangle painted after rect covers the picture point.
bool CoveredLater(const AssetPicture& pic, int rect, int x, int y)
{
    for (size_t k = size_t(rect) + 1; k < pic.rects.size(); ++k) {
        const AssetRect& r = pic.rects[k];
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    }
    return false;
}

// What is wrong with the frames that the slot's picture was cut into, one line each.
void CheckCutFrames(int slot, const AssetPicture& pic, std::vector<std::string>* problems)
{
    for (const AssetFrame& f : pic.frames) {
        const AssetRect& r = pic.rects[size_t(f.rect)];
        const std::string where = pic.path + " frame " + std::to_string(f.frame);
        const ImageView* v = HandleGetAs<ImageView>(gFrameHandles[slot][f.frame], HandleKind::Image);
        if (v == nullptr) {
            problems->push_back(where + ": no sub-image");
            continue;
        }
        if (v->x != r.x || v->y != r.y || v->w != r.w || v->h != r.h) {
            problems->push_back(where + ": cut at " + std::to_string(v->x) + "," + std::to_string(v->y) + " " +
                                std::to_string(v->w) + "x" + std::to_string(v->h));
            continue;
        }
        auto got = [&](int i, int j) { return v->pixels->argb[size_t(v->y + j) * size_t(v->pixels->w) + size_t(v->x + i)]; };
        int wrong = 0;
        for (int j = 0; j < r.h; ++j)
            for (int i = 0; i < r.w; ++i) {
                const uint32_t want = pic.argb[size_t(r.y + j) * size_t(pic.w) + size_t(r.x + i)];
                const bool ok = IsKey(want) ? (pic.jpeg || got(i, j) >> 24 == 0) : Near(got(i, j), want, pic.jpeg);
                wrong += ok ? 0 : 1;
            }
        if (wrong > 0) problems->push_back(where + ": " + std::to_string(wrong) + " pixels differ");
        // Its own outline at the top-left corner and its own fill inside the bottom-right one,
        // wherever no smaller frame lies on them.
        const bool thin = r.w < 3 || r.h < 3;
        if (!CoveredLater(pic, f.rect, r.x, r.y) && !Near(got(0, 0), thin ? r.fill : r.outline, pic.jpeg))
            problems->push_back(where + ": not outlined in its colour");
        if (!thin && !CoveredLater(pic, f.rect, r.x + r.w - 2, r.y + r.h - 2) && !Near(got(r.w - 2, r.h - 2), r.fill, pic.jpeg))
            problems->push_back(where + ": not filled with its colour");
    }
}

// The game's own start-up (with its archive settings) in a folder holding the loose or the
// packed set.
class AssetSetLoad : public GameFixture, public ::testing::WithParamInterface<bool> {
protected:
    int BootOnSet()
    {
        LinkStandInSet(Folder(), GetParam());
        return Boot();
    }
};

}  // namespace

TEST(AssetSet, NamesEveryImageIdOnceForEachNumberWithItsSizeAndDistinctColours)
{
    std::set<int> ids;
    std::set<std::pair<int, std::pair<int, int>>> loads;
    for (const AssetPictureName& n : AssetPictureNames()) {
        ids.insert(n.id);
        EXPECT_TRUE(loads.insert({n.id, {n.a, n.b}}).second) << n.path;
    }
    for (int i = 0; i < kImageIdTableCount; ++i) EXPECT_TRUE(ids.count(kImageIdTable[i].id)) << kImageIdTable[i].id;

    for (const auto& [path, pic] : Pictures()) {
        std::set<uint32_t> fills;
        for (const AssetRect& r : pic.rects) fills.insert(r.fill);
        if (path != "img/Window.tga") {   // its one-pixel cells are the colour cells
            EXPECT_EQ(fills.size(), pic.rects.size()) << path;
        }
    }
    // Sizes: where a picture's size is stated it is that size, otherwise it just holds its frames;
    // a jpg keeps its recorded size unless its frames reach further (the clear message's do).
    const struct {
        const char* path;
        int w, h;
    } kSizes[] = {
        {"img/TevLogo.tga", 270, 32},       {"img/Gradation2.tga", 98, 6},
        {"img/Chara00.tga", 256, 256},      {"img/RevengeCutIn00_00.tga", 512, 512},
        {"img/Effect.tga", 1024, 1024},     {"img/bg00.jpg", 512, 256},
        {"img/ItemIcon.jpg", 128, 64},      {"img/00/ClearMessage.jpg", 256, 64},
        {"img/00/MapViewFloor05_07.jpg", 32, 32}, {"img/Enemy47.tga", 32, 32},
    };
    for (const auto& size : kSizes) {
        const AssetPicture& pic = Pictures().at(size.path);
        EXPECT_EQ(pic.w, size.w) << size.path;
        EXPECT_EQ(pic.h, size.h) << size.path;
    }

    std::set<uint32_t> cells;
    for (int i = 0; i < 64; ++i) cells.insert(AssetColourCell(i));
    EXPECT_EQ(cells.size(), 64u);
}

TEST_P(AssetSetLoad, EveryFrameTheGameCutsShowsTheColourAndOutlineDrawnForIt)
{
    ASSERT_EQ(BootOnSet(), 0);

    std::vector<std::string> problems;
    for (const AssetPictureName& name : AssetPictureNames()) {
        gPlayingLevel[Award::ALL_AWARDS] = name.id == 11 && name.a == 1;   // the logo's variant
        LoadImage(name.id, name.a, name.b);
        int slot = name.id;
        ResolveImageSlot(&slot);
        CheckCutFrames(slot, Pictures().at(name.path), &problems);
        if (problems.size() > 20) break;
    }
    // The colour cells every slot holds before its picture is loaded.
    BlankImageSlot(33);
    for (int i = 0; i <= 48; ++i) {
        const ImageView* v = HandleGetAs<ImageView>(gFrameHandles[33][i], HandleKind::Image);
        if (v == nullptr || v->w != 1 || v->h != 1 ||
            v->pixels->argb[size_t(v->y) * size_t(v->pixels->w) + size_t(v->x)] != AssetColourCell(i))
            problems.push_back("colour cell " + std::to_string(i));
    }
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

TEST_P(AssetSetLoad, EveryTrackAndEffectTheGameNamesLoadsAndTheTracksRunPastTheirLoopPositions)
{
    ASSERT_EQ(BootOnSet(), 0);
    for (int n = 0; n < kAssetMusicTracks; ++n) {
        LoadBgm(n);
        EXPECT_GT(gBgmHandles[n], 0) << "track " << n;
    }
    for (int n = 0; n < kAssetSoundEffects; ++n) {
        PlaySe(n, 0.0f);
        EXPECT_GT(gSeHandles[n], 0) << "effect " << n;
    }

    std::set<std::vector<uint8_t>> distinct;
    int tracks = 0;
    for (const AssetFile& f : StandInSetFiles()) {
        if (f.path.rfind("sound/", 0) != 0) continue;
        distinct.insert(f.bytes);
        if (f.path.rfind("sound/ogg/bgm", 0) != 0) continue;
        SoundData data;
        std::string error;
        ASSERT_TRUE(DecodeSound(f.bytes, &data, &error)) << f.path << ": " << error;
        const int track = std::stoi(f.path.substr(std::string("sound/ogg/bgm").size(), 2));
        EXPECT_GE(data.frames * 1000 / data.rate, BgmLoopPosition(track) + 2000) << f.path;
        ++tracks;
    }
    EXPECT_EQ(tracks, kAssetMusicTracks);
    EXPECT_EQ(distinct.size(), size_t(kAssetMusicTracks + kAssetSoundEffects));
}

TEST(AssetSet, TheProgramRunsHeadlessOnTheSetAndShowsItsLogo)
{
    TempDir dir;
    LinkStandInSet(dir.path());
    dir.MakeDir("shots");
    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=300", "RAVELKEEP_SHOTS=shots:2"}), 0);
    std::vector<uint32_t> shot;
    ASSERT_TRUE(ReadProgramShot(dir.path() + "/shots", 2, &shot));
    // The start-up logo, centred on the upper view: the middle of its one frame.
    const AssetPicture& logo = Pictures().at("img/TevLogo.tga");
    EXPECT_EQ(shot[size_t(120) * 400 + 200], logo.rects[0].fill & 0xFFFFFF);
    EXPECT_EQ(dir.Read("Log.txt").find("画像ファイル"), std::string::npos) << dir.Read("Log.txt");
}

INSTANTIATE_TEST_SUITE_P(LooseAndPacked, AssetSetLoad, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Packed" : "Loose"; });
