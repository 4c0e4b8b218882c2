// The play screen and the draw helpers every drawer uses.
#pragma once

void DrawPlayScreen();
