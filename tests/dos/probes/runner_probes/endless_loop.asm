; Never ends: the runner's time limit must stop DOSBox and say so.
bits 16
cpu 8086
org 100h
        jmp $
