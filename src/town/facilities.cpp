// The hub's facilities whose screens are not built yet. Each shows the hub's background and goes
// back to the hub on CANCEL the way its screen will, with the hub's cursor on its entry and the
// hub's pictures back where the facility changed them.
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

namespace {

// Draws the stand-in and answers whether CANCEL leaves it in this frame.
bool RunStandIn(bool hostsEvents)
{
    DrawFrame(0, 0, TownImage::BACKGROUND, 0, 0);
    DrawTownOverlays({{0, 1, 2, -1, -1}, TownPanel::BEFORE_CAPTION});
    CountFrame(gSceneFrame);
    if (hostsEvents && gEventId >= 0) {
        UpdateEvent();
        return false;
    }
    return gButtonHold[Button::CANCEL] == 1;
}

int Leader()
{
    return CurrentSaveSlot().party[0];
}

}  // namespace

void RunPartyMenu()
{
    if (RunStandIn(false)) ReturnToHub(HubEntry::PARTY);
}

void RunClassChange()
{
    if (!RunStandIn(false)) return;
    ReturnToHub(HubEntry::CLASS_CHANGE);
    LoadImage(TownImage::LEADER, Leader(), 0);
}
