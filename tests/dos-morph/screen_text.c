/* SCREEN.COM: the text screen, 25 rows of 80, written to the file named,
   a line a row with its trailing spaces left out, so that a test can read
   what a program left on the screen: what DOS's shell cannot send to a
   file, such as standard error. For bcc -Md -ansi.
     SCREEN <file> */
#include <dos.h>
#include <stdio.h>

#define TEXT_SEGMENT 0xB800
#define ROWS 25
#define COLUMNS 80

int main(int argc, char **argv) {
  static char line[COLUMNS + 2];
  FILE *out;
  int row;
  int column;
  int end;

  if (argc != 2 || (out = fopen(argv[1], "w")) == NULL) {
    fputs("usage: SCREEN <file>\n", stderr);
    return 1;
  }
  for (row = 0; row < ROWS; ++row) {
    end = 0;
    __set_es(TEXT_SEGMENT);
    for (column = 0; column < COLUMNS; ++column) {
      /* Each cell is its character, then its colours. */
      line[column] = (char)__peek_es((unsigned int)(2 * (row * COLUMNS + column)));
      if (line[column] != ' ' && line[column] != '\0') {
        end = column + 1;
      }
    }
    __set_es(__get_ds());
    line[end] = '\n';
    line[end + 1] = '\0';
    fputs(line, out);
  }
  return fclose(out) == 0 ? 0 : 1;
}
