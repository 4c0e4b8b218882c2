// The items on the field.
#include "core/assets.h"
#include "core/game_math.h"
#include "core/items.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"

// Draws only items with State 1 whose Kind passes InRange against ItemKindCount, at scale 1,
// unrotated.
void DrawItems() {
    // DrawFieldRota adds the field offset and the shake to each item's position.
    for (const Item& item : Items)
        if (item.State == 1 && InRange(item.Kind, ItemKindCount))
            DrawFieldRota(item.X, item.Y, 1.0, 0.0, ItemImages[item.Kind], 1, 0);
}
