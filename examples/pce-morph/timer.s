; The HuC6280's timer as a clock for the profile (profile.h): its 7-bit
; count steps down every 1024 cycles from 127, and its interrupt, each
; 128 steps, counts the turns. Unused, it stays stopped and masked.
        .setcpu "HuC6280"
        .export _timer_start, _timer_ticks, timer_interrupt
        .importzp sreg, tmp1

TIMER_COUNT = $0C00
TIMER_CTRL  = $0C01
IRQ_MASK    = $1402
; Read: the interrupts waiting; written: the timer's one answered.
IRQ_STATUS  = $1403
TIMER_BIT   = $04
; The video chip's interrupt and the timer's.
VIDEO_AND_TIMER = %00000001

        .segment "BSS"
turns:  .res 3
ticks:  .res 4

        .code

; void timer_start(void): the count from 127 again, as the timer's start
; loads it, and no turn waiting.
_timer_start:
        sei
        stz TIMER_CTRL
        sta IRQ_STATUS
        stz turns
        stz turns+1
        stz turns+2
        lda #127
        sta TIMER_COUNT
        lda #1
        sta TIMER_CTRL
        lda #VIDEO_AND_TIMER
        sta IRQ_MASK
        cli
        rts

; unsigned long timer_ticks(void): the steps of 1024 cycles since
; timer_start, turns * 128 + 127 - count, a turn whose interrupt waits
; counted when the count was read after it.
_timer_ticks:
        sei
        lda TIMER_COUNT
        and #$7F
        sta tmp1
        stz ticks
        lda turns
        sta ticks+1
        lda turns+1
        sta ticks+2
        lda turns+2
        sta ticks+3
        lda IRQ_STATUS
        and #TIMER_BIT
        beq @shift
        lda tmp1
        cmp #64
        bcc @shift
        inc ticks+1
        bne @shift
        inc ticks+2
        bne @shift
        inc ticks+3
@shift: cli
        lsr ticks+3             ; turns * 256 / 2
        ror ticks+2
        ror ticks+1
        ror ticks
        lda tmp1
        eor #$7F
        ora ticks
        ldx ticks+3
        stx sreg+1
        ldx ticks+2
        stx sreg
        ldx ticks+1
        rts

; The timer's interrupt, answered; A is left alone.
timer_interrupt:
        sta IRQ_STATUS
        inc turns
        bne :+
        inc turns+1
        bne :+
        inc turns+2
:       rti
