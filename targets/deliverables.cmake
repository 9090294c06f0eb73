# The eleven deliverables.
#                 name             target  instruction set  program    DOS name
gfx13_deliverable(fpsbench-pm32    pm32    386              fpsbench   FPSPM32.COM)
gfx13_deliverable(fpsbench-l86     large   8086             fpsbench   FPSL86.COM)
gfx13_deliverable(fpsbench-l286    large   80286            fpsbench   FPSL286.COM)
gfx13_deliverable(fpsbench-s86     small   8086             fpsbench   FPSS86.COM)
gfx13_deliverable(fpsbench-s286    small   80286            fpsbench   FPSS286.COM)
gfx13_deliverable(fpsbench-int     int     8086             fpsbench   FPSINT.COM)
gfx13_deliverable(memreport-l86    large   8086             memreport  MEML86.COM)
gfx13_deliverable(memreport-l286   large   80286            memreport  MEML286.COM)
gfx13_deliverable(memreport-s86    small   8086             memreport  MEMS86.COM)
gfx13_deliverable(memreport-s286   small   80286            memreport  MEMS286.COM)
gfx13_deliverable(memreport-int    int     8086             memreport  MEMINT.COM)
