// The 15 story events played through on a host screen, step by step against their scripts as the
// game's design gives them (one table per event, rows as written there: steps, duration, talk
// window with sounds, portrait x of rows 0 and 1 with M for mirrored).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/event_host.h"
#include "shell/shell.h"

namespace {

// One event's script: the event number, its portrait pictures and its rows as text.
struct DesignTable {
    int event;
    int portrait[2];   // picture numbers of rows 0 and 1, -1 none
    std::vector<const char*> rows;
};

// Events 4 and 5 have the same steps.
const std::vector<const char*> kExitBarredRows = {"0 | 1 | - | -230 M | -",
                                                  "1 | 60 | - | -50 M | -",
                                                  "2..4 | wait | L1, L1, L1 | -50 M | -",
                                                  "5 | 60 | - | 400 M | -",
                                                  "6 | end"};

// The wait row "2..5 | wait | L2, L1, L1, L2" expands to four wait steps: step 2 shows a left
// window with 2 lines, steps 3 and 4 with 1 line each, and step 5 with 2 lines.
const DesignTable kDesign[] = {
    {0, {0, -1}, {"0 | 1 | - | -430 M | -",
                  "1 | 120 | - | -50 M | -",
                  "2..5 | wait | L2, L1, L1, L2 | -50 M | -",
                  "6 | 60 | - | 600 M | -",
                  "7 | end"}},
    {1, {0, -1}, {"0 | 1 | - | -430 M | -",
                  "1 | 120 | - | -50 M | -",
                  "2..5 | wait | L1, L1, L1, L1 | -50 M | -",
                  "6 | end"}},
    {2, {0, 6}, {"0 | 1 | - | -230 M | 400 M",
                 "1 | 120 | - | -50 M | 400 M",
                 "2 | 20 | - | -50 M | 400 M",
                 "3..5 | wait | L1, L1, L2 | -50 M | 400 M",
                 "6 | 20 | - | -50 M | 196 M",
                 "7..25 | wait | R1, R2, R1, L1, R1, R2, L1, R2, R2, R2, R2, L1, R1, R1, L1, L1, R1, L1, L1 | -50 M | 196 M",
                 "26 | 30 | - | -400 | 196 M",
                 "27 | wait | R1 | -50 M | 196 M",
                 "28..29 | wait | R1, R2 | -400 | 196 M",
                 "30 | end"}},
    {3, {0, -1}, {"0 | 1 | - | -230 M | -",
                  "1 | 60 | - | -50 M | -",
                  "2..3 | wait | L1, L1 | -50 M | -",
                  "4 | 60 | - | 400 M | -",
                  "5 | end"}},
    {4, {0, -1}, kExitBarredRows},
    {5, {0, -1}, kExitBarredRows},
    {6, {0, 10}, {"0 | 1 | - | -230 M | 400",
                  "1 | 60 | - | -50 M | 400",
                  "2 | wait | L1 | -50 M | 400",
                  "3 | 120 | - (88) | -50 M | 400",
                  "4 | wait | L1 | -50 M | 400",
                  "5 | 120 | - (88) | -50 M | 400",
                  "6 | 120 | - (88) | -50 M | 400",
                  "7 | 10 | - (88) | -50 M | 196",
                  "8..14 | wait | L1, R1 (89), L1, R1 (89), L1, R1 (90), L1 | -50 M | 196",
                  "15 | 10 | - | -350 M | 496",
                  "16 | end"}},
    {7, {0, 11}, {"0 | 1 | - | -230 M | 400",
                  "1 | 60 | - | -50 M | 400",
                  "2 | wait | L1 | -50 M | 400",
                  "3 | 10 | no window, 1 line | -50 M | 170",
                  "4 | 20 | no window, 1 line | -50 M | 170",
                  "5..11 | wait | R1 (91), L1, R1 (92), L1, R1 (92), L1, L1 | -50 M | 170",
                  "12 | 10 | - | -350 M | 470",
                  "13 | end"}},
    {8, {0, 12}, {"0 | 1 | - | -230 M | 400",
                  "1 | 60 | - | -50 M | 400",
                  "2 | 120 | - | -50 M | 180",
                  "3 | wait | L1 | -50 M | 180",
                  "4, 8, 12 | 10 | - | -50 M | 164",
                  "5, 9, 13 | 10 | - (4) | -50 M | 164",
                  "6, 10, 14 | 10 | - | -50 M | 180",
                  "7, 11, 15 | wait | L1 | -50 M | 180",
                  "16 | 10 | - | -350 M | 480",
                  "17 | end"}},
    {9, {0, 13}, {"0 | 1 | - | -230 M | 400",
                  "1 | 60 | - | -50 M | 400",
                  "2 | wait | L1 | -50 M | 400",
                  "3 | 10 | - | -50 M | 196",
                  "4 | 20 | - | -50 M | 196",
                  "5 | wait | L1 | -50 M | 196",
                  "6 | 120 | - (93) | -50 M | 196",
                  "7 | wait | L1 | -50 M | 196",
                  "8 | 120 | - (93) | -50 M | 196",
                  "9 | wait | L2 | -50 M | 196",
                  "10 | 180 | - (94) | -50 M | 196",
                  "11 | wait | L2 | -50 M | 196",
                  "12 | 10 | - | -350 M | 480",
                  "13 | end"}},
    {10, {0, 14}, {"0 | 1 | - | -230 M | 400",
                   "1 | 60 | - | -50 M | 400",
                   "2 | wait | L2 | -50 M | 400",
                   "3 | 30 | - | -50 M | 180",
                   "4..25 | wait | R1, R1, L2, R1, L2, R1, L1, R1, R2, L1, R2, L1, R2, L2, R1, L2, R2, L2, R1, L2, R1, L2 | -50 M | 180",
                   "26 | 10 | - | -350 M | 480",
                   "27 | end"}},
    {12, {0, -1}, {"0 | 1 | - | -430 M | -",
                   "1 | 120 | - | -50 M | -",
                   "2..5 | wait | L2, L2, L2, L1 | -50 M | -",
                   "6 | 60 | - | 600 M | -",
                   "7 | end"}},
    {13, {0, -1}, {"0 | 1 | - | -430 M | -",
                   "1 | 120 | - | -50 M | -",
                   "2..6 | wait | L1, L2, L1, L2, L2 | -50 M | -",
                   "7 | 60 | - | 600 M | -",
                   "8 | end"}},
    {14, {0, 14}, {"0 | 1 | - | -230 M | 400",
                   "1 | 60 | - | -50 M | 180",
                   "2..10 | wait | R2, L2, R2, L1, L1, R2, L1, R2, L2 | -50 M | 180",
                   "11 | 10 | - | -350 M | 480",
                   "12 | end"}},
};

// One step of a design table.
struct Step {
    int duration = 0;   // frames; 0 waits for the player; -1 the end step
    // The effect number expected on the frame that enters this step, or -1 for none.
    int sound = -1;
    int side = -1;      // 0 left, 1 right, -1 no window
    int lines = 0;
    int x[2] = {0, 0};
    int mirrored[2] = {0, 0};
};

// A string that is empty or all spaces comes back as "".
std::string Trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(' ');
    const size_t b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<std::string> Split(const std::string& s, char by)
{
    std::vector<std::string> out;
    std::stringstream in(s);
    // Each piece is trimmed. getline produces no empty piece after a trailing separator.
    for (std::string part; std::getline(in, part, by);) out.push_back(Trim(part));
    return out;
}

// "3..5" or "4, 8, 12" or "7".
std::vector<int> StepNumbers(const std::string& s)
{
    std::vector<int> out;
    // The range is inclusive at both ends: "3..5" gives 3, 4 and 5.
    if (const size_t dots = s.find(".."); dots != std::string::npos) {
        for (int k = std::stoi(s.substr(0, dots)); k <= std::stoi(s.substr(dots + 2)); ++k) out.push_back(k);
    } else {
        for (const std::string& k : Split(s, ',')) out.push_back(std::stoi(k));
    }
    return out;
}

// "L2", "R1 (89)", "-", "- (88)".
void ReadWindow(const std::string& w, Step* step)
{
    if (w.rfind("no window", 0) == 0) {   // "no window, 1 line"
        // stoi skips the leading space and stops at the first non-digit, so ", 1 line" gives 1.
        // The side stays -1.
        step->lines = std::stoi(w.substr(w.find(',') + 1));
        return;
    }
    // "R1 (89)" sets sound 89. "- (88)" sets sound 88 but leaves the side at -1 and the lines at
    // 0.
    if (const size_t open = w.find('('); open != std::string::npos) step->sound = std::stoi(w.substr(open + 1));
    if (w[0] == 'L' || w[0] == 'R') {
        step->side = w[0] == 'L' ? 0 : 1;
        // The digit after the side letter is the line count: "L2" gives side 0 with 2 lines.
        step->lines = w[1] - '0';
    }
}

// "-430 M", "400", "-".
void ReadPortrait(const std::string& x, int row, Step* step)
{
    if (x == "-") return;
    // stoi reads only the leading number of "-430 M", which gives -430. The trailing M marks the
    // row as mirrored.
    step->x[row] = std::stoi(x);
    step->mirrored[row] = x.back() == 'M';
}

std::vector<Step> Expand(const DesignTable& t)
{
    std::vector<Step> steps;
    for (const char* row : t.rows) {
        const std::vector<std::string> col = Split(row, '|');
        const std::vector<int> numbers = StepNumbers(col[0]);
        // End rows keep a single "-" window. A "no window" entry is taken whole because it
        // contains a comma.
        std::vector<std::string> windows = {"-"};
        if (col[1] != "end") windows = col[2].rfind("no window", 0) == 0 ? std::vector<std::string>{col[2]}
                                                                          : Split(col[2], ',');
        for (size_t i = 0; i < numbers.size(); ++i) {
            Step s;
            if (col[1] == "end") {
                s.duration = -1;
            } else {
                s.duration = col[1] == "wait" ? 0 : std::stoi(col[1]);
                // A single window applies to every step the row names (for example "4, 8, 12 | 10
                // | -"). Otherwise the i-th window goes to the i-th step, and at() throws if the
                // row lists too few.
                ReadWindow(windows.size() == 1 ? windows[0] : windows.at(i), &s);
                ReadPortrait(col[3], 0, &s);
                ReadPortrait(col[4], 1, &s);
            }
            // The vector grows to fit the highest step seen. This lets rows like "4, 8, 12" fill
            // steps out of order, with later rows filling the gaps.
            if (steps.size() <= size_t(numbers[i])) steps.resize(size_t(numbers[i]) + 1);
            steps[size_t(numbers[i])] = s;
        }
    }
    return steps;
}

// Lets gtest print a failing parameter as "event N" rather than as raw bytes.
void PrintTo(const DesignTable& t, std::ostream* os)
{
    *os << "event " << t.event;
}

class EventScripts : public EventHost, public ::testing::WithParamInterface<DesignTable> {};

// Where each portrait row was drawn in a frame (x, mirrored), and which side the talk window's
// pointer was on (-1 none).
struct Seen {
    std::vector<std::pair<int, bool>> rows;
    int side = -1;
    std::vector<int> text;
};

// Portrait rows are read from image slots 40 and 41 (x and whether mirrored). The window pointer
// is frame 35 in slot 54, left when its x is below 200. Text lines are the frame numbers drawn in
// slot 16.
Seen Look(const HostFrame& f)
{
    Seen s;
    for (int r = 0; r < 2; ++r)
        for (const FrameDrawCall& d : f.Of(40 + r))
            s.rows.push_back({int(d.args[0]), d.op == "GfxDrawImageMirrored"});
    for (const FrameDrawCall& d : f.Of(54))
        if (d.frame == 35) s.side = d.args[0] < 200 ? 0 : 1;
    for (const FrameDrawCall& d : f.Of(16)) s.text.push_back(d.frame);
    return s;
}

}  // namespace

TEST_P(EventScripts, EveryStepPlaysAsDesigned)
{
    const DesignTable& t = GetParam();
    const std::vector<Step> design = Expand(t);
    // A second portrait of -1 means only one row is drawn.
    const int rows = t.portrait[1] == -1 ? 1 : 2;

    // The start loads the event's text and its portraits.
    std::vector<std::string> loads = {"img/00/EventText" + std::string(t.event < 10 ? "0" : "") + std::to_string(t.event) + ".tga"};
    for (int r = 0; r < rows; ++r) loads.push_back("img/Chara" + std::string(t.portrait[r] < 10 ? "0" : "") + std::to_string(t.portrait[r]) + ".tga");
    if (t.event == StoryEvent::FIRST_DEFEAT) loads.push_back("img/00/CityTextTalk00.tga");   // the guild talk after it
    EXPECT_EQ(Start(t.event), loads);
    ASSERT_EQ(gEventId, t.event);
    // Starting marks the event as seen, except FINAL_BOSS_FORM, which stays 0.
    EXPECT_EQ(Slot().eventSeen[t.event], t.event == StoryEvent::FINAL_BOSS_FORM ? 0 : 1);

    int textFrame = 0;              // the design's running count of message lines
    std::pair<int, bool> last[2];   // where each row was drawn on the previous frame
    // The last expanded step is the end step; it is checked after the loop rather than played
    // here.
    for (size_t s = 0; s + 1 < design.size(); ++s) {
        SCOPED_TRACE("step " + std::to_string(s));
        const Step& step = design[s];
        ASSERT_EQ(gEventStep, int(s));
        HostFrame f;
        Seen seen;
        if (step.duration > 0) {
            // A timed step lasts exactly its frames, shows no window and slides each portrait onto
            // its target by its last frame.
            for (int k = 1; k <= step.duration; ++k) {
                // With duration 60, frames 1 to 59 stay on the step and frame 60 moves to the next
                // one.
                f = RunFrame();
                seen = Look(f);
                ASSERT_EQ(seen.rows.size(), size_t(rows));
                EXPECT_EQ(seen.side, -1);
                EXPECT_TRUE(seen.text.empty());
                EXPECT_EQ(gEventStep, k < step.duration ? int(s) : int(s) + 1) << "frame " << k;
            }
            // Allows 1 pixel of error at the slide's target.
            for (int r = 0; r < rows; ++r) EXPECT_LE(std::abs(seen.rows[size_t(r)].first - step.x[r]), 1) << "row " << r;
        } else {
            // A wait step: the window on its side, its lines wiped in, nothing moving; CONFIRM on the
            // 22nd frame goes on (sound 7 after stopping every effect).
            for (int k = 1; k <= 21; ++k) {
                // Position is compared with `last`, which the previous step set, so the first wait
                // frame must show each row where the previous step left it.
                seen = Look(RunFrame());
                ASSERT_EQ(seen.rows.size(), size_t(rows));
                for (int r = 0; r < rows; ++r) {
                    EXPECT_EQ(seen.rows[size_t(r)].first, last[r].first) << "row " << r << " frame " << k;
                    last[r] = seen.rows[size_t(r)];
                }
            }
            f = RunFrame({Button::CONFIRM});
            seen = Look(f);
            EXPECT_EQ(seen.side, step.side);
            std::vector<int> text;
            for (int i = 0; i < step.lines; ++i) text.push_back(textFrame + i);
            EXPECT_EQ(seen.text, text);
            EXPECT_EQ(gEventStep, int(s) + 1);
        }
        for (int r = 0; r < rows; ++r) {
            EXPECT_EQ(seen.rows[size_t(r)].second, step.mirrored[r] == 1) << "row " << r;
            last[r] = seen.rows[size_t(r)];
        }
        if (s == 0) {
            // Step 0 lasts one frame and puts each portrait exactly at its starting x, such as
            // -430.
            for (int r = 0; r < rows; ++r) EXPECT_EQ(seen.rows[size_t(r)].first, step.x[r]) << "row " << r;
        }
        textFrame += step.lines;

        // The sounds of the frame that entered the next step.
        std::vector<std::string> sounds;
        // Leaving a wait step stops every effect and plays 7, followed by the next step's own
        // sound. In event 6, confirming step 2 gives "stop", "7", "88".
        if (step.duration == 0) sounds = {"stop", "7"};
        if (design[s + 1].sound != -1) sounds.push_back(std::to_string(design[s + 1].sound));
        EXPECT_EQ(f.sounds, sounds);
    }

    // The end step closes the event over 10 frames, the frame that reached it included.
    EXPECT_EQ(gEventStep, int(design.size()) - 1);
    EXPECT_EQ(gEventFinished, 1);
    // Together with the frame that reached the end step, eight frames still running and a ninth
    // that returns 0 make the 10 frames of closing.
    HostFrame f = RunFrames(8);
    EXPECT_EQ(f.running, 1);
    f = RunFrame();
    EXPECT_EQ(f.running, 0);
    EXPECT_EQ(gEventId, -1);
}

INSTANTIATE_TEST_SUITE_P(AllScripts, EventScripts, ::testing::ValuesIn(kDesign),
                         [](const ::testing::TestParamInfo<DesignTable>& info) {
                             // Names each case after its event, from Event0 to Event14.
                             return "Event" + std::to_string(info.param.event);
                         });

// Event 11 has no script: started anyway (nothing in the game does), it draws only the shade and
// closes by itself.
TEST_F(EventHost, EventElevenHasNoScriptAndClosesAtOnce)
{
    // Only the text picture is loaded, with no portraits.
    EXPECT_EQ(Start(11), std::vector<std::string>{"img/00/EventText11.tga"});
    ASSERT_EQ(gEventId, 11);
    HostFrame f;
    int frames = 0;
    // Runs until UpdateEvent answers 0, with a cap of 100 frames. No portrait, pointer or text is
    // drawn on any frame.
    do {
        f = RunFrame();
        ++frames;
        EXPECT_TRUE(f.Of(40).empty() && f.Of(54).empty() && f.Of(16).empty());
    } while (f.running == 1 && frames < 100);
    EXPECT_EQ(frames, 10);
}
