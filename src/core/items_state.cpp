#include "core/items.h"

Item Items[ItemPoolSize];
