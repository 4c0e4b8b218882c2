// Items.
#pragma once

void UpdateItems();
