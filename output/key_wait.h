// The key wait a report makes at its pauses, handed to it by the front end.
#pragma once

// Called at each pause of a report; null when the operator asked for none.
using KeyWait = void (*)();

// Waits when there is a wait to make.
inline void WaitIfAsked(KeyWait wait) {
  if (wait != nullptr) wait();
}
