#pragma once
// What a piece of tackle is called on screen. The string tables name each item of each
// category under "name<Category><index>" in every language; the catalog's own name stays as
// it is (stored files and the match know the items by it) and is only shown where a table
// has no entry. Ask at every redraw, not once: the player may switch the language meanwhile.

#include <string>

#include "game/menu/ShopType.h"

std::string TackleNameKey(ShopType type, int id);
// The name in the current language, else the catalog's name, else the item's number.
std::string TackleName(ShopType type, int id, const std::string& catalogName);
