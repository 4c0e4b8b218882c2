// The kit includes only its own headers.
#pragma once
#include "platform/kit_internal.h"
