// The key wait used at every pause of the program.
#pragma once

// Shows "Press any key to continue." where the cursor stands, waits for one
// key, and erases the prompt: the next output begins where the prompt began.
void PressAnyKey();
