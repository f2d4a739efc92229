// The story-event player on a host screen: starting and the seen flags, the player's keys, the
// closing fade, the music fade, the restart key, the text wipe and the portrait slide.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/event_host.h"
#include "shell/shell.h"

namespace {

using Strings = std::vector<std::string>;

const Strings kBlankPortraits = {"img/Color.tga", "img/Color.tga", "img/Color.tga"};

class EventPlayer : public EventHost {};

// The x of each portrait row drawn in a frame.
std::vector<int> PortraitX(const HostFrame& f)
{
    std::vector<int> x;
    for (int r = 0; r < 2; ++r)
        for (const FrameDrawCall& d : f.Of(40 + r)) x.push_back(int(d.args[0]));
    return x;
}

}  // namespace

TEST_F(EventPlayer, StartsOnlyUnseenEventsAndMarksThemSeenButTheFinalBossForm)
{
    // A seen event changes nothing, not even a running event.
    Start(StoryEvent::FIRST_FLOOR_CELL);
    ReachStep(2);
    const int timer = gEventStepTimer;
    Slot().eventSeen[StoryEvent::EXIT_BARRED] = 1;
    EXPECT_EQ(Start(StoryEvent::EXIT_BARRED), Strings{});
    EXPECT_EQ(gEventId, StoryEvent::FIRST_FLOOR_CELL);
    EXPECT_EQ(gLastEventId, StoryEvent::FIRST_FLOOR_CELL);
    EXPECT_EQ(gEventStep, 2);
    EXPECT_EQ(gEventStepTimer, timer);

    // An unseen one replaces it from its first step and is marked.
    gFooterIconFrames = 30;
    Start(StoryEvent::ARRIVAL_D4F1);
    EXPECT_EQ(gEventId, StoryEvent::ARRIVAL_D4F1);
    EXPECT_EQ(gLastEventId, StoryEvent::ARRIVAL_D4F1);
    EXPECT_EQ(gEventStep, 0);
    EXPECT_EQ(gFooterIconFrames, 0);
    EXPECT_EQ(Slot().eventSeen[StoryEvent::ARRIVAL_D4F1], 1);

    // The final boss's event plays at every transformation and is never marked.
    for (int time = 0; time < 2; ++time) {
        ResetEvent();
        EXPECT_NE(Start(StoryEvent::FINAL_BOSS_FORM), Strings{});
        EXPECT_EQ(gEventId, StoryEvent::FINAL_BOSS_FORM);
        EXPECT_EQ(Slot().eventSeen[StoryEvent::FINAL_BOSS_FORM], 0);
    }

    // The shared start skips the seen test and is what every start path records.
    ResetEvent();
    BeginEvent(StoryEvent::ARRIVAL_D4F1);
    EXPECT_EQ(gEventId, StoryEvent::ARRIVAL_D4F1);
    EXPECT_EQ(gLastEventId, StoryEvent::ARRIVAL_D4F1);

    // The flags live in the record being played.
    EXPECT_EQ(gSaveSlots[0].eventSeen[StoryEvent::ARRIVAL_D4F1], 0);
}

TEST_F(EventPlayer, IgnoresNumbersOutsideTheEvents)
{
    Start(StoryEvent::NEW_GAME);
    ReachStep(3);
    static SaveSlot before;
    before = Slot();
    for (int n : {-1, 15, 64, 127, 128, 999, -1000}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Start(n), Strings{});
        StartRecording();
        BeginEvent(n);
        BuildEventScript(n);
        EXPECT_TRUE(StopRecording().empty());
        EXPECT_EQ(gEventId, StoryEvent::NEW_GAME);
        EXPECT_EQ(gLastEventId, StoryEvent::NEW_GAME);
        EXPECT_EQ(gEventStep, 3);
        EXPECT_EQ(std::memcmp(&before, &Slot(), sizeof before), 0);
    }
}

// Keys on event 0: step 0 lasts one frame, step 1 120 frames, steps 2..5 wait, step 6 60 frames.
TEST_F(EventPlayer, WaitStepsAdvanceOnAConfirmPressOrEverySecondFrameOfAHeldCancel)
{
    Start(StoryEvent::NEW_GAME);
    RunFrame();
    EXPECT_EQ(gEventStep, 1);   // the first frame already leaves step 0
    ReachStep(2);

    struct Case {
        const char* what;
        int button;
        std::vector<int> steps;   // after each of 7 frames with the button held from the first
    };
    const Case cases[] = {
        {"CONFIRM held", Button::CONFIRM, {3, 3, 3, 3, 3, 3, 3}},
        {"CANCEL held", Button::CANCEL, {3, 3, 4, 4, 5, 5, 6}},
        {"SPACE in a timed step", Button::SPACE, {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeginEvent(StoryEvent::NEW_GAME);
        ReachStep(c.button == Button::SPACE ? 1 : 2);
        std::vector<int> steps;
        std::vector<int> played;
        for (int k = 0; k < 7; ++k) {
            HostFrame f = RunFrame({c.button});
            steps.push_back(gEventStep);
            for (int n : f.Played()) played.push_back(n);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(played, std::vector<int>(size_t(c.steps.back() - c.steps.front() + (c.button == Button::SPACE ? 0 : 1)), 7));
        EXPECT_EQ(gEventFinished, 0);
    }
}

TEST_F(EventPlayer, SpaceOnAWaitStepSkipsTheRest)
{
    // Event 6: step 3 (timed) would play sound 88 when entered.
    Start(StoryEvent::LAST_GUARDIAN);
    ReachStep(2);
    RunFrames(20);
    HostFrame f = RunFrame({Button::SPACE});
    EXPECT_EQ(f.sounds, (Strings{"stop", "2"}));
    EXPECT_EQ(f.loads, kBlankPortraits);
    EXPECT_EQ(gEventFinished, 1);
    EXPECT_EQ(gEventStep, 2);
    // The message stays over the closing frames; nothing else plays; the tenth frame ends it.
    for (int k = 2; k <= 10; ++k) {
        f = RunFrame();
        EXPECT_EQ(f.Of(16).size(), 1u) << "frame " << k;
        EXPECT_TRUE(f.sounds.empty());
        EXPECT_EQ(f.running, k < 10 ? 1 : 0);
    }
    EXPECT_EQ(gEventId, -1);
    EXPECT_EQ(f.loads, kBlankPortraits);

    // CONFIRM and SPACE together: the step advances first (and its sound 7 is cut at once).
    Slot().eventSeen[StoryEvent::LAST_GUARDIAN] = 0;
    Start(StoryEvent::LAST_GUARDIAN);
    ReachStep(2);
    f = RunFrame({Button::CONFIRM, Button::SPACE});
    EXPECT_EQ(gEventStep, 3);
    EXPECT_EQ(gEventFinished, 1);
    EXPECT_EQ(f.sounds, (Strings{"stop", "7", "stop", "2", "88"}));
    for (int k = 2; k <= 10; ++k) EXPECT_TRUE(RunFrame().sounds.empty());
    EXPECT_EQ(gEventId, -1);
}

TEST_F(EventPlayer, TheShadeRisesOverTenFramesAndSinksOverTheTenClosingFrames)
{
    auto shade = [](const HostFrame& f) {
        std::vector<FrameDrawCall> d = f.Of(28);
        return d.size() == 1 && d[0].frame == 42 ? Describe(d[0]) : std::string("none");
    };
    auto over = [](int top) { return "28:42 over 0," + std::to_string(top) + "-400,240"; };
    Start(StoryEvent::FIRST_ENTRY);
    for (int k = 0; k <= 11; ++k) EXPECT_EQ(shade(RunFrame()), over(240 - std::min(24 * k, 240))) << k;
    ReachStep(5);
    RunFrame();
    RunFrame({Button::CONFIRM});   // the end step: the closing starts
    ASSERT_EQ(gEventFinished, 1);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(shade(RunFrame()), over(24 * k)) << k;
    EXPECT_EQ(gEventId, -1);
    EXPECT_EQ(shade(RunFrame()), "none");
}

TEST_F(EventPlayer, MusicSinksDuringTheGuardianEventsButNeverBelowSilence)
{
    struct Case {
        int event;
        int volume;                 // BGM_VOLUME 0..4
        std::vector<int> expected;  // kit volume after frames 1, 100, 200, 300
    };
    const Case cases[] = {
        {6, 4, {254, 229, 204, 204}},
        {10, 1, {63, 38, 12, 12}},
        {11, 4, {254}},              // no script: it closes after 10 frames
        {7, 0, {0, 0, 0, 0}},
        {5, 4, {}},                  // other events leave the music alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("event " + std::to_string(c.event) + " volume " + std::to_string(c.volume));
        Slot().options[GameOption::BGM_VOLUME] = c.volume;
        BeginEvent(c.event);
        std::vector<int> got;
        for (int k = 1; k <= 300 && gEventId != -1; ++k) {
            HostFrame f = RunFrame();
            EXPECT_LE(f.musicVolumes.size(), 1u);
            for (int v : f.musicVolumes) EXPECT_GE(v, 0);
            if ((k == 1 || k % 100 == 0) && !f.musicVolumes.empty()) got.push_back(f.musicVolumes[0]);
            if (c.expected.empty()) {
                EXPECT_TRUE(f.musicVolumes.empty());
            }
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(EventPlayer, RestartKeyReplaysTheLastStartedEventFromItsFirstStep)
{
    Start(StoryEvent::FIRST_DEFEAT);
    ReachStep(8);
    Slot().eventSeen[StoryEvent::FIRST_DEFEAT] = 0;   // to see that the restart leaves it alone
    gKeyHold[82] = 2;   // held, not pressed: nothing
    RunFrame();
    EXPECT_EQ(gEventStep, 8);

    gKeyHold[82] = 1;
    HostFrame f = RunFrame();
    gKeyHold[82] = 0;
    EXPECT_EQ(gEventId, StoryEvent::FIRST_DEFEAT);
    EXPECT_EQ(gEventStep, 0);
    EXPECT_EQ(gEventFrame, 0);
    EXPECT_EQ(gFooterIconFrames, 0);
    EXPECT_EQ(f.loads, (Strings{"img/Chara00.tga", "img/Chara06.tga"}));   // the text stays loaded
    EXPECT_EQ(Slot().eventSeen[StoryEvent::FIRST_DEFEAT], 0);
    EXPECT_EQ(PortraitX(RunFrame()), (std::vector<int>{-230, 400}));

    // The battle's start of the final boss event is the last start too.
    BeginEvent(StoryEvent::FINAL_BOSS_FORM);
    ReachStep(4);
    gKeyHold[82] = 1;
    RunFrame();
    gKeyHold[82] = 0;
    EXPECT_EQ(gEventId, StoryEvent::FINAL_BOSS_FORM);
    EXPECT_EQ(gEventStep, 0);
}

TEST_F(EventPlayer, LinesWipeInFromTheLeftTheSecondTenFramesAfterTheFirst)
{
    // Event 0: step 2 opens the first window (L2); steps 3 and 4 are L1 and step 5 L2 again.
    Start(StoryEvent::NEW_GAME);
    ReachStep(2);
    for (int k = 1; k <= 9; ++k) {
        HostFrame f = RunFrame();
        EXPECT_EQ(f.Of(16).size(), k < 9 ? 0u : 2u) << "window frame " << k;   // from the 9th on
    }
    ReachStep(5);   // a later window is whole at once: its text shows on its first frame
    std::vector<Strings> covers;
    for (int t = 0; t <= 20; ++t) {
        HostFrame f = RunFrame();
        Strings c;
        for (const FrameDrawCall& d : f.draws)
            if (d.slot == 56 || d.slot == 16) c.push_back(Describe(d));
        if (t == 0 || t == 5 || t == 10 || t == 20) covers.push_back(c);
    }
    const std::vector<Strings> expected = {
        {"56:0 over 24,198-360,214", "16:4 at 24,198", "56:0 over 24,198-360,214", "16:5 at 24,214",
         "56:0 over 24,214-360,230"},
        {"56:0 over 24,198-360,214", "16:4 at 24,198", "56:0 over 194,198-360,214", "16:5 at 24,214",
         "56:0 over 24,214-360,230"},
        {"56:0 over 24,198-360,214", "16:4 at 24,198", "56:0 over 360,198-360,214", "16:5 at 24,214",
         "56:0 over 24,214-360,230"},
        {"56:0 over 24,198-360,214", "16:4 at 24,198", "56:0 over 360,198-360,214", "16:5 at 24,214",
         "56:0 over 360,214-360,230"},
    };
    EXPECT_EQ(covers, expected);
}

TEST_F(EventPlayer, TimedStepsSlidePortraitsInEqualSharesAndWaitStepsHoldThem)
{
    // Event 8 step 2: row 1 from 400 to 180 over 120 frames, 1.83 pixels a frame, snapping onto
    // its target once within 3 pixels.
    Start(8);
    ReachStep(2);
    std::vector<int> row1 = {400};
    for (int k = 1; k <= 120; ++k) row1.push_back(PortraitX(RunFrame()).at(1));
    EXPECT_EQ(row1[1], 398);
    for (size_t k = 1; k < row1.size(); ++k) {
        const int step = row1[k - 1] - row1[k];
        if (row1[k - 1] == 180) {
            EXPECT_EQ(step, 0) << k;
        } else {
            EXPECT_TRUE(step >= 1 && step <= 3) << k << ": " << row1[k - 1] << " to " << row1[k];
        }
    }
    EXPECT_EQ(row1[118], 183);
    EXPECT_EQ(row1[119], 180);
    EXPECT_EQ(gEventStep, 3);

    // Event 2: row 0 leaves at step 26 and stays off screen through the wait steps 27..29,
    // although step 27's target is -50.
    Start(StoryEvent::FIRST_DEFEAT);
    ReachStep(26);
    int left = 0;
    for (int k = 1; k <= 30; ++k) left = PortraitX(RunFrame()).at(0);
    EXPECT_LE(left, -399);
    for (int s = 27; s <= 29; ++s) {
        ReachStep(s);
        EXPECT_EQ(PortraitX(RunFrame()).at(0), left) << "step " << s;
    }
}

TEST_F(EventPlayer, DebugModeShowsTheStepNumber)
{
    Start(StoryEvent::FIRST_DEFEAT);
    ReachStep(12);
    gDebugMode = 1;
    Strings digits;
    for (const FrameDrawCall& d : RunFrame().Of(UiImage::NUMBER)) digits.push_back(Describe(d));
    EXPECT_EQ(digits, (Strings{"53:521 at 0,0", "53:522 at 10,0"}));
    gDebugMode = 0;
    EXPECT_TRUE(RunFrame().Of(UiImage::NUMBER).empty());
}

TEST_F(EventPlayer, AnIdlePlayerDoesNothing)
{
    ResetEvent();
    gKeyHold[82] = 1;
    StartRecording();
    DrawEvent();
    EXPECT_EQ(UpdateEvent(), 0);
    EXPECT_TRUE(StopRecording().empty());
    EXPECT_EQ(gEventId, -1);
    gKeyHold[82] = 0;
}
