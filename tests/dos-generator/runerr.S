# RUNERR.COM: runs a program with its standard error sent to a file, and
# writes the status it exited with to another, in decimal, for tests that
# read both: DOS's shell can redirect neither.
#   RUNERR [/F] <error file> <status file> <program with its extension> [arguments]
# /F runs the program with each of the 20 handles it inherits taken, so that
# DOS refuses it any file of its own as too many open files.
# Exits with 1, writing nothing, where it cannot make the files or run the
# program.
        .code16
        .section .text.start, "ax"
        .globl _start
_start:
        movw    $0x81, %si              # the command tail
1:      lodsb
        cmpb    $' ', %al
        je      1b
        decw    %si
        cmpw    $0x462F, (%si)          # "/F"
        jne     2f
        cmpb    $' ', 2(%si)
        jne     2f
        movb    $1, fill
        addw    $2, %si
2:      movw    $error_name, %di
        call    take_word
        movw    $status_name, %di
        call    take_word
        movw    $program_name, %di
        call    take_word
        # What is left, from its space, is the program's own command tail.
        movw    $tail + 1, %di
        xorw    %cx, %cx
1:      lodsb
        cmpb    $0x0D, %al
        je      2f
        stosb
        incw    %cx
        jmp     1b
2:      stosb
        movb    %cl, tail

        # Keep 64 KB, this program's one segment; the rest is the child's.
        movb    $0x4A, %ah
        movw    $0x1000, %bx
        int     $0x21
        jc      failed
        movw    $0x3C00, %ax            # create the error file
        xorw    %cx, %cx
        movw    $error_name, %dx
        int     $0x21
        jc      failed
        movw    %ax, %bx                # and make handle 2 name it
        movw    $0x4600, %ax
        movw    $2, %cx
        int     $0x21
        jc      failed
        movb    $0x3E, %ah
        int     $0x21

        # /F: handles 5 to 19 made copies of standard input. A child gets
        # the first 20 handles alone, so with 30 here DOS still has one for
        # opening the program.
        cmpb    $0, fill
        je      5f
        movb    $0x67, %ah
        movw    $30, %bx
        int     $0x21
        jc      failed
4:      movb    $0x45, %ah
        xorw    %bx, %bx
        int     $0x21
        jc      failed
        cmpw    $19, %ax
        jb      4b

5:      movw    %cs, parameters + 4     # the command tail's segment
        movw    %cs, parameters + 8
        movw    %cs, parameters + 12
        movw    %sp, saved_sp           # DOS 2 keeps no register over 4Bh
        movw    $0x4B00, %ax
        movw    $program_name, %dx
        movw    $parameters, %bx
        int     $0x21
        movw    %cs, %bx
        movw    %bx, %ds
        movw    %bx, %es
        cli
        movw    %bx, %ss
        movw    saved_sp, %sp
        sti
        jc      failed
        cmpb    $0, fill                # the copies closed, for the status file
        je      7f
        movw    $5, %bx
6:      movb    $0x3E, %ah
        int     $0x21
        incw    %bx
        cmpw    $20, %bx
        jb      6b

7:      movb    $0x4D, %ah              # the child's exit status, in AL
        int     $0x21
        xorb    %ah, %ah
        movw    $status_text + 5, %di   # in decimal, backwards
        movw    $10, %cx
3:      xorw    %dx, %dx
        divw    %cx
        addb    $'0', %dl
        decw    %di
        movb    %dl, (%di)
        testw   %ax, %ax
        jnz     3b
        movw    %di, %si                # its start
        movw    $0x3C00, %ax
        xorw    %cx, %cx
        movw    $status_name, %dx
        int     $0x21
        jc      failed
        movw    %ax, %bx
        movw    $status_text + 7, %cx
        subw    %si, %cx
        movw    %si, %dx
        movb    $0x40, %ah
        int     $0x21
        jc      failed
        movb    $0x3E, %ah
        int     $0x21
        movw    $0x4C00, %ax
        int     $0x21

failed:
        movw    $0x4C01, %ax
        int     $0x21

# Copies the word at SI, after its spaces, to DI with a 0 after it.
take_word:
        lodsb
        cmpb    $' ', %al
        je      take_word
1:      cmpb    $' ', %al
        je      2f
        cmpb    $0x0D, %al
        je      2f
        stosb
        lodsb
        jmp     1b
2:      decw    %si
        movb    $0, %al
        stosb
        ret

        .section .data.start, "aw"
parameters:                             # 4Bh's: environment, tail, two FCBs
        .word   0, tail, 0, 0x5C, 0, 0x6C, 0
status_text:
        .ascii  "00000\r\n"
saved_sp:
        .word   0
fill:                                   # 1 with /F
        .byte   0
error_name:
        .space  80
status_name:
        .space  80
program_name:
        .space  80
tail:
        .space  130
