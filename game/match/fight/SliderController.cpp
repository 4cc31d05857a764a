#include "game/match/fight/SliderController.h"
