/*
 * Passes the process arguments to memreport_main and returns its status.
 */
#include "programs/memreport/memreport.h"

int main(int argc, char** argv) { return memreport_main(argc, argv); }
