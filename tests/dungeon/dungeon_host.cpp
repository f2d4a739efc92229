/*
 * Runs the dungeon scene one frame at a time for tests and turns each recorded frame into a
 * DungeonFrame. SetUp gives every sound a fake handle offset by kDungeonFakeEffects or
 * kDungeonFakeMusic, so Frame can map each SndPlay back to an effect or track number. Frame
 * records the kit calls around Pass, which updates the hold counters and runs UpdateGameFrame.
 * floors_ owns each floor that UseFloor builds, so the pointer given to SetFloorLayoutForTests
 * stays valid while the fixture lives.
 */
#include "dungeon/dungeon_host.h"

#include <algorithm>
#include <cstdio>

#include "dungeon/floor_format.h"
#include "shell/shell.h"

std::vector<FrameDrawCall> DungeonFrame::Of(int slot) const
{
    std::vector<FrameDrawCall> out;
    for (const FrameDrawCall& d : draws)
        if (d.slot == slot) out.push_back(d);
    return out;
}

bool DungeonFrame::Loaded(const std::string& file) const
{
    return std::find(loads.begin(), loads.end(), file) != loads.end();
}

// Matches whole Describe strings only, so the expected line must name the frame and its
// coordinates exactly.
bool DungeonFrame::Drew(const std::string& line) const
{
    for (const FrameDrawCall& d : draws)
        if (Describe(d) == line) return true;
    return false;
}

void DungeonHost::SetUp()
{
    FrameDrawFixture::SetUp();
    InitStaticTables();
    // Handle n of each table is base + n, the inverse of the subtraction in Frame.
    for (int n = 0; n < kSeEffects; ++n) gSeHandles[n] = kDungeonFakeEffects + n;
    for (int n = 0; n < kBgmTracks; ++n) gBgmHandles[n] = kDungeonFakeMusic + n;
    MakeSlot();
    gMode = GameMode::DUNGEON;
    gEventId = -1;
}

SaveSlot& DungeonHost::MakeSlot(std::initializer_list<int> party)
{
    gCurrentSlot = 0;
    InitSaveSlot(0);
    SaveSlot& slot = gSaveSlots[0];
    slot.inUse = 1;
    std::fill(std::begin(slot.party), std::end(slot.party), -1);
    int p = 0;
    for (int ch : party) slot.party[p++] = ch;
    return slot;
}

std::string DungeonHost::FloorMap(std::initializer_list<std::string> rows)
{
    std::string map;
    auto row = rows.begin();
    for (int y = 0; y < kFloorSide; ++y) {
        // Missing rows start empty, and resize pads every row with '#' to 2*kFloorSide characters
        // (a longer row is cut), so ". " becomes ". " followed by walls.
        std::string cells = row != rows.end() ? *row++ : "";
        cells.resize(2 * kFloorSide, '#');
        char name[8];
        snprintf(name, sizeof name, "y%02d ", y);
        map += name + cells + "\n";
    }
    return map;
}

void DungeonHost::UseFloor(int dungeon, int floor, const std::string& events)
{
    FloorSource source;
    source.events = events.c_str();
    const FloorEntry entry = ReadFloor(dungeon, floor, source);
    // ASSERT_EQ returns from this void method on failure, so a map that fails to parse is never
    // installed.
    ASSERT_EQ(entry.error.message, nullptr) << entry.error.message << " at line " << entry.error.line
                                            << " column " << entry.error.column;
    // The vector holds unique_ptrs, so growing it moves pointers, not layouts, and earlier floors'
    // pointers stay valid.
    floors_.push_back(std::make_unique<FloorLayout>(entry.layout));
    SetFloorLayoutForTests(dungeon, floor, floors_.back().get());
}

void DungeonHost::Enter(int d)
{
    gMode = GameMode::DUNGEON;
    gDungeonPhase = DungeonPhase::EXPLORE;
    EnterDungeon(d);
    // Set after EnterDungeon so any story event the entry chose is cleared.
    gEventId = -1;
}

void DungeonHost::Pass(std::initializer_list<int> held)
{
    for (int b = 0; b < Button::COUNT; ++b)
        gButtonHold[b] = std::find(held.begin(), held.end(), b) != held.end() ? gButtonHold[b] + 1 : 0;
    UpdateGameFrame();
}

DungeonFrame DungeonHost::Frame(std::initializer_list<int> held)
{
    // Loads replace a slot's frames; the fake ones keep the draws readable.
    GiveEveryFrameAFakeHandle();
    StartRecording();
    Pass(held);
    DungeonFrame f;
    const std::vector<KitCall> calls = StopRecording();
    f.draws = FrameDraws(calls);
    for (const KitCall& c : calls) {
        if (c.op == "SndPlay" && c.handle >= kDungeonFakeEffects && c.handle < kDungeonFakeEffects + kSeEffects)
            f.effects.push_back(c.handle - kDungeonFakeEffects);
        else if (c.op == "SndPlay" && c.handle >= kDungeonFakeMusic && c.handle < kDungeonFakeMusic + kBgmTracks)
            f.music.push_back(c.handle - kDungeonFakeMusic);
        else if (c.op == "SndStop" && c.handle == kDungeonFakeMusic)   // the first of a sweep
            ++f.musicStops;
        else if (c.op == "SndStop" && c.handle == kDungeonFakeEffects)
            ++f.effectStops;
        else if (c.op == "GfxLoadImage")
            f.loads.push_back(c.text);
    }
    return f;
}

DungeonFrame DungeonHost::Frames(int n, std::initializer_list<int> held)
{
    DungeonFrame f;
    // Each frame replaces the last, and n of 0 answers an empty DungeonFrame.
    for (int i = 0; i < n; ++i) f = Frame(held);
    return f;
}

DungeonFrame DungeonHost::Press(int button)
{
    // The released frame zeroes the counter so the next frame's hold count is exactly 1.
    Frame();
    return Frame({button});
}

void DungeonHost::PutPlayer(int x, int y)
{
    // Cells are 48 pixels, so cell 3 maps to 168, its centre; CellX gives 168 / 48 = 3 back.
    gPlayerX = 48 * x + 24;
    gPlayerY = 48 * y + 24;
}

void DungeonHost::Reveal(int x, int y, int n)
{
    // Uses the current gDungeonNo and gFloorNo, so call it after Enter.
    Slot().automap[gDungeonNo][gFloorNo][x][y] = 1;
    gRevealGrid[x][y] = n;
}
