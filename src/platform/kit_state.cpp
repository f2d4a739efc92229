/*
 * Defines the one KitState instance that the kit's modules share.
 */
#include "kit_state.h"

KitState gKit;
