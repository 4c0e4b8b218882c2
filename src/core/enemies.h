// Enemies, bosses and the stage runner.
#pragma once

// The stage-part script of (Stage, StagePart), then every live enemy.
void RunStage();
