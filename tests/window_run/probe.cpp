/*
 * Prints character maps of fixed window regions before START, after START and after one tick, each
 * pixel drawn as one character chosen by its colour, then writes the last frame as a PNG.
 */
#include <cstdio>
#include "support/headless_form.h"
using namespace monostabil;
using namespace monostabil::testing;
// Any colour not in this list prints as '?', so unexpected colours stand out in a map.
static char C(Rgb c){ if(c==clWhite) return '.'; if(c==clBlack) return '#'; if(c==Rgb{255,0,0}) return 'R'; if(c==Rgb{0,128,255}) return 'b'; if(c==clBlue) return 'B'; if(c==Rgb{255,255,128}) return 'y'; return '?';}
// Both ranges are inclusive, and each printed row starts with its y.
static void Dump(HeadlessForm& f,int x0,int x1,int y0,int y1){ for(int y=y0;y<=y1;++y){ std::printf("%4d ",y); for(int x=x0;x<=x1;++x) std::putchar(C(f.Pixel(x,y))); std::putchar('\n');} }
int main(int argc,char**argv){
  HeadlessForm f;
  std::printf("T1 region\n"); Dump(f,178,222,159,212);
  std::printf("cap region\n"); Dump(f,426,470,100,145);
  std::printf("axes right end PB1\n"); Dump(f,560,590,292,340);
  std::printf("axes right end PB3\n"); Dump(f,560,590,505,520);
  f.ClickStartStop();
  std::printf("after start T1 region\n"); Dump(f,130,222,20,60);
  f.Ticks(1);
  Dump(f,178,222,159,212);
  Dump(f,130,165,165,202);
  WritePng(f.host->Frame(), "/tmp/probe.png", nullptr);
}
