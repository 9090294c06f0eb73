# The eleven deliverables.
#                 name             target  instruction set  program
gfx13_deliverable(fpsbench-pm32    pm32    386              fpsbench)
gfx13_deliverable(fpsbench-l86     large   8086             fpsbench)
gfx13_deliverable(fpsbench-l286    large   80286            fpsbench)
gfx13_deliverable(fpsbench-s86     small   8086             fpsbench)
gfx13_deliverable(fpsbench-s286    small   80286            fpsbench)
gfx13_deliverable(fpsbench-int     int     8086             fpsbench)
gfx13_deliverable(memreport-l86    large   8086             memreport)
gfx13_deliverable(memreport-l286   large   80286            memreport)
gfx13_deliverable(memreport-s86    small   8086             memreport)
gfx13_deliverable(memreport-s286   small   80286            memreport)
gfx13_deliverable(memreport-int    int     8086             memreport)
