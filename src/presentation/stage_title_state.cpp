/*
 * Defines the one title-card record that the stage title functions share.
 */
#include "presentation/stage_title.h"

// Static storage starts it zeroed: hidden, with no picture to release.
StageTitleCardRecord StageTitleCard;
