// The character plot of a curve on the screen: one line per point, the value
// then an asterisk at a distance proportional to it.
#pragma once
#include <cstdint>

#include "output/key_wait.h"

// The scale column of a value on a 70-column scale from lo (column 0) to hi
// (column 70): rounded to the nearest whole column, halves to the even one.
// A column beyond the 16-bit range is held at the scale's end: 70 above it,
// 0 below it; a value that is not a number (or a span of 0) gives column 0.
int16_t PlotColumn(double value, double lo, double hi);
// Plots curve[1..points] on a 70-column scale from lo (column 0) to hi
// (column 70); `wait` is called before every 20th line.
void TextPlot(double lo, double hi, const double curve[], int16_t points, KeyWait wait);
