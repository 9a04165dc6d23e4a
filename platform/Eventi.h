// Letting pending events run, and waiting without spinning: a waiting client sleeps until an
// event or its deadline arrives, and timers, sockets and clicks go on meanwhile.
#pragma once

#include <functional>

namespace Eventi {

// Runs the events that are pending now and returns.
void DoEvents();

// Handles events, sleeping between them, until `condizione` holds or `millisecondi` have passed
// (a negative time waits without limit). True when the condition came true. Anything may happen
// while events run, the shutdown included: a condition that reads an object first checks that the
// object still exists (a QPointer), and so does the caller once the wait has returned.
bool AttendiFinche(const std::function<bool()>& condizione, int millisecondi);

// Handles events, sleeping between them, for `millisecondi`.
void Attendi(int millisecondi);

} // namespace Eventi
