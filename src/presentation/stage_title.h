// The stage title card.
#pragma once

void ShowStageTitle();
void UpdateStageTitle();
