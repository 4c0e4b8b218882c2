// Placeholders until the stage scripts land.
#include "scripts/scripts.h"

void Stage4RoadA() {}
void Stage4MidBoss() {}
void Stage4RoadB() {}
void Stage4Boss() {}
void Stage5RoadA() {}
void Stage5MidBosses() {}
void Stage5Boss() {}
void Stage6RoadA() {}
void Stage6MidBoss() {}
void Stage6RoadB() {}
void Stage6Boss() {}
void OmniverseBossBattle() {}
