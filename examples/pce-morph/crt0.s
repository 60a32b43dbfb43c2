; MORPH.PCE's start-up, in bank 0 at $E000: the CPU at 7.16 MHz, the I/O
; page, the RAM and banks 1 to 5 mapped, the C stack and data set, and
; main called with every interrupt but the video chip's masked. The video
; chip's interrupt counts the vertical blanks.
        .setcpu "HuC6280"
        .export __STARTUP__ : absolute = 1
        .export _screen_blanks, _video_pending
        .import __MAIN_START__, __MAIN_SIZE__, __STACKSIZE__
        .import zerobss, copydata, _main, timer_interrupt
        .importzp sp

; The interrupt controller's mask ($1402): a bit set masks IRQ2, IRQ1 (the
; video chip's) and the timer, from bit 0.
IRQ_MASK   = $1402
TIMER_CTRL = $0C01
VDC_STATUS = $0000
VDC_HIGH   = $0003
; The status bit of a vertical blank.
VDC_VBLANK = $20
; The registers: the data, and the scroll across.
VRW      = 2
SCROLL_X = 7

        .segment "BSS"
blank_count:
        .res 2
; The half of the map to show at the next vertical blank (video.h), bit 7
; set for none.
_video_pending:
        .res 1

        .segment "STARTUP"
reset:
        sei
        csh
        cld
        ldx #$FF
        txs
        lda #$FF
        tam #%00000001          ; the I/O page at $0000
        lda #$F8
        tam #%00000010          ; the RAM at $2000
        lda #1
        tam #%00000100          ; banks 1 to 5 at $4000 to $DFFF
        lda #2
        tam #%00001000
        lda #3
        tam #%00010000
        lda #4
        tam #%00100000
        lda #5
        tam #%01000000
        lda #%00000111
        sta IRQ_MASK
        stz TIMER_CTRL
        lda #<(__MAIN_START__ + __MAIN_SIZE__ + __STACKSIZE__)
        sta sp
        lda #>(__MAIN_START__ + __MAIN_SIZE__ + __STACKSIZE__)
        sta sp+1
        jsr zerobss
        jsr copydata
        lda #%00000101          ; IRQ1 alone
        sta IRQ_MASK
        cli
        jsr _main
stop:   bra stop

; The video chip's interrupt; reading its status ends it. At a vertical
; blank, the half asked for is shown by the scroll; the data port is then
; selected again with its low byte 0, as the main program keeps it between
; the port sequences it makes with the interrupt masked.
video_interrupt:
        pha
        lda a:VDC_STATUS
        and #VDC_VBLANK
        beq @done
        inc blank_count
        bne :+
        inc blank_count+1
:       lda _video_pending
        bmi @done
        st0 #SCROLL_X
        st1 #0
        sta a:VDC_HIGH          ; 256 pixels a half
        st0 #VRW
        st1 #0
        lda #$FF
        sta _video_pending
@done:  pla
other_interrupt:
        rti

; unsigned int screen_blanks(void): the vertical blanks since power-on, as
; read between two blanks.
_screen_blanks:
        sei
        lda blank_count
        ldx blank_count+1
        cli
        rts

        .segment "VECTORS"
        .word other_interrupt   ; IRQ2 and BRK
        .word video_interrupt   ; IRQ1
        .word timer_interrupt   ; the timer
        .word other_interrupt   ; NMI
        .word reset
