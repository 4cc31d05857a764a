#include "game/match/PoppupController.h"
