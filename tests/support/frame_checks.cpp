// Chain walker, invariant checker, overlap finder and golden dumps over frame records.
#include "support/frame_checks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Any negative next means the frame one higher, so frame 4 with next -1 goes to 5. A non-negative
// next is used as it stands, even when it is out of range.
int NextOf(const FrameRecord& r, int frame)
{
    return r.next >= 0 ? r.next : frame + 1;
}

// isfinite is checked first, so NaN and infinity never count as whole. 3.0 is whole; 3.5 is not.
bool Whole(float v)
{
    return std::isfinite(v) && v == std::floor(v);
}

std::string FormatPixel(float v)
{
    char text[32];
    if (Whole(v)) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(v));
    } else {
        std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    }
    return text;
}

// RAVELKEEP_SOURCE_DIR is joined as the root of the source tree, so a name "hero" maps to
// <root>/tests/sprites/golden/hero.txt.
std::string GoldenPath(const std::string& name)
{
    return std::string(RAVELKEEP_SOURCE_DIR) + "/tests/sprites/golden/" + name + ".txt";
}

}  // namespace

// static_cast truncates toward zero, so 2.7 becomes 2. Fractional rectangles are reported
// separately by CheckFrameTable.
FrameRect RectOf(const FrameRecord& record)
{
    return {static_cast<int>(record.x), static_cast<int>(record.y), static_cast<int>(record.w),
            static_cast<int>(record.h)};
}

FrameRect RectOf(const FrameStaging& staging, int frame)
{
    return {static_cast<int>(staging.x[frame]), static_cast<int>(staging.y[frame]),
            static_cast<int>(staging.w[frame]), static_cast<int>(staging.h[frame])};
}

std::ostream& operator<<(std::ostream& os, const FrameRect& r)
{
    return os << r.x << "," << r.y << " " << r.w << "x" << r.h;
}

FrameValues ValuesOf(const FrameRecord& record)
{
    const FrameRect r = RectOf(record);
    return {r.x, r.y, r.w, r.h, record.duration, record.offsetX, record.offsetY, record.next};
}

FrameValues ValuesOf(const FrameStaging& staging, int frame)
{
    const FrameRect r = RectOf(staging, frame);
    return {r.x, r.y, r.w, r.h, staging.duration[frame], staging.offsetX[frame], staging.offsetY[frame],
            staging.next[frame]};
}

std::ostream& operator<<(std::ostream& os, const FrameValues& v)
{
    return os << "(" << v.x << "," << v.y << " " << v.w << "x" << v.h << " dur " << v.duration << " off "
              << v.offsetX << "," << v.offsetY << " next " << v.next << ")";
}

// Frames with w <= 0 are skipped but keep their own indices, so a gap in the cuts shows which
// frames are empty.
std::vector<FrameCut> ExpectedCuts(const FrameRecord* records, int last)
{
    std::vector<FrameCut> cuts;
    for (int i = 0; i <= last; ++i) {
        const FrameRect r = RectOf(records[i]);
        if (records[i].w > 0) cuts.push_back({i, r.x, r.y, r.w, r.h});
    }
    return cuts;
}

ChainWalk WalkChain(const FrameRecord* records, int last, int start)
{
    ChainWalk walk;
    std::set<int> seen;
    int f = start;
    for (;;) {
        // The range check comes before any indexing of records. A last frame whose next is -1 ends
        // with leftAt = last + 1.
        if (f < 0 || f > last) {
            walk.leftAt = f;
            break;
        }
        // insert reports false when the frame is already in the set. That is how a cycle is found
        // and the frame it returns to is recorded.
        if (!seen.insert(f).second) {
            walk.loopsTo = f;
            break;
        }
        walk.frames.push_back(f);
        const int n = NextOf(records[f], f);
        // A frame whose next points to itself ends the walk as held. Each walk sets exactly one of
        // heldAt, loopsTo and leftAt; the other two stay -1.
        if (n == f) {
            walk.heldAt = f;
            break;
        }
        f = n;
    }
    return walk;
}

// Time rises before the comparison, so a frame with duration 3 is shown on three ticks, and a
// duration of 0 or 1 shows it once. The list is shorter than ticks when the chain leaves 0..last.
std::vector<int> ShownFrames(const FrameRecord* records, int last, int start, int ticks)
{
    std::vector<int> shown;
    int frame = start;
    int time = 0;
    for (int t = 0; t < ticks && frame >= 0 && frame <= last; ++t) {
        ++time;
        shown.push_back(frame);
        if (time >= records[frame].duration) {
            frame = NextOf(records[frame], frame);
            time = 0;
        }
    }
    return shown;
}

std::vector<std::string> CheckFrameTable(const FrameRecord* records, int last, int pictureW,
                                         int pictureH)
{
    std::vector<std::string> problems;
    auto report = [&](int frame, const std::string& what) {
        problems.push_back("frame " + std::to_string(frame) + ": " + what);
    };
    for (int i = 0; i <= last; ++i) {
        const FrameRecord& r = records[i];
        // next must be -1 or point inside the table, so next 30 on a table with last 29 is
        // reported.
        if (r.next < -1 || r.next > last) report(i, "next " + std::to_string(r.next) + " outside the table");
        if (r.next == -1 && i == last) report(i, "next -1 runs past the last frame");
        // The remaining checks compare exact values, so a rectangle that is not in whole pixels is
        // reported once and the rest of its checks are skipped.
        if (!Whole(r.x) || !Whole(r.y) || !Whole(r.w) || !Whole(r.h)) {
            report(i, "rectangle not in whole pixels");
            continue;
        }
        if (r.w == 0) {
            if (r.x != 0 || r.y != 0 || r.h != 0) report(i, "empty frame with a position or height");
            continue;
        }
        if (r.w < 0 || r.h <= 0) {
            report(i, "negative or empty size");
            continue;
        }
        // The far edge may equal the picture size: x 90 with w 10 fits a 100-wide picture, while x
        // 91 does not.
        if (r.x < 0 || r.y < 0 || r.x + r.w > pictureW || r.y + r.h > pictureH) {
            report(i, "rectangle " + FormatPixel(r.x) + "," + FormatPixel(r.y) + " " + FormatPixel(r.w) +
                          "x" + FormatPixel(r.h) + " outside the picture");
        }
    }
    return problems;
}

std::vector<std::pair<int, int>> FindPartialOverlaps(const FrameRecord* records, int last)
{
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a <= last; ++a) {
        const FrameRecord& p = records[a];
        // Only frames with a positive width and height take part. Each pair is tested once, with a
        // < b.
        if (!(p.w > 0 && p.h > 0)) continue;
        for (int b = a + 1; b <= last; ++b) {
            const FrameRecord& q = records[b];
            if (!(q.w > 0 && q.h > 0)) continue;
            // Two frames sharing an identical rectangle are allowed and are not reported.
            const bool same = p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
            // The comparisons are strict, so rectangles that only touch edges do not meet. With p
            // at x 0, w 10 and q at x 10, the test 10 < 10 fails.
            const bool meet = p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
            if (meet && !same) pairs.emplace_back(a, b);
        }
    }
    return pairs;
}

int FramesWithWidth(const FrameRecord* records, int last)
{
    int n = 0;
    // This counts the same frames ExpectedCuts keeps, so it equals the size of that vector.
    for (int i = 0; i <= last; ++i) n += records[i].w > 0 ? 1 : 0;
    return n;
}

std::string DumpFrameTable(const FrameRecord* records, int last)
{
    std::ostringstream out;
    out << "# frame x y w h duration offsetX offsetY next\n";
    for (int i = 0; i <= last; ++i) {
        const FrameRecord& r = records[i];
        out << i << ' ' << FormatPixel(r.x) << ' ' << FormatPixel(r.y) << ' ' << FormatPixel(r.w) << ' '
            << FormatPixel(r.h) << ' ' << r.duration << ' ' << r.offsetX << ' ' << r.offsetY << ' '
            << r.next << '\n';
    }
    return out.str();
}

std::string CompareWithGolden(const std::string& name, const std::string& dump)
{
    const std::string path = GoldenPath(name);
    // Only the exact value "1" writes the golden file. An unset variable or any other value
    // compares against it instead.
    const char* update = std::getenv("RAVELKEEP_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream file(path, std::ios::binary);
        file << dump;
        return file ? "" : "cannot write " + path;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return "no golden file " + path + " (run with RAVELKEEP_UPDATE_GOLDEN=1 to write it)";
    std::stringstream golden;
    golden << file.rdbuf();
    // Both files are opened in binary mode, so line endings are compared byte for byte.
    if (golden.str() == dump) return "";

    // Name the first line that differs.
    std::istringstream want(golden.str());
    std::istringstream got(dump);
    std::string a;
    std::string b;
    for (int line = 1;; ++line) {
        const bool moreWant = static_cast<bool>(std::getline(want, a));
        const bool moreGot = static_cast<bool>(std::getline(got, b));
        // When one side runs out first, its text is shown as "<end>" on the first differing line.
        if (!moreWant && !moreGot) break;
        if (!moreWant || !moreGot || a != b) {
            return name + " line " + std::to_string(line) + ": golden \"" + (moreWant ? a : "<end>") +
                   "\", now \"" + (moreGot ? b : "<end>") + "\"";
        }
    }
    // Reached when every line read matches but the strings still differ, for example when only a
    // final newline differs, since getline reads "a\n" and "a" alike.
    return name + " differs from its golden file";
}

// Expands inclusive ranges in order, so {{0, 3}, {7, 7}} gives 0, 1, 2, 3, 7.
std::vector<int> FrameList(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> frames;
    for (auto [a, b] : ranges) {
        for (int f = a; f <= b; ++f) frames.push_back(f);
    }
    return frames;
}

void ExpectChains(const FrameRecord* records, int last, int sheet, const std::vector<ChainCase>& chains,
                  const std::string& label)
{
    for (const ChainCase& c : chains) {
        // Cases that belong to other sheets are skipped, so one shared list can serve every sheet.
        if (c.sheet != sheet) continue;
        const ChainWalk walk = WalkChain(records, last, c.start);
        const std::string what = label + " " + std::to_string(sheet) + " " + c.use + " from " + std::to_string(c.start);
        EXPECT_EQ(walk.frames, c.frames) << what;
        // Only the end field matching c.end expects endFrame. The other two fields must stay -1.
        EXPECT_EQ(walk.heldAt, c.end == ChainEnd::Holds ? c.endFrame : -1) << what;
        EXPECT_EQ(walk.loopsTo, c.end == ChainEnd::Loops ? c.endFrame : -1) << what;
        EXPECT_EQ(walk.leftAt, c.end == ChainEnd::Leaves ? c.endFrame : -1) << what;
    }
}
