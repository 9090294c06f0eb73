/*
 * Declares the memory report's entry point with C linkage, unmangled.
 */
#pragma once

extern "C" int memreport_main(int argc, char** argv);
