// Where the scripted player of the stage-run fixture must stand in the fights that wait for
// it somewhere: called by an onPass (before the next pass, so StageFrame is the frame its
// script call will see). Each does nothing outside its own fight.
#pragma once

namespace testsupport {

// Stage 4's boss: from each interlude's laying on, in the largest bubble (as near under the
// boss as the bubble allows), except in the first interlude, where the player stays outside
// until frame 430, so the warning comes at 400.
void KeepToTheAir();

// Stage 5: while the bubble keeper's or the final boss's white circle closes, at its centre.
void StepIntoClosingCircle();

}  // namespace testsupport
