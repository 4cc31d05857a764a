#include "game/match/SliderController.h"
