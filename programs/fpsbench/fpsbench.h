/*
 * Declares the benchmark's entry point with C linkage, so its name is unmangled.
 */
#pragma once

extern "C" int fpsbench_main(int argc, char** argv);
