// The contract of the five codec libraries.
//
// `header` is a movable global block holding a LayerHeader. A reader fills it and returns rows from the page allocator
// that match it and belong to the caller, or null; no file, however damaged, makes it do anything else. Readers return
// the top row first unless they say otherwise. Writers take bottom-up rows and report every failure.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/pixels/progress.h"
