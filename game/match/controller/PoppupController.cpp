#include "game/match/controller/PoppupController.h"
