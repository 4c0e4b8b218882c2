#include "core/player.h"

PlayerRecord Player;
