// The two cut-ins drawn over the battle's view: the revenge cut-in that plays before a member's
// special move, and the battle-start cut-in of a SPECIAL battle.
#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"

int gRevengeCutInTimer;
CutInLayer gRevengeCutInLayers[3];

namespace {

// Pictures of the revenge cut-in: the character, its second picture, its text strip.
constexpr int kRevengePicture = 73, kRevengeSecond = 74, kRevengeText = 75;
// Pictures of the battle-start cut-in.
constexpr int kBand = 78, kPartyPicture = 79, kOpponentPicture = 80;
constexpr int kCaption = 44, kUpperPlate = 45, kLowerPlate = 46, kColourSheet = 43;

constexpr int kSlideInFrames = 72;    // the revenge cut-in's first state ends on this count
constexpr int kSlideOutFrames = 30;
constexpr int kFastSteps = 5;         // counts below this take the fast step

// Characters 0, 3 and 4 show a second picture.
bool HasSecondPicture(int ch)
{
    return ch == 0 || ch == 3 || ch == 4;
}

// The pose a character takes on its cut-in's opening frame, -1 none.
int OpeningPose(int ch)
{
    switch (ch) {
    case 0: return 29;
    case 1: return 42;
    case 3: return 49;
    default: return -1;
    }
}

void Place(CutInLayer& l, float x, float y, float scale)
{
    l.x = x;
    l.y = y;
    l.scale = scale;
    l.angle = 0.0f;
}

// The layers of character ch on the opening frame of its cut-in. A field not set here keeps what
// the previous cut-in left in it.
void OpenLayers(int ch)
{
    CutInLayer& a = gRevengeCutInLayers[0];
    CutInLayer& b = gRevengeCutInLayers[1];
    CutInLayer& t = gRevengeCutInLayers[2];
    switch (ch) {
    case 0:
        Place(a, 0, 140, 1);
        b.scale = 0;
        Place(t, 400, 200, 1);
        break;
    case 1:
        Place(a, -20, 150, 1);
        Place(t, 380, 200, 1);
        break;
    case 2:
        Place(a, 290, 330, 1);
        Place(t, 380, 200, 1);
        break;
    case 3:
        Place(a, 0, 320, 1);
        b.x = 200;
        b.y = -100;
        b.scale = 1;
        Place(t, 410, 200, 1);
        break;
    case 4:
        Place(a, 200, 340, 1);
        Place(t, 200, 200, 0);
        break;
    }
    const int pose = OpeningPose(ch);
    if (pose >= 0 && IsCombatantIndex(gActingCombatant)) {
        gActors[gActingCombatant].frame = pose;
        gActors[gActingCombatant].frameTime = 0;
    }
}

// The steps while the pictures slide in quickly (counts 0, 2, 3, 4).
void FastStep(int ch)
{
    CutInLayer& a = gRevengeCutInLayers[0];
    CutInLayer& b = gRevengeCutInLayers[1];
    CutInLayer& t = gRevengeCutInLayers[2];
    switch (ch) {
    case 0:
    case 1:
        a.x += 60;
        t.x -= 60;
        break;
    case 2:
        a.x -= 30;
        a.y -= 60;
        t.x -= 60;
        break;
    case 3:
        a.x += 65;
        a.y -= 60;
        b.y += 70;
        t.x -= 60;
        break;
    case 4:
        a.y -= 60;
        t.scale += 0.3f;
        b.y = a.y + 32;
        break;
    }
}

// The steps while the pictures drift (counts 5 and up); d counts from 0 at the first of them.
void SlowStep(int ch, int d)
{
    CutInLayer& a = gRevengeCutInLayers[0];
    CutInLayer& b = gRevengeCutInLayers[1];
    CutInLayer& t = gRevengeCutInLayers[2];
    switch (ch) {
    case 0:
        a.x += 0.25f;
        if (b.scale < 1) b.scale += 0.1f;
        b.x = a.x;
        b.y = a.y + 32;
        t.x -= 0.25f;
        break;
    case 1:
        a.x += 0.25f;
        t.x -= 0.25f;
        break;
    case 2:
        a.x -= 0.125f;
        a.y -= 0.25f;
        t.x -= 0.25f;
        break;
    case 3:
        a.y = static_cast<float>(130.0 - std::fabs(20.0 * gSinTable[(4 * d) & 255]));
        b.y = static_cast<float>(110.0 + 4.0 * gSinTable[(8 * d) & 255]);
        t.x -= 0.25f;
        break;
    case 4:
        a.y -= 0.25f;
        if (b.scale < 1) b.scale += 0.1f;
        b.x = a.x;
        // thrown up after the picture, falling back
        b.y = static_cast<float>(b.y + (static_cast<double>(0.2f) * d - 6.0));
        t.scale = static_cast<float>(1.0 + static_cast<double>(0.001f) * d);
        break;
    }
}

// The steps while everything leaves (the second state).
void ExitStep(int ch)
{
    CutInLayer& a = gRevengeCutInLayers[0];
    CutInLayer& b = gRevengeCutInLayers[1];
    CutInLayer& t = gRevengeCutInLayers[2];
    switch (ch) {
    case 0:
        a.x += 60;
        b.x = a.x;
        b.y = a.y + 32;
        t.x -= 60;
        break;
    case 1:
        a.x += 60;
        t.x -= 60;
        break;
    case 2:
        a.x -= 30;
        a.y -= 60;
        t.x -= 60;
        break;
    case 3:
        a.x += 60;
        a.y -= 30;
        b.y += 60;
        t.x -= 60;
        break;
    case 4:
        a.y -= 60;
        if (b.scale > 0) b.scale -= 0.1f;
        t.scale -= 0.1f;
        if (t.scale < 0) t.scale = 0;
        break;
    }
}

void DrawLayer(const CutInLayer& l, int id)
{
    DrawFrameRotated(static_cast<int>(l.x), static_cast<int>(l.y), l.scale, static_cast<int>(l.angle),
                     id, 0, 0);
}

// One frame of character ch's revenge cut-in: its layers move on, then they are drawn.
void DrawRevengeCutIn(int ch)
{
    const int tau = gRevengeCutInTimer;
    if (gRevengeCutInState == 1) {
        if (tau == 1)
            OpenLayers(ch);
        else if (tau < kFastSteps)
            FastStep(ch);
        else
            SlowStep(ch, tau - kFastSteps);
    } else if (gRevengeCutInState == 2) {
        ExitStep(ch);
    } else {
        return;
    }
    DrawLayer(gRevengeCutInLayers[0], kRevengePicture);
    if (HasSecondPicture(ch)) DrawLayer(gRevengeCutInLayers[1], kRevengeSecond);
    DrawLayer(gRevengeCutInLayers[2], kRevengeText);
}

}  // namespace

void StartRevengeCutIn()
{
    PlaySe(54, -1.0f);
    gRevengeCutInState = 1;
    gRevengeCutInTimer = 0;
    gRevengeCutInChar = PartyMember(gActingCombatant);
    const int ch = gRevengeCutInChar;
    LoadImage(kRevengePicture, ch, 0);
    if (HasSecondPicture(ch)) LoadImage(kRevengeSecond, ch, 0);
    LoadImage(kRevengeText, ch, 0);
}

void StepRevengeCutIn()
{
    int& timer = gRevengeCutInTimer;
    switch (gRevengeCutInState) {
    case 1:
        if (timer == 0) {
            Actor& leader = gActors[0];
            leader.velX = leader.velY = 0.0f;
            leader.gravity = 0.0f;
            leader.paused = 0;
            timer = 1;
        } else if (timer >= kSlideInFrames) {
            gRevengeCutInState = 2;
            timer = 1;
        } else {
            ++timer;
        }
        break;
    case 2:
        if (timer >= kSlideOutFrames) {
            gRevengeCutInState = 0;
            timer = 0;
            if (IsCombatantIndex(gActingCombatant)) RestartAction(gActingCombatant, PartyAction::SPECIAL);
        } else {
            ++timer;
        }
        break;
    default: break;
    }
}

void DrawRevengeCutIn0() { DrawRevengeCutIn(0); }
void DrawRevengeCutIn1() { DrawRevengeCutIn(1); }
void DrawRevengeCutIn2() { DrawRevengeCutIn(2); }
void DrawRevengeCutIn3() { DrawRevengeCutIn(3); }
void DrawRevengeCutIn4() { DrawRevengeCutIn(4); }

void DrawBattleStartCutIn()
{
    const int t = gTransitionTimer;
    // The band of the dungeon's colours opens from the centre; at the end it parts.
    if (t < 250) {
        const int w = std::min(20 * t, 200);
        DrawFrameStretched(200 - w, 0, 200 + w, 240, kBand, gDungeonNo);
    } else {
        DrawFrameStretched(0, 0, 40 * (255 - t), 240, kBand, gDungeonNo);
        DrawFrameStretched(40 * (t - 245), 0, 400, 240, kBand, gDungeonNo);
    }
    // The party's picture from the left, the opponent's from the right.
    if (t >= 20) {
        int x1, x2;
        if (t < 250) {
            const int m = std::min(40 * (t - 20), 200);
            x1 = m - 200;
            x2 = 344 - m;
        } else {
            x1 = 40 * (250 - t);
            x2 = 40 * t - 9856;
        }
        DrawFrame(x1, 0, kPartyPicture, 0, 0);
        DrawFrame(x2, 0, kOpponentPicture, 0, 0);
    }
    // The line under the caption opens, then closes into the centre.
    int l, r;
    if (t < 230) {
        const int w = std::min(20 * t, 200);
        l = 200 - w;
        r = 200 + w;
    } else {
        l = std::min(20 * t - 4600, 200);
        r = std::max(5000 - 20 * t, 200);
    }
    DrawFrameStretched(l, 192, r, 196, kColourSheet, 1);
    // The caption drops in from ten times its size, and shrinks away at the end.
    if (t >= 10) {
        const float scale = t < 240 ? static_cast<float>(10 - std::min(t - 10, 9))
                                    : std::max(0.0f, 1.0f - 0.2f * static_cast<float>(t - 240));
        DrawFrameRotated(200, 194, scale, 0, kCaption, 0, 0);
    }
    // The name plates come in from the two sides, drift a pixel every 5 frames, and leave.
    if (t >= 25) {
        int x45, x46;
        if (t < 30) {
            x45 = 40 * (t - 25) - 110;
            x46 = 510 - 40 * (t - 25);
        } else if (t < 230) {
            x45 = 90 + (t - 30) / 5;
            x46 = 310 - (t - 30) / 5;
        } else {
            x45 = 40 * t - 9070;
            x46 = 9470 - 40 * t;
        }
        DrawFrameRotated(x45, 168, 1.0f, 0, kUpperPlate, 0, 0);
        DrawFrameRotated(x46, 220, 1.0f, 0, kLowerPlate, 0, 0);
    }
}
