// Counts the threads of this process that are running their own code, so that the process need not end while another
// of its threads is still starting or already ending.
#pragma once

// Returns once every other thread of this process has started and none has begun to end, or after five seconds.
void WaitForOtherThreadsToSettle();
