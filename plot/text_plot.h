// The character plot of a curve on the screen: one line per point, the value
// then an asterisk at a distance proportional to it.
#pragma once
#include <cstdint>

// Plots curve[1..points] on a 70-column scale from lo (column 0) to hi
// (column 70); waits before every 20th line when pausing each record.
void TextPlot(double lo, double hi, const double curve[], int16_t points);
