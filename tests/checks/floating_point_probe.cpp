// Compiled with the integer-only target's options by the test suite: it must
// not compile, since that target has no floating point.
double half(double x) { return x / 2; }
