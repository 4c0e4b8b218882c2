#pragma once

#include <string>

// Writes `out` (PNG) showing every picture of the set in `folder`. False when a picture is
// missing or the sheet cannot be written.
bool WriteContactSheet(const std::string& folder, const std::string& out);
