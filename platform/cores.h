// How many cores this process may run on.
#pragma once

// The cores of the process's CPU affinity (sched_getaffinity), else the
// machine's as the standard library counts them; at least 1.
int CoresAvailable();
