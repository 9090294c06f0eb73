// Filled in by the mouse work.
