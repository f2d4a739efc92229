// What the town's screens share among themselves (private to the town): the screens that
// RunTownScene runs, the pictures they draw by id, and the pieces every town screen is built from
// (colour boxes, the overlays after the screen's picture, the footer's talk lines, menu-row
// plates, growing windows and the yes/no window). The list cursors and the yes/no answers
// themselves are the shell's (ListCursorDown, ListCursorUp, UpdateYesNoChoice, DrawYesNoAnswers).
#pragma once

#include "town/town.h"

// Image ids of the town screens.
namespace TownImage {
enum : int {
    GRADATION = 0,       // "img/Gradation.tga": frame 0 the backdrops, then the equipment's columns
    DUNGEON_CARD = 3,    // "img/dbg%02d.jpg": the title card's background of a dungeon
    TEXT_PLAIN = 6,      // "img/%02d/TextNotAlpha.tga": the shop's and the workshop's messages
    TALK_LINES = 7,      // "img/%02d/CityTextTalk%02d.tga": two 14-row lines a speech
    CAPTIONS = 9,        // "img/%02d/ExpText.tga": the lower view's key captions
    CITY_COMMON = 20,    // "img/CityCommon.tga": the hub's facility icons
    BLOCK_ICONS = 22,    // "img/BlockIcon.tga": the cleared-floor marks
    EFFECTS = 31,        // "img/Effect.tga": sparkles
    DOWN_UI = 35,        // "img/DownUI.tga": the menu rows' plate, the portraits (frame = character)
    MATERIAL_NAMES = 47, // "img/%02d/SozaiName.tga": frame = material, gMaterialCount the hidden one
    ACCESSORY_NAMES = 52,   // frame = accessory
    COLOUR = 56,         // never given a picture in the town: colour cell k is frame k
    BACKGROUND = 65,     // "img/cbg%02d.jpg": the hub's (0) and the guild's (1) background
    CITY_TEXT = 66,      // "img/%02d/CityText.tga": entry names, headings, menu labels
    DUNGEON_LIST = 67,   // "img/%02d/DungeonList.jpg": 400 x 80 banners, frame = dungeon
    UNDER_TEXT = 71,     // "img/%02d/CityUnderText.tga": key lines and the bottom window's texts
    DUNGEON_NAME = 76,   // "img/%02d/DName%02d.tga": a dungeon's small (0) and large (1) title
    LEADER = 87,         // "img/Chara%02d.tga" of the party's leader
    SECOND_CHARACTER = 88,   // "img/Chara%02d.tga": the receptionist (6), the formation's candidate
    ACCESSORY_TEXTS = 89,    // "img/%02d/AccExp.tga": frame = accessory; shares its slot with 71
};
}

// The colour cells the town's boxes use.
namespace TownColour {
enum : int {
    TALK_FILL = 0,    // covers the talk lines until they are uncovered
    COVER = 1,        // opaque: covers a view, wipes a caption
    DIM = 17,         // translucent: drawn layer on layer it darkens step by step
    QUESTION = 18,    // dims the view under a question
    RETURN = 20,      // dims the view under the return panel
    NAME_BAND = 36,
    NAME_BAND_DUNGEONS = 47,
};
}

// ---------------------------------------------------------------------------------------------
// The screens, each one frame, run by RunTownScene by the value of gTownScene.

void RunTownHub();
void RunManualPages();
void RunNewGameIntro();
void RunDungeonSelect();
void RunDungeonTitleCard();
// The guild (its menu, the request board, the party's formation, the talk topics) and the item
// shop.
void RunGuildMenu();
void RunRequestBoard();
void RunPartyFormation();
void RunTalkTopics();
void RunItemShop();
// The party's menu (training, equipment) and the class change; their registers and rules are in
// party_screens.h.
void RunPartyMenu();
void RunClassChange();

// The workshop's menu and its screens: crafting and synthesis (one making screen), the bestiary.
void RunWorkshopMenu();
void RunAccessoryCrafting();
void RunMaterialSynthesis();
void RunBestiary();
// The workshop's way into the bestiary: its first entry chosen, and nothing of an earlier visit
// kept (the asleep view, combatant 1's counters, the memory of the loaded enemy picture).
void OpenBestiary();
// gBestiaryPortraitOffset for bestiary entry `entry`: how far its enemy stands below the usual
// place (negative: above).
void GetBestiaryPortraitOffset(int entry);
void ResetBestiaryGlobals();

constexpr int kSynthesisMaterials = 16;
extern const int gSynthesisMaterials[kSynthesisMaterials];   // the synthesis list, in its order
extern int gBestiaryType;              // the enemy type of the bestiary's entry
extern int gBestiarySleepView;         // 1 while the bestiary shows its enemy asleep
extern float gBestiaryPortraitOffset;

// The guild's registers beside the menu registers (none is saved). The formation's lists are
// rebuilt at the start of each of its frames: gFormationInParty[c] is 1 while character c stands
// in a party position; gFormationCandidates holds the characters not in the party, in order, then
// -1; gMenuCount2 counts the candidate entries (plus the take-out entry when there is one).
extern int gFormationInParty[5];
extern int gFormationCandidates[6];
extern int gFormationRefusal;   // frames since the leader's change was refused, 0 none
extern int gTalkPage;           // the speech of the talk topic being read
extern int gTalkFade;           // frames of the change to a talk topic (up to 20), 0 none
void ResetGuildGlobals();

// ---------------------------------------------------------------------------------------------
// Pieces of the screens

// A box of colour cell `colour` over a rectangle of the upper view, of the whole upper view (laid
// `times` times over itself), or of the lower view.
void DrawColourBox(int x1, int y1, int x2, int y2, int colour);
void DrawColourOverView(int colour, int times = 1);
void DrawColourBoxLower(int x1, int y1, int x2, int y2, int colour);

// The order of the lower view's caption bar and status panel, which differs by screen.
namespace TownPanel {
enum : int {
    NONE = 0,             // no status panel (the title card, which shows no caption either)
    AFTER_CAPTION = 1,
    BEFORE_CAPTION = 2,
};
}

// The lower view of a town screen: up to five caption frames of TownImage::CAPTIONS (-1 ends
// them), where the status panel goes, and rows of the caption covered by an opaque box while the
// caption changes (wipeTop >= wipeBottom: none).
struct TownLowerView {
    int caption[5] = {-1, -1, -1, -1, -1};
    int panel = TownPanel::AFTER_CAPTION;
    int wipeTop = 0;
    int wipeBottom = 0;
};

// What every town screen draws after its own picture: the running story event, the award banner
// and the saved notice over the upper view, then the caption and the status panel in the
// screen's order, and the syega panel last.
void DrawTownOverlays(const TownLowerView& lower);

// The footer's icon row (DrawFooterIcons on `side`) and, once the row is in (more than 7 of its
// frames), the two lines of speech `speech` of TownImage::TALK_LINES at (24, 200) and (24, 215),
// each uncovered from the left 68 pixels a frame of gTownScreenFrame, the second 5 frames later.
// Zeroing gTownScreenFrame replays the uncovering.
void DrawTalkFooter(int side, int speech);

// The share of a row's width shown t frames after it began: a tenth a frame for 8 frames, then
// `lateStep` a frame from 0.8, never more than all of it.
float RowReveal(int t, float lateStep);

// Row j of a menu of plates (the guild's, the workshop's, the party's): from gMenuTimer = 2 j
// the plate (image 35 frame 21 at (22, 28 + 32 j)) and the label (image `labelImage` frame
// `labelFrame`) grow in from the left for 8 frames, the label at (30, 30 + 32 j); then the plate
// fills out and the label stands centred at (110, 40 + 32 j).
void DrawMenuRowPlate(int j, int labelImage, int labelFrame);

// A member's picture (frame 0 of image `image`, mirrored) sliding in from the left on gMenuTimer
// t: x = 20 t - 260 up to t = 8, then 7 t - 143 until it stands at -40 (the party's screens, the
// class change and the formation).
void DrawSlidingMember(int image);

// The width of a window that opens from its centre: `early` pixels a frame while t < 6, then
// `step` t + `base`, at most `full`.
struct GrowingWidth {
    int early;
    int step;
    int base;
    int full;
};
int GrownWidth(const GrowingWidth& g, int t);

// A question of the town answered yes or no: the view dimmed by a box of colour `dim`, a window
// (style `style`, filled) centred on (200, 120), `height` high and opening by `width`; once t is
// above `textAfter`, the question (image `questionImage` frame `questionFrame` centred at
// (200, questionY)) and the two answers on `answersY` with the arrows around `answer`.
struct YesNoWindow {
    int dim;
    int height;
    GrowingWidth width;
    int style;
    int textAfter;
    int questionImage;
    int questionFrame;
    int questionY;
    int answersY;
};
void DrawYesNoWindow(const YesNoWindow& w, int t, int answer);

// A material or an accessory (IngredientKind) as the town's lists show it: its icon at (x, y) and
// its name 20 pixels to the right. One not found yet shows the hidden item's name and, when
// `hideIcon`, the hidden item's icon. Debug mode shows every item as found.
bool ItemFound(int kind, int id);
void DrawItemLine(int kind, int id, int x, int y, bool hideIcon);

// The width of a frame of an image id (an alias is resolved to its slot); 0 for no such frame.
int FrameWidth(int id, int frame);

// A message window's keys: CONFIRM (sound 7) or CANCEL (sound 1) closes it. Answers whether it
// closed in this frame.
bool MessageClosed();

// A facility's CANCEL: sound 1, the menu registers zeroed and the hub's cursor on `entry`.
void ReturnToHub(int entry);

// Counts a frame counter up, stopping at the largest int.
void CountFrame(int& counter);

// The party panel's page keys of every town frame: A the page before, S the page after (A wins
// when both are pressed), each with sound 27.
void TurnPanelPage();
