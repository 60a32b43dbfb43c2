; The video chip (VDC) and the colour encoder (VCE), reached through their
; ports only: a register chosen at $0000, its word written at $0002 (low)
; and $0003 (high, which writes it). C calls these with cc65's fastcall
; convention: the last argument in A and X, the others on the C stack.
        .setcpu "HuC6280"
        .export _vdc_set, _vdc_data, _vdc_clear, _vce_colour
        .importzp tmp1, tmp2, tmp3
        .import popa, popax

VDC_SELECT = $0000
VDC_LOW    = $0002
VDC_HIGH   = $0003
VCE_INDEX  = $0402
VCE_DATA   = $0404
; The registers: the write address and the data.
MAWR = 0
VRW  = 2

        .segment "ZEROS"
zeros:  .res 256, 0

        .code

; void vdc_set(unsigned char reg, unsigned int value)
_vdc_set:
        sta tmp1
        stx tmp2
        jsr popa
        sta a:VDC_SELECT
        lda tmp1
        sta a:VDC_LOW
        lda tmp2
        sta a:VDC_HIGH
        rts

; void vdc_data(unsigned int word): the word at the write address, which
; then steps on.
_vdc_data:
        st0 #VRW
        sta a:VDC_LOW
        stx a:VDC_HIGH
        rts

; void vdc_clear(unsigned int address, unsigned char pages): 128 words of 0
; a page from address on, 256 bytes at a time by a block move.
_vdc_clear:
        sta tmp3
        jsr popax
        st0 #MAWR
        sta a:VDC_LOW
        stx a:VDC_HIGH
        st0 #VRW
@page:  tia zeros, VDC_LOW, 256
        dec tmp3
        bne @page
        rts

; void vce_colour(unsigned int index, unsigned int grb): the colour of an
; entry, 3 bits each of green, red and blue from bit 8 down.
_vce_colour:
        sta tmp1
        stx tmp2
        jsr popax
        sta VCE_INDEX
        stx VCE_INDEX+1
        lda tmp1
        sta VCE_DATA
        lda tmp2
        sta VCE_DATA+1
        rts
