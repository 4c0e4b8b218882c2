// The one part of the front end that the play screen draws: the running conversation. The
// play screen reads nothing else of the front end; what both need lives in core.
#pragma once

// Draws and advances the running conversation; once per drawn play frame (also under the
// pause and continue menus, where only its holds, advances and line actions wait).
void RunConversation();
