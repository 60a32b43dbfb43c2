/* vertexTablesMorph for an AVR with a multiplier: the steps 0 to 256 here,
   any other in vertexTablesMorphSteps (VertexTables.c), with the arguments
   as they came. avr-gcc's convention: from r25:r24, to r23:r22, n r21:r20,
   t r19:r18, x r17:r16, y r15:r14, z r13:r12; r18 to r27, r30, r31 and r0
   free to use, r1 zero again on return. No register is saved: the 6 bytes of
   from's vertex are read (lpm, 3 cycles each) into r21:r20, r25:r24 and
   r27:r26, each of to's coordinates into r23:r22 and blended into from's.
   At t < 256, t's high byte r19 is the zero the blend needs. */
#include "morph_avr.inc"

#ifdef __AVR_HAVE_MUL__
	.section .text.vertexTablesMorph,"ax",@progbits
	.global vertexTablesMorph
	.type vertexTablesMorph, @function
/* Before the entry, where brne reaches it: t = 256 blends to's vertex
   into itself at t = 0, any other step goes to vertexTablesMorphSteps. */
3:	cpi r19, 1
	brne 4f
	tst r18
	brne 4f
	movw r24, r22
	clr r19
	rjmp 5f
#ifdef __AVR_HAVE_JMP_CALL__
4:	jmp vertexTablesMorphSteps
#else
4:	rjmp vertexTablesMorphSteps
#endif
vertexTablesMorph:
	tst r19
	brne 3b
/* The vertex's first byte, 6 n, into r21:r20: 2 n, then 3 n, then 6 n. */
5:	movw r26, r20
	add r26, r26
	adc r27, r27
	add r20, r26
	adc r21, r27
	add r20, r20
	adc r21, r21
	movw r30, r24
	add r30, r20
	adc r31, r21
	add r22, r20
	adc r23, r21
	lpm r20, Z+
	lpm r21, Z+
	lpm r24, Z+
	lpm r25, Z+
	lpm r26, Z+
	lpm r27, Z+
	movw r30, r22
	lpm r22, Z+
	lpm r23, Z+
	morph_step r20, r21, r22, r23, r18, r19
	lpm r22, Z+
	lpm r23, Z+
	morph_step r24, r25, r22, r23, r18, r19
	lpm r22, Z+
	lpm r23, Z+
	morph_step r26, r27, r22, r23, r18, r19
	clr r1
	movw r30, r16
	st Z, r20
	std Z+1, r21
	movw r30, r14
	st Z, r24
	std Z+1, r25
	movw r30, r12
	st Z, r26
	std Z+1, r27
	ret
	.size vertexTablesMorph, .-vertexTablesMorph
#endif
