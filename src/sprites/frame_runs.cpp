// The expander of frame runs: pure code on a staging table.
#include "sprites/frame_runs.h"

namespace {

constexpr int kStagedFrames = kFramesPerSlot;

// A last at or past the staging size drops to the final entry, so no loop indexes beyond the
// arrays. A negative last is kept, so every frame then counts as left out.
int ClampLast(int last)
{
    return last < kStagedFrames ? last : kStagedFrames - 1;
}

void SetRect(FrameStaging& s, int i, int x, int y, int w, int h)
{
    s.x[i] = static_cast<float>(x);
    s.y[i] = static_cast<float>(y);
    s.w[i] = static_cast<float>(w);
    s.h[i] = static_cast<float>(h);
}

// Top-left corner of the k-th cell of a run.
void CellOrigin(const FrameRun& run, int k, int* cx, int* cy)
{
    // A pitch of 0 falls back to the cell size. kWindow2 rows set pitchX 32 with w 10, so their
    // cells lie 32 apart instead of touching.
    const int px = run.pitchX != 0 ? run.pitchX : run.w;
    const int py = run.pitchY != 0 ? run.pitchY : run.h;
    switch (run.place) {
    case Place::Grid: {
        const int rx = run.rowX == kKeep ? run.x : run.rowX;
        // The run's first cell sits at column (x - rx) / px of its row, and k counts on from
        // there. Example: in kWindow's first row, k 5 with perRow 4 and px 32 gives idx 5, column
        // 1, row 1, so the corner is (32, 32).
        const int idx = (px > 0 ? (run.x - rx) / px : 0) + k;
        const int col = run.perRow > 0 ? idx % run.perRow : idx;
        const int row = run.perRow > 0 ? idx / run.perRow : 0;
        *cx = rx + col * px;
        *cy = run.y + row * py;
        break;
    }
    case Place::Column: {
        const int row = run.perRow > 0 ? k % run.perRow : k;
        const int col = run.perRow > 0 ? k / run.perRow : 0;
        *cx = run.x + col * px;
        *cy = run.y + row * py;
        break;
    }
    default:
        *cx = run.x;
        *cy = run.y;
        break;
    }
}

// Gives the next-frame value: -1 to go on, otherwise a frame number. target and from have already
// been moved by the table's base. ExpandFrameRuns never calls this for None.
int LinkOf(const FrameRun& run, int frame, int lastOfRun)
{
    switch (run.link) {
    case Link::Next: return -1;
    case Link::To: return frame == lastOfRun ? run.target : -1;
    case Link::Hold: return frame == lastOfRun ? frame : -1;
    case Link::Loop: return frame == lastOfRun ? run.from : -1;
    case Link::Each: return frame;
    case Link::EachTo: return run.target;
    case Link::None: break;
    }
    return 0;
}

// Counts the frames the step visits. From 0 to 7 with step 3 visits 0, 3 and 6, so 7 / 3 + 1 = 3.
int FramesOfRun(const FrameRun& run)
{
    return (run.to - run.from) / run.step + 1;
}

bool BadWidths(const FrameRun& run)
{
    const CellWidths& list = run.widths;
    if (list.w == nullptr) return false;
    if (list.count != FramesOfRun(run)) return true;
    for (int k = 0; k < list.count; ++k) {
        if (list.w[k] < 0) return true;
    }
    return false;
}

// step is tested before BadWidths, whose frame count divides by it, so a zero step never reaches
// that division.
bool Malformed(const FrameRun& run)
{
    if (run.step < 1 || run.to < run.from || run.perRow < 0 || run.w < 0 || run.h < 0) return true;
    return BadWidths(run);
}

// A row moved to its table's placement.
FrameRun Placed(const FrameRun& row, const FrameRunTable& table)
{
    // Frames, targets and exceptions all move by base, whatever the link. Base 40 turns a row 0..3
    // with target 2 into 40..43 with target 42. Exception slots at -1 stay -1.
    FrameRun run = row;
    run.from += table.base;
    run.to += table.base;
    run.target += table.base;
    for (DurationException& ex : run.ex) {
        if (ex.frame >= 0) ex.frame += table.base;
    }
    run.x += table.x;
    run.y += table.y;
    if (run.rowX != kKeep) run.rowX += table.x;
    return run;
}

}  // namespace

void ClearFrameStaging(FrameStaging& staging, int last)
{
    last = ClampLast(last);
    for (int i = 0; i <= last; ++i) {
        staging.duration[i] = 0;
        staging.offsetX[i] = 0;
        staging.offsetY[i] = 0;
        staging.next[i] = 0;
        staging.w[i] = 0;
        staging.h[i] = 0;
        staging.x[i] = 0;
        staging.y[i] = 0;
    }
}

// Fields a row does not write keep whatever the zero fill or earlier rows and tables left there.
int ExpandFrameRuns(FrameStaging& staging, int last, FrameRunTable table)
{
    last = ClampLast(last);
    int leftOut = 0;
    for (int r = 0; r < table.count; ++r) {
        const FrameRun run = Placed(table.rows[r], table);
        if (Malformed(run)) {
            ++leftOut;
            continue;
        }
        // This is the last frame the step actually reaches, which can be below to: 1..71 step 10
        // ends on 71, and 0..7 step 3 ends on 6. Links fire on this frame.
        const int lastOfRun = run.from + (run.to - run.from) / run.step * run.step;
        for (const DurationException& ex : run.ex) {
            const bool inRun = ex.frame >= run.from && ex.frame <= lastOfRun &&
                               (ex.frame - run.from) % run.step == 0;
            // An exception that is off the run is counted but never applied, because the loop
            // below matches only the frames it visits.
            if (ex.frame >= 0 && !inRun) ++leftOut;
        }
        // k advances even for frames that are left out, so the remaining frames keep the cells
        // they would have had.
        for (int f = run.from, k = 0; f <= run.to; f += run.step, ++k) {
            if (f < 0 || f > last) {
                ++leftOut;
                continue;
            }
            if (run.place == Place::Empty) {
                SetRect(staging, f, 0, 0, 0, 0);
            } else if (run.place != Place::None) {
                int cx = 0;
                int cy = 0;
                CellOrigin(run, k, &cx, &cy);
                if (run.widths.w == nullptr) {
                    SetRect(staging, f, cx, cy, run.w, run.h);
                } else if (run.widths.w[k] == 0) {
                    SetRect(staging, f, 0, 0, 0, 0);
                } else {
                    SetRect(staging, f, cx, cy, run.widths.w[k], run.h);
                }
            }
            // Exceptions apply after dur, so they win. kChains1's victory row gives frame 56 a
            // time of 20 and frame 57 a time of 5.
            if (run.dur != kKeep) staging.duration[f] = run.dur;
            for (const DurationException& ex : run.ex) {
                if (ex.frame == f) staging.duration[f] = ex.duration;
            }
            if (run.offX != kKeep) staging.offsetX[f] = run.offX;
            if (run.offY != kKeep) staging.offsetY[f] = run.offY;
            if (run.link != Link::None) staging.next[f] = LinkOf(run, f, lastOfRun);
        }
    }
    return leftOut;
}
