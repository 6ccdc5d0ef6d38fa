// The start of a pass: banner, the three option questions, and the values
// derived from the smallest measured diameter.
#pragma once

// phi = ln(microns / 1000) * (-1.44269504088896) + (-2.12720466241656E-16).
double MicronsToPhi(double microns);
// Derives SmallestSizePhi, KPHI, K, DetectedShare and UndetectedPercent of
// `Settings` from Settings.SmallestDiameter.
void DeriveSmallestMeasurableClass();
// Clears the screen, resets the settings of a pass, asks the options and
// shows the derived values; ends after the key wait and a blank line.
void OptionsDialogue();
