#pragma once

// What keeps a test from hanging, installed by the test programs' main.

// Ends the test program when one test, or the program's own end after the
// last test, has run past its limit, after printing what ran and, when gdb
// is there, every thread's stack: a test stuck in a deadlock says where,
// well before ctest's time-out.
void watchForHungTests(int testSeconds, int endSeconds);
