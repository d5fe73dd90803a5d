// The grid bench: an engine step of its own, in place of the system's, with
// a 20 x 20 grid that the mouse paints and the tracer that turns painted cells
// into straight and arc elements.
//
// The raster `pltras` holds one byte a cell (low four bits: 0 empty, 2 ink,
// 3 ink the tracer has visited). Tracer co-ordinates are integers with x to
// the right and y upwards: the point (x, y) is the cell in column pltxoff + x
// and row plth - y - pltyoff - 1, so y = 0 is the bottom row. The grid is the
// raster with pltw = plth = 20, drawn as 8-pixel squares from (0, 0).
//
// Tracing runs stroke by stroke (tracer.cpp: the point chain, then its
// segmentation into elements), merges and rounds neighbouring elements
// (merging.cpp, with the plane constructions of planekit.cpp) and finishes the
// element table over all strokes (finishing.cpp).
#pragma once

#include <cstdint>

#include "platform/platform.h"

// ---------------------------------------------------------------------------
// The shell: the entry steps, events, the grid file and the drawing.

// The step that takes the place of the engine step: dc is kept as the drawing
// target; the first step clears the grid and resets the tracing parameters.
void GridBenchStep(CDC* dc);
// The same without the large-raster switch and without the reset of the
// tracing parameters.
void GridBenchStepPlain(CDC* dc);
void GridBenchEvent();
void DrawGridBoard();
void RedrawGrid();
void ClearBenchArea();
// "plttes.b": the 400 grid bytes, row by row from the top row.
void SaveGridFile();
void LoadGridFile();
void GridBenchTest();
void GridBenchLargeTest();

inline constexpr int32_t GridSide = 20;        // cells a side
inline constexpr int32_t GridCells = 400;
inline constexpr int32_t GridPitch = 8;        // pixels a cell
inline constexpr int32_t PltRasSize = 65536;   // bytes of the raster
inline constexpr int32_t PltRasReach = 65535;  // indexes 0 to 65,534 are used

extern uint8_t pltras[PltRasSize];
extern int32_t pltw, plth, pltxoff, pltyoff;
extern uint8_t GridPaint;   // 2 paints ink, 0 erases
extern uint8_t GridMode;    // the mode character, 'r'
extern uint8_t pltmarkval;  // the value pltset writes
// The build-time switch of GridBenchStep that runs the large-raster test.
extern int GridBenchLargeSw;

// The value (0 to 15) of the cell at tracer point (x, y); 0 outside.
int pltcell(int x, int y);
void pltset(int x, int y);
void pltmark(int x, int y);
void pltvisit(int x, int y);

// ---------------------------------------------------------------------------
// The element table.

struct PlnElem {
  double x1, y1, x2, y2, x3, y3;
  int32_t link;   // plnlink: the slot that replaced a merged element
  uint8_t mark;   // plnmark: 1 for an element of the close-point rule
};
inline constexpr int32_t PlnMax = 1000;   // slots; 0 is never filled
extern PlnElem pln[PlnMax];
extern int32_t PLNLEN, plnfirst;
extern double StraightMark, DeletedMark;
extern int32_t OutShiftX;   // read as 16-bit
extern double OutShiftY;

void pltclrelem();
// Appends an element (the table's overflow rule: slot 999 is reused); the slot.
int32_t plnappend(double x1, double y1, double x2, double y2, double x3, double y3, uint8_t mark);
inline bool plnstraight(int32_t i) { return pln[i].x3 == StraightMark; }
inline bool plndeleted(int32_t i) { return pln[i].y3 == DeletedMark; }

void DrawElement(int32_t i);
void DrawElementOnGrid(int32_t i);
void DrawCellMarker(int x, int y);
void DrawCellMarkerCol(int x, int y, int colour);
void DrawPixelMark(int x, int y);
// A message of the bench into its buffer and onto the screen; only while
// msgswitch is 1 or more unless always is set.
void BenchSay(bool always, const char* fmt, ...);

// ---------------------------------------------------------------------------
// Tracing parameters.

extern int16_t avgsteps, aheadtries, radiustries, showsteps, msgswitch, drawelems, segjoin, segminspan, segtol,
    dirtol, dirspan, turnmax, turnwin, cornermin, inkmin, neartol, nearsplit, lonepoint, midtol, joinpass1,
    joinpass2, joinradius, linkradius, gaptol, inkcheck, tipjoin, tipradius, tipradius2, tipscore, tipmiss,
    tipmiss2, crossjoin, crossnear, crossscore, crossradius, crossradius2, crossmidreach, crossextend, crossband,
    crossends, snapscore, shortlen, axisround;
extern double arcdev, joinminlen, joinratio, joinslack, cornerpos, cornersin, cornerminlen, cornermaxlen,
    cornertol, arcgap, arcgap2, linklen, linklen2, linksin, linksin2, linksin3, tipminlen, tipgap, tipsin,
    crossminlen;
void pltparam();
void pltreset();

// ---------------------------------------------------------------------------
// The raster tracer and the point chain (tracer.cpp).

inline constexpr int32_t ChainMax = 650;
extern int16_t px, py, pprevx, pprevy;   // the current and the previous point
extern int16_t pltradius;                // the search radius, 1 normally
extern int16_t plx[20], ply[20];         // candidates, ended by -1
extern int16_t pltcandn;                 // the candidates of the last step
extern int16_t plax[ChainMax], play[ChainMax], plang[ChainMax];   // plax[0]: the count
extern int32_t pltresume;

void plttrace();
int pltfind();
void pltrowend();
int pltstart();
int pltstep();
int pltnbr();
int pltnbrv();
double pltdir();
int pltdirstep(int x, int y, int dir, int len);
int pltahead(int len);
int arcang(int k);
int arcang1(int k);
int arcang2(int from, int len);
int pltnear(int x, int y, int reach);
void pltaccum(int dir);
void pltclear();
void pltshowcand();
void pltshowchain();

// Chain segmentation (tracer.cpp).
extern int16_t segstart, segprevend, segend, segspan, inkscore;
void pltseg();
void pltlone();
int segsmooth(int s, int e);
int segagree(int m, int k, int e);
int segbestend(int b, int e);
int segturnend(int s, int e);
int segkind(int s, int e, int mid);
void segnearsplit(int s, int e);
int dirdiff(int i, int j);
int dirclose(int a, int b, int tol);
int inkline(double x1, double y1, double x2, double y2);
int arcflat(int s, int e, int mid, double tol);
int arcinside(int s, int e, int mid);

// ---------------------------------------------------------------------------
// Merging and rounding of neighbouring elements (merging.cpp).

extern int16_t mergestate;
extern int16_t mergej1[2], mergej2[2];
extern double enddist;

int32_t plnlive(int32_t i);
int32_t plnactive(int32_t i);
double plnlen1(int32_t i);
double plnlen(int32_t i);
int plnmidok(int32_t i);
int plnparallel(int32_t a, int32_t b, double limit);
int plninbox(double x, double y, int32_t i);
int plncontains(int32_t a, int32_t i);
int closeends(int x1, int y1, int x2, int y2);
int plnoverlap(int n);
int plnjoinable(int32_t h, int32_t l);
int plnmerge(int32_t a, int32_t b);
// The merge that plnmerge allowed: h and l by the merge state, the one
// deleted linked to the one kept; the slot kept.
int32_t plnmergeapply(int32_t h, int32_t l);
void plt2ad2(int32_t a, int32_t b);
void pltjoinrun(int32_t first, int32_t end);
void plncorner(int32_t a, int32_t b, double f);
void plnorient(int32_t a, int32_t b);
int plnnearend(int32_t i, double x, double y);
void plncut(int32_t i, double f);
void plnfillet(int32_t a, int32_t k, double x1, double y1, double x2, double y2);

// ---------------------------------------------------------------------------
// The plane geometry kit (planekit.cpp): registers and constructions.

struct GPt {
  double x, y;
};
extern GPt gpt, gpt2, gp, gq, garc, gcentre;
extern GPt gseg[2], gline1[2], gline2[2];
extern double gflag, gradius, gidx, gidx2;
extern int16_t gsign;
extern int16_t gint[2];

int dotpos(double ax, double ay, double bx, double by);
void perpend();
void bisect1();
void bisect2();
void footline1();
void footline2();
void footchord();
void lineint();
void plncircle();
void circle3(int ax, int ay, int bx, int by, int mx, int my);
double cosangle(GPt a, GPt b, GPt c);
double arcangle(GPt a, GPt b, GPt c);
void arcpoint(GPt a, GPt b, GPt c, double t);
void elemarcpoint(int32_t i, double f);
void linecircle();
void elemlinecircle();
void elemcirclecircle();
int lineint2(int32_t a, int32_t b);
int inchord(int32_t i, double x, double y);
int insector(int32_t i, double x, double y);
int atend(int32_t i, double x, double y);
int onelement(int32_t i, double x, double y);
// Without a caller in the bench.
int plnperp(int32_t a, int32_t b, double limit);
void inbox();
void sameside();
void sagitta();
void arcdist();

// ---------------------------------------------------------------------------
// Finishing the element table (finishing.cpp).

extern GPt walkpt;
void plnfinish();
void plnpair(int32_t i, int32_t j);
int plncompact();
int plnshort(double x1, double y1, double x2, double y2);
void plnsnap(double* x1, double* y1, double* x2, double* y2);
void plnaxis(int32_t i);
void plnaxisall();
int plnends(double x, double y);
void plnmoveends(GPt from, GPt to);
void pltshift(int32_t i);
int dirprobe(int x, int y, int dir);
int inkwalk(int x1, int y1, int x2, int y2, int minscore, int maxmiss);
int inkextend(int x1, int y1, int x2, int y2, int minscore);

// The tip bridge (while tipjoin is 1): the tips of the two elements, their
// sides (1 start, 2 end) and the crossing of their lines in gint.
extern GPt tipa, tipb;
extern int16_t tipsidea, tipsideb;
void pltips(int32_t a, int32_t b);
int plntips(int32_t a, int32_t b);
void plt2tip(int32_t a, int32_t b, int arc);

// The crossing join (while crossjoin is 1): the crossings elemcross leaves
// (garc and garc2, the kind in gsign: 1 lines, 2 a line and an arc, 3 arcs)
// and the middle of two close crossings.
extern GPt garc2, crossmid;
void pltcross(int32_t a, int32_t b, int n);
int elemcross(int32_t a, int32_t b);
int plnsplitline(int32_t i, GPt p);
int plnsplitarc(int32_t i, GPt p);
void pltcrossjoin(int32_t a, int32_t b, int n);
int crossisnear(int kind, int reach);
int nearline(int32_t i, double x, double y, double band);
// Pn into pn; 1 unless it falls on (x, y).
int crosspoint(int32_t v, double x, double y, GPt* pn);
int arcextend(int32_t l, double x, double y, GPt pn);

// Element edits without a caller in the bench.
int plnfarend(int32_t i, double x, double y);
int plnendsink(int32_t i, int32_t j);
void plnsnapend(int32_t i, double x, double y);
void plnarcjoin(int32_t i, int32_t j, double tol);
void plnfuse(int32_t i, int32_t j, double tol);
void plnsplit(int32_t i);
int plnarcink(int32_t i, int score, int misses);
