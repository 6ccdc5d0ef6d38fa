// Hands the platform's program stop the output layer's steps of the end.
#pragma once

// A stop may come from the platform itself (a failed write, the end of
// input), which cannot call up into this layer, and must still show its
// message where the screen's cursor stands and send what the screen and the
// printer hold. Every program calls this first, before anything can stop it.
void HandHeldOutputToTheStop();
