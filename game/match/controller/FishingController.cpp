#include "game/match/controller/FishingController.h"
