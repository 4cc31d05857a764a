#include "game/match/FishingController.h"
