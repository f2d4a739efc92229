// The class change: a member who has reached the level of the next change picks one of the (at
// most two) classes the class tree offers and, after a yes, watches a 300-frame cut-in in which
// the change is made. Each class teaches a skill and adds power and evasion; the changes made open
// accessory slots.
#include <algorithm>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/party_screens.h"

// Rebuilt every frame by RunClassChange from the chosen member's save data; -1 marks an empty
// option, and option 0 is always filled before option 1.
int gClassOptions[2] = {-1, -1};
// The level the chosen member must reach for the next change. It is recomputed every frame and is
// gMaxLevel once no change is left.
int gClassRequiredLevel;

namespace {

constexpr int kChanges = 6;        // the tree's depth
constexpr int kClasses = 7;        // 0 the first class, 1..6 those of the tree
constexpr int kSixthName = 7;      // the class name after the sixth change
constexpr int kHighestName = 8;    // ... at the highest level

// Cursor indices into gMenuCursors; gMenuCursors[0] is the member's position in the party.
constexpr int kOption = 1;         // gMenuCursors[1]: the box chosen
constexpr int kAnswer = 2;         // gMenuCursors[2]: 0 yes, 1 no

namespace ClassState {
// Screen states kept in gMenuStates[0] and dispatched by RunClassChange; the values below CUT_IN
// also show the lower text window.
enum : int {
    MEMBER = 0,
    CLASS = 1,
    LEVEL_TOO_LOW = 2,
    NO_CHANGE_LEFT = 3,
    QUESTION = 4,
    CUT_IN = 10,
    DONE = 11,
};
}

// Pictures by image id.
constexpr int kSkillNames = 38;     // "img/%02d/BattleText%02d.tga" of the member: skill k is frame k
constexpr int kClassNames = 51;     // "img/%02d/ClassName%02d.tga" of the member
constexpr int kClassPicture = 90;   // "img/ClassChange%02d.jpg" of the member
constexpr int kSkillTexts = 102;    // "img/%02d/BattleTextExp%02d.tga" of the member

// The cut-in.
constexpr int kCutInEnd = 300;
constexpr int kChangeAt = 180;
constexpr int kPoseAt = 10;
constexpr int kFallFrom = 190;
constexpr int kCutInColour[6] = {42, 38, 33, 35, 36, 39};   // by character
constexpr int kPose[5] = {29, 42, 56, 54, 43};              // by character
constexpr int kChangeSound = 107;
constexpr int kTownMusic = 3;

constexpr GrowingWidth kBoxWidth = {19, 19, 0, 190};

// Set by StartCutIn; RunCutIn does nothing while this is not a valid actor slot.
int gCutInActor;   // the slot of the member's actor in the cut-in

int SelectedCharacter()
{
    return Slot().party[gMenuCursors[0]];
}

bool IsCharacter(int ch)
{
    return ch >= 0 && ch < kCharacterRecords;
}

// A position with no valid character counts as fully changed, so CONFIRM gives the no-change
// message and the level lookup falls back to gMaxLevel.
int Changes(int ch)
{
    return IsCharacter(ch) ? Slot().classChanges[ch] : kChanges;
}

// Each character owns 16 skill flags; class k teaches skill k + 1, which ChangeClass sets.
bool Learned(int ch, int skill)
{
    return Slot().skillLearned[16 * ch + skill] != 0;
}

// The frame of the class name of character ch as it stands.
int CurrentNameFrame(int ch)
{
    // Before the sixth change the class id is the name frame; after it the name depends only on
    // whether the member is at gMaxLevel.
    if (Changes(ch) < kChanges) return Slot().classId[ch];
    return GetLevel(ch) >= gMaxLevel ? kHighestName : kSixthName;
}

int OptionCount()
{
    // Because option 0 is filled first, a count of 1 always means the one class is in
    // gClassOptions[0].
    return (gClassOptions[0] >= 0 ? 1 : 0) + (gClassOptions[1] >= 0 ? 1 : 0);
}

// Draws frame `frame` of image `id` centred on (cx, cy), its left `fraction` shown.
void DrawCentredPart(int cx, int cy, float fraction, int id, int frame)
{
    // Resolves the real slot so the frame's full size can be read; the centre is placed from the
    // whole frame, so a partial fraction reveals from the left edge of the centred box rather than
    // staying centred.
    int slot = id;
    ResolveImageSlot(&slot);
    if (!IsSlotFrame(slot, frame)) return;
    const FrameRecord& r = gFrameRecords[slot][frame];
    DrawFramePart(cx - static_cast<int>(r.w / 2), cy - static_cast<int>(r.h / 2), 0.0f, 0.0f, fraction, 1.0f, id,
                  frame);
}

void DrawNameBand(int ch)
{
    DrawColourBox(0, 192, 180, 220, TownColour::NAME_BAND);
    DrawFrame(30, 196, TownImage::CITY_TEXT, 4, 0);
    DrawColourBox(48, 155, 176, 186, TownColour::DIM);
    DrawFrame(48, 156, kClassNames, CurrentNameFrame(ch), 0);
    DrawFrame(56, 172, UiImage::TEXT_COMMON, 26, 0);
    // With changes left, the band shows the required level; otherwise text frame 89 is stretched
    // over the number's place.
    if (Changes(ch) < kChanges)
        DrawNumber(NumberAlign::LEFT, 122, 172, gClassRequiredLevel, kSmallDigits, 8);
    else
        DrawFrameStretched(122, 172, 160, 184, UiImage::TEXT_COMMON, 89);
}

void DrawDebugMarks(int ch)
{
    if (gDebugMode == 0 || !IsCharacter(ch)) return;
    DrawNumber(NumberAlign::LEFT, 4, 4, Slot().classId[ch], kSmallDigits, 8);
    for (int k = 0; k < 8; ++k) DrawNumber(NumberAlign::LEFT, static_cast<float>(4 + 8 * k), 18, Learned(ch, k) ? 1 : 0,
                                           kSmallDigits, 8);
}

// The box of class k at top y0: its name, its points, the skill it teaches.
void DrawClassBox(int ch, int k, int y0, bool chosen)
{
    // The box for the sixth change shows the sixth-change name whatever class k is offered.
    const bool sixth = Changes(ch) == kChanges - 1;
    DrawFrame(196, y0 + 6, kClassNames, sixth ? kSixthName : k, 0);
    for (int i = 0; i < 2; ++i) {
        const int y = y0 + 30 + 20 * i;
        DrawFrame(210, y, UiImage::TEXT_COMMON, 20 + i, 0);
        DrawNumber(NumberAlign::CENTRE, 268, static_cast<float>(y), gClassBonuses[k][i], kSmallDigits, 8);
        // The chosen box's marks grow from nothing to full size over 20 frames and repeat every
        // 60; at gFrameCount 70, 70 % 60 = 10 gives a scale of 0.5.
        const float scale = chosen ? std::min(0.05f * static_cast<float>(gFrameCount % 60), 1.0f) : 1.0f;
        DrawFrameRotated(300, y0 + 36 + 20 * i, scale, 0, UiImage::PARTS, 24, 0);
    }
    DrawFrame(210, y0 + 70, UiImage::TEXT_COMMON, 25, 0);
    // Frame k + 1 matches the skill index that ChangeClass marks learned for class k.
    DrawFrame(258, y0 + 70, kSkillNames, k + 1, 0);
    DrawColourBox(193, y0 + 89, 385, y0 + 105, 0);
    DrawColourBox(194, y0 + 90, 384, y0 + 104, 1);
    DrawFrame(194, y0 + 90, kSkillTexts, k + 1, 0);
}

void DrawOptions(int ch)
{
    const int t = gScreenTimer;
    const int w = GrownWidth(kBoxWidth, t);
    const int option = gMenuCursors[kOption];
    const int b = Wiggle3();
    if (OptionCount() == 2) {
        for (int i = 0; i < 2; ++i) {
            const int y0 = 110 * i;
            DrawSmallFrame(188, y0, 200 + w, y0 + 110, 2, -1);
            // The dimming over the box not chosen widens by 19 pixels per tick up to x 390; at t =
            // 5 it reaches x 295.
            if (i != option) DrawColourBox(188, y0, std::min(19 * t + 200, 390), y0 + 110, TownColour::DIM);
            // Contents wait until the frame has grown for a few ticks.
            if (t > 3) DrawClassBox(ch, gClassOptions[i], y0, i == option);
        }
        // The hand sits beside the chosen box: y 52 for the top box, 162 for the lower one.
        DrawHand(180 + b, 52 + 110 * option);
    } else if (OptionCount() == 1) {
        DrawSmallFrame(188, 55, 200 + w, 165, 2, -1);
        if (t > 3) DrawClassBox(ch, gClassOptions[0], 55, true);
        DrawHand(180 + b, 107);
    }
}

// The view dimmed and a message window opening from its centre.
void MessageWindow(int width, int height, int style)
{
    DrawColourOverView(TownColour::QUESTION);
    // The window grows with gStateTimer, which the key handlers zero on entering a state; callers
    // draw text only after that opening (s > 7, or s > 4 for the closing window).
    DrawGrowingWindow(200, 120, width, height, style, 1, gStateTimer);
}

void DrawText(int y, int frame)
{
    DrawFrameRotated(200, y, 1.0f, 0, UiImage::TEXT_COMMON, frame, 0);
}

void DrawMessage()
{
    const int s = gStateTimer;
    switch (gMenuStates[0]) {
    case ClassState::LEVEL_TOO_LOW:
        MessageWindow(340, 80, 2);
        if (s <= 7) break;
        DrawText(108, 159);
        DrawText(132, 160);
        DrawNumber(NumberAlign::CENTRE, 236, 124, gClassRequiredLevel, 30, 11);
        break;
    case ClassState::NO_CHANGE_LEFT:
        MessageWindow(340, 80, 2);
        if (s > 7) DrawText(120, 161);
        break;
    case ClassState::QUESTION:
        MessageWindow(340, 100, 2);
        if (s <= 7) break;
        DrawText(96, 86);
        DrawText(114, 87);
        DrawYesNoAnswers(200, 140, gMenuCursors[kAnswer]);
        break;
    case ClassState::DONE:
        MessageWindow(300, 80, 4);
        if (s > 4) DrawText(120, 162);
        break;
    default: break;
    }
}

void DrawCutIn(int ch)
{
    // The cover sweeps right at 40 pixels per frame and covers the full 400 pixels from frame 10.
    const long long u = gTownScreenFrame;
    const int right = static_cast<int>(std::min(40 * u, 400LL));
    DrawColourBox(0, 0, right, 240, 0);
    if (ch >= 0 && ch < 6) DrawColourBox(0, 0, right, 240, kCutInColour[ch]);
    // The class picture is revealed over ten frames from frame 190, after the change at frame 180,
    // and the name follows from frame 200.
    if (u >= 190) DrawFramePart(0, 10, 0.0f, 0.0f, std::min(0.1f * static_cast<float>(u - 190), 1.0f), 1.0f, kClassPicture, 0);
    if (u >= 200) {
        // By frame 200 the change has been made, so this reads the new class; after the sixth
        // change it shows the sixth-change name.
        const int name = Changes(ch) >= kChanges ? kSixthName : Slot().classId[ch];
        DrawCentredPart(290, 96, std::min(0.1f * static_cast<float>(u - 200), 1.0f), kClassNames, name);
    }
}

void DrawClassChange(int ch)
{
    const int state = gMenuStates[0];
    DrawFrameStretched(0, 0, 400, 240, TownImage::GRADATION, 0);
    DrawSlidingMember(TownImage::LEADER);
    if (state == ClassState::MEMBER && gMenuCount > 1) {
        const int b = Wiggle3();
        DrawFrame(10 - b, 114, UiImage::PARTS, 18, 0);
        DrawFrame(160 + b, 114, UiImage::PARTS, 18, 1);
    }
    DrawNameBand(ch);
    DrawDebugMarks(ch);
    if (state == ClassState::CLASS || state == ClassState::QUESTION) DrawOptions(ch);
    DrawMessage();
    if (state == ClassState::CUT_IN) DrawCutIn(ch);
    DrawActors(-1);
    // Hidden during the cut-in and the closing window, whose values are not below CUT_IN.
    if (state < ClassState::CUT_IN) {
        DrawWindow(200, 240, 410, 44, 2, 1);
        const bool choosing = state == ClassState::CLASS || state == ClassState::QUESTION;
        DrawFrame(6, 225, TownImage::UNDER_TEXT, choosing ? 1 : 0, 0);
    }
    DrawTownOverlays({{0, 1, 2, -1, -1}, TownPanel::AFTER_CAPTION});
}

// The change itself: the class, its skill, its points, one change more.
void ChangeClass(int ch, int k)
{
    // Each character has four bonus entries; classes add to the first two, saturating rather than
    // overflowing.
    SaveSlot& slot = Slot();
    slot.classId[ch] = k;
    slot.skillLearned[16 * ch + k + 1] = 1;
    ++slot.classChanges[ch];
    slot.classBonus[4 * ch + 0] = AddSaturated(slot.classBonus[4 * ch + 0], gClassBonuses[k][0]);
    slot.classBonus[4 * ch + 1] = AddSaturated(slot.classBonus[4 * ch + 1], gClassBonuses[k][1]);
}

void RunCutIn(int ch)
{
    const int u = gTownScreenFrame;
    const int s = gCutInActor;
    if (!IsActorSlot(s)) return;
    Actor& a = gActors[s];
    // The actor was spawned invisible; at frame 10 it appears in the character's pose, where
    // characters 0 to 4 have one.
    if (u == kPoseAt) {
        a.alpha = 255;
        a.frame = ch >= 0 && ch < 5 ? kPose[ch] : a.frame;
        a.frameTime = 0;
    }
    // Particles on every third frame from 12 to 147, flashes on every fourth frame from 92 to 188,
    // both leading up to the change.
    if (u >= 11 && u <= 149 && u % 3 == 0) SpawnEffectAt(s, 0, 0, EffectKind::EFFECT_PARTICLE, 5);
    if (u >= 90 && u <= 189 && u % 4 == 0) SpawnEffectNear(60, s, EffectKind::EFFECT_FLASH, 0, 0);
    if (u == kChangeAt) {
        // The class is read from gClassOptions at this frame, before RunClassChange recomputes
        // options from the changed data; classes outside 1..6 are not applied.
        const int k = gClassOptions[gMenuCursors[kOption]];
        if (k >= 1 && k < kClasses) ChangeClass(ch, k);
    }
    if (u == kFallFrom) {
        a.action = PartyAction::VICTORY;
        a.actionTime = -1;
    }
    // From frame 190 the member drops 10 pixels a frame until its centre reaches y 200.
    if (u >= kFallFrom && a.centerY < 200.0f) MoveActor(s, 0.0f, 10.0f);
    // The cut-in ends only after frame 300 and a CONFIRM press; the picture slot is blanked
    // because the next cut-in loads its own.
    if (u >= kCutInEnd && Pressed(Button::CONFIRM)) {
        gMenuStates[0] = ClassState::DONE;
        gStateTimer = 0;
        ClearAllActors();
        BlankImageSlot(kClassPicture);
        PlaySe(14, -1.0f);
    }
}

void StartCutIn(int ch)
{
    // Music is stopped here and restarted by ReadCloseKeys when the closing window is dismissed.
    StopBgm();
    PlaySe(2, -1.0f);
    PlaySe(kChangeSound, -1.0f);
    gMenuStates[0] = ClassState::CUT_IN;
    gTownScreenFrame = 0;
    ClearAllActors();
    // The actor's type is offset by the member's party position; alpha 0 keeps it hidden until the
    // pose frame.
    gCutInActor = SpawnActor(0, ActorType::PARTY + gMenuCursors[0], 200, 110, ch, 0, 0, -1);
    if (IsActorSlot(gCutInActor)) gActors[gCutInActor].alpha = 0;
    LoadImage(kClassPicture, ch, 0);
}

void ReadMemberKeys(int ch)
{
    int& position = gMenuCursors[0];
    // A move to another member reloads that member's pictures and returns, so the same frame's
    // CONFIRM is not read for the new member.
    if (gMenuCount > 1 &&
        (ListCursorDown(&position, nullptr, gMenuCount, gMenuCount, 49, ListAxis::HORIZONTAL) != 0 ||
         ListCursorUp(&position, nullptr, gMenuCount, gMenuCount, 49, ListAxis::HORIZONTAL) != 0)) {
        LoadImage(TownImage::LEADER, SelectedCharacter(), 0);
        LoadImage(kClassNames, SelectedCharacter(), 0);
        gMenuTimer = 0;
        return;
    }
    if (Pressed(Button::CONFIRM)) {
        PlaySe(7, -1.0f);
        gStateTimer = 0;
        gScreenTimer = 0;
        // A member with no change left, or whose tree offers nothing, gets the no-change message
        // before the level is tested.
        if (Changes(ch) >= kChanges || OptionCount() == 0) {
            gMenuStates[0] = ClassState::NO_CHANGE_LEFT;
            PlaySe(7, -1.0f);
        } else if (GetLevel(ch) < gClassRequiredLevel) {
            gMenuStates[0] = ClassState::LEVEL_TOO_LOW;
        } else {
            gMenuStates[0] = ClassState::CLASS;
            // The member's skill pictures are loaded before the CLASS state's boxes draw them.
            LoadImage(kSkillNames, ch, 0);
            LoadImage(kSkillTexts, ch, 0);
            gMenuCursors[kOption] = 0;
        }
    } else if (Pressed(Button::CANCEL)) {
        ReturnToHub(HubEntry::CLASS_CHANGE);
        LoadImage(TownImage::LEADER, Slot().party[0], 0);
    }
}

void ReadClassKeys()
{
    int& option = gMenuCursors[kOption];
    if (OptionCount() == 2 && ((option == 0 && Pressed(Button::DOWN)) || (option == 1 && Pressed(Button::UP)))) {
        PlaySe(3, -1.0f);
        option = 1 - option;
    }
    if (Pressed(Button::CONFIRM)) {
        PlaySe(7, -1.0f);
        gStateTimer = 0;
        gMenuStates[0] = ClassState::QUESTION;
        // The question opens with "no" selected.
        gMenuCursors[kAnswer] = 1;
    } else if (Pressed(Button::CANCEL)) {
        PlaySe(1, -1.0f);
        option = 0;
        gMenuStates[0] = ClassState::MEMBER;
    }
}

void ReadQuestionKeys(int ch)
{
    int& answer = gMenuCursors[kAnswer];
    UpdateYesNoChoice(&answer);
    if (Pressed(Button::CONFIRM)) {
        if (answer == 0) {
            StartCutIn(ch);
        } else {
            PlaySe(7, -1.0f);
            gMenuStates[0] = ClassState::CLASS;
        }
    } else if (Pressed(Button::CANCEL)) {
        PlaySe(1, -1.0f);
        gMenuStates[0] = ClassState::CLASS;
    }
}

// A message (level too low, no change left) or the closing window after the cut-in.
void ReadCloseKeys()
{
    // Whichever message is showing, dismissing it returns to member choice; only the closing
    // window after a change restarts the town music if enabled.
    if (!MessageClosed()) return;
    if (gMenuStates[0] == ClassState::DONE) {
        gMenuStates[1] = 0;
        if (gBgmEnabled != 0) PlayBgm(kTownMusic, -1.0f);
    }
    gMenuStates[0] = ClassState::MEMBER;
}

}  // namespace

int ClassChangeLevelAfter(int changes)
{
    // The level needed for the next change after the given number of changes, e.g. 45 after three;
    // six or more changes give gMaxLevel.
    constexpr int kLevels[kChanges] = {10, 20, 30, 45, 60, 80};
    return changes >= 0 && changes < kChanges ? kLevels[changes] : gMaxLevel;
}

// The classes offered follow the change count and the current class; e.g. one change as class 2
// gives 2·2+1 = 5 and 2·2+2 = 6.
void ClassChangeOptionsOf(int ch, int options[2])
{
    options[0] = options[1] = -1;
    if (!IsCharacter(ch)) return;
    const int n = Slot().classChanges[ch];
    const int k = Slot().classId[ch];
    int a = -1;
    int b = -1;
    switch (n) {
    case 0: a = 1, b = 2; break;
    case 1: a = 2 * k + 1, b = 2 * k + 2; break;
    case 2:
        switch (k) {
        case 3: a = 4, b = 2; break;
        case 4: a = 3, b = 2; break;
        case 5: a = 6, b = 1; break;
        case 6: a = 5, b = 1; break;
        }
        break;
    case 3:
        // From 1 or 2, the class of the branch not taken yet, as the skills learned tell (the
        // second test wins when neither skill is learned; with both learned none is left).
        if (k == 1) {
            if (!Learned(ch, 6)) a = 5;
            if (!Learned(ch, 7)) a = 6;
        }
        if (k == 2) {
            if (!Learned(ch, 5)) a = 4;
            if (!Learned(ch, 4)) a = 3;
        }
        if (k == 3 || k == 4) a = 2;
        if (k == 5 || k == 6) a = 1;
        break;
    case 4:
        // Skill 6, taught by class 5, decides which pair of the deeper classes is offered at the
        // fifth change.
        if (Learned(ch, 6)) a = 3, b = 4;
        else a = 5, b = 6;
        break;
    // The last change offers the sibling of the current deep class.
    case 5:
        switch (k) {
        case 3: a = 4; break;
        case 4: a = 3; break;
        case 5: a = 6; break;
        case 6: a = 5; break;
        }
        break;
    }
    // A class line from a damaged file may lead outside the tree: no class is offered then.
    if (a >= 1 && a < kClasses) options[0] = a;
    // A lone b moves into slot 0, keeping filled options at the front.
    if (b >= 1 && b < kClasses) options[options[0] >= 0 ? 1 : 0] = b;
}

int GetClassChangeLevel()
{
    return ClassChangeLevelAfter(Changes(SelectedCharacter()));
}

void GetClassChangeOptions()
{
    ClassChangeOptionsOf(SelectedCharacter(), gClassOptions);
}

// The required level and options are recomputed before drawing and reading keys, so a change made
// in the cut-in shows from the next frame and a member switch takes effect at once.
void RunClassChange()
{
    gClassRequiredLevel = GetClassChangeLevel();
    gMenuCount = GetPartySize();
    GetClassChangeOptions();
    const int ch = SelectedCharacter();
    DrawClassChange(ch);
    CountFrame(gSceneFrame);
    UpdateActors();
    switch (gMenuStates[0]) {
    case ClassState::MEMBER: ReadMemberKeys(ch); break;
    case ClassState::CLASS: ReadClassKeys(); break;
    case ClassState::QUESTION: ReadQuestionKeys(ch); break;
    case ClassState::LEVEL_TOO_LOW:
    case ClassState::NO_CHANGE_LEFT:
    case ClassState::DONE: ReadCloseKeys(); break;
    case ClassState::CUT_IN: RunCutIn(ch); break;
    default: break;
    }
}
