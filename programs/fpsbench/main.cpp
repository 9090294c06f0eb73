/*
 * Passes the process arguments to fpsbench_main and returns its status.
 */
#include "programs/fpsbench/fpsbench.h"

int main(int argc, char** argv) { return fpsbench_main(argc, argv); }
