// Checks of frame tables, shared by every frame-layout test: a chain walker that follows the
// actors' animation rule, an invariant checker, an overlap finder, golden dumps, and a recorder
// of the sub-images a layout cuts.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "shell/shell.h"

// A frame's rectangle in whole pixels, for comparing with expected ones.
struct FrameRect {
    int x, y, w, h;
    bool operator==(const FrameRect&) const = default;
};
FrameRect RectOf(const FrameRecord& record);
FrameRect RectOf(const FrameStaging& staging, int frame);
std::ostream& operator<<(std::ostream& os, const FrameRect& r);

// Every field of a frame (rectangle in whole pixels), for comparing frames whole; {} is a frame
// with nothing set.
struct FrameValues {
    int x, y, w, h, duration, offsetX, offsetY, next;
    bool operator==(const FrameValues&) const = default;
};
FrameValues ValuesOf(const FrameRecord& record);
FrameValues ValuesOf(const FrameStaging& staging, int frame);
std::ostream& operator<<(std::ostream& os, const FrameValues& v);

// ---------------------------------------------------------------------------------------------
// Chains

// The frames a chain passes through from start, each once, following next (-1: the frame one
// higher). It ends where a frame holds (heldAt), where it comes back to a frame already passed
// (loopsTo: that frame), or where it leaves frames 0..last (leftAt: the frame it would go to).
struct ChainWalk {
    std::vector<int> frames;
    int heldAt = -1;
    int loopsTo = -1;
    int leftAt = -1;
};
ChainWalk WalkChain(const FrameRecord* records, int last, int start);

// The frames of consecutive ranges, in order.
std::vector<int> FrameList(std::initializer_list<std::pair<int, int>> ranges);

enum class ChainEnd { Holds, Loops, Leaves };

// A named chain of one sheet: started at `start` it passes `frames` and then holds on, loops back
// to, or leaves the table at `endFrame`.
struct ChainCase {
    int sheet;
    const char* use;
    int start;
    std::vector<int> frames;
    ChainEnd end;
    int endFrame;
};

// Walks every chain of `sheet` in `chains` over the records; `label` names the sheet in failures.
void ExpectChains(const FrameRecord* records, int last, int sheet, const std::vector<ChainCase>& chains,
                  const std::string& label);

// Frame shown on each of `ticks` game frames by an actor started on `start`: its frame time grows
// by one each game frame, and once it reaches the frame's duration the actor moves on.
std::vector<int> ShownFrames(const FrameRecord* records, int last, int start, int ticks);

// ---------------------------------------------------------------------------------------------
// Invariants

// Problems of a table of frames 0..last, one line each (empty when it is sound):
// - next is -1 or a frame 0..last, and -1 is not on the last frame;
// - rectangles are whole pixels, an empty frame (w = 0) has x = y = h = 0, and every rectangle
//   lies inside a picture of pictureW x pictureH.
std::vector<std::string> CheckFrameTable(const FrameRecord* records, int last, int pictureW,
                                         int pictureH);

// Pairs (a < b) of frames whose rectangles share pixels without being the same rectangle.
std::vector<std::pair<int, int>> FindPartialOverlaps(const FrameRecord* records, int last);

// Number of frames 0..last with a width.
int FramesWithWidth(const FrameRecord* records, int last);

// ---------------------------------------------------------------------------------------------
// Golden dumps

// One line per frame 0..last: "frame x y w h duration offsetX offsetY next".
std::string DumpFrameTable(const FrameRecord* records, int last);

// Compares a dump with tests/sprites/golden/<name>.txt. With RAVELKEEP_UPDATE_GOLDEN=1 in the
// environment the file is written instead. Empty when they agree, else what differs.
std::string CompareWithGolden(const std::string& name, const std::string& dump);

// ---------------------------------------------------------------------------------------------
// Cuts

struct FrameCut {
    int frame;
    int x, y, w, h;   // the sub-image's rectangle in its picture
    bool operator==(const FrameCut&) const = default;
};

// The cuts a layout of frames 0..last should make: one per frame with a width, from exactly the
// frame's rectangle, in frame order. Compare with CutRecorder::Cuts().
std::vector<FrameCut> ExpectedCuts(const FrameRecord* records, int last);

// A picture of the given size put into a slot as its whole-picture handle, for layouts to cut.
void PutTestPicture(int slot, int w, int h);

// Deletes the pictures and sub-images of every slot that PutTestPicture filled, so no live
// handle outlives the test that made it.
void ReleaseTestPictures();

// Base of the frame-table tests: releases their pictures after each test.
class FrameTableTest : public ::testing::Test {
protected:
    void TearDown() override { ReleaseTestPictures(); }
};

// Records the sub-images cut in a slot between construction and Cuts().
class CutRecorder {
public:
    explicit CutRecorder(int slot);
    std::vector<FrameCut> Cuts() const;

private:
    int slot_;
    std::vector<int> before_;
};
