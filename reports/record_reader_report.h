// What the screen shows of a record whose end marker is misplaced.
#pragma once

// Two blank lines, the message and "Aborting Program", three beeps, two blank
// lines; the caller then ends the program.
void MisplacedEndMarkerReport();
