// The software device context: pens, brushes, lines, rectangles, pixels and
// block copies over an RGB framebuffer.
//
// Every coordinate is a 32-bit client pixel and any value is allowed. Clipping
// is done on 64-bit copies before anything is touched, so a shape reaching
// billions of pixels past the edge costs no more than its visible part, and
// nothing outside w x h is ever written.
#include "platform/platform.h"

#include <algorithm>
#include <cstring>

// ---------------------------------------------------------------------------
// The framebuffer.

void Framebuffer::Resize(int nw, int nh, COLORREF fill) {
  w = std::clamp(nw, 0, kFbMaxSide);
  h = std::clamp(nh, 0, kFbMaxSide);
  px.assign((size_t)w * (size_t)h, fill);
}

COLORREF Framebuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  return px[(size_t)y * (size_t)w + (size_t)x];
}

// ---------------------------------------------------------------------------
// The context.

CDC::CDC(Framebuffer* fb) : fb_(fb), pen_(&stockPen_), brush_(&stockBrush_) {}

void CDC::Plot(int x, int y, COLORREF c) {
  if (!fb_ || x < 0 || y < 0 || x >= fb_->w || y >= fb_->h) return;
  fb_->px[(size_t)y * (size_t)fb_->w + (size_t)x] = c;
}

void CDC::SetPixel(int x, int y, COLORREF c) { Plot(x, y, c & 0xFFFFFF); }

COLORREF CDC::GetPixel(int x, int y) const { return fb_ ? fb_->At(x, y) : 0; }

CPen* CDC::SelectObject(CPen* p) {
  if (!p) return nullptr;
  CPen* old = pen_;
  pen_ = p;
  return old;
}

CBrush* CDC::SelectObject(CBrush* b) {
  if (!b) return nullptr;
  CBrush* old = brush_;
  brush_ = b;
  return old;
}

void CDC::MoveTo(int x, int y) { pos_ = {x, y}; }

namespace dc {

typedef __int128 I128;

// floor(n / d) for d > 0.
I128 FloorDiv(I128 n, I128 d) {
  I128 q = n / d;
  if (n % d != 0 && n < 0) q--;
  return q;
}

// Fills the pixels x0..x1, y0..y1 (inclusive; an empty range draws nothing),
// clipped to the framebuffer.
void FillSpan(Framebuffer* fb, int64_t x0, int64_t y0, int64_t x1, int64_t y1, COLORREF c) {
  if (!fb) return;
  x0 = std::max<int64_t>(x0, 0);
  y0 = std::max<int64_t>(y0, 0);
  x1 = std::min<int64_t>(x1, (int64_t)fb->w - 1);
  y1 = std::min<int64_t>(y1, (int64_t)fb->h - 1);
  if (x0 > x1 || y0 > y1) return;
  for (int64_t y = y0; y <= y1; y++) {
    uint32_t* row = fb->px.data() + (size_t)y * (size_t)fb->w;
    std::fill(row + x0, row + x1 + 1, c);
  }
}

}  // namespace dc

// The pixels of a line are those whose diamond the ideal line leaves, as the
// window system's one-pixel lines light them: along the major axis every
// pixel from the start (drawn) up to the end (not drawn); the minor
// co-ordinate is the nearest one to the ideal line, and a line passing exactly
// between two pixels takes the upper one of an x-major line and the right one
// of a y-major line. Only the part of the major axis that lies inside the
// framebuffer is walked, and the minor co-ordinate is computed from the major
// one with 128-bit arithmetic, so no value can overflow.
void CDC::LineTo(int x, int y) {
  using namespace dc;
  int64_t x0 = pos_.x, y0 = pos_.y, x1 = x, y1 = y;
  pos_ = {x, y};
  if (!fb_ || fb_->w <= 0 || fb_->h <= 0) return;
  const COLORREF c = pen_->col & 0xFFFFFF;
  const int64_t dx = x1 - x0, dy = y1 - y0;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  if (adx == 0 && ady == 0) return;
  const int64_t W = fb_->w, H = fb_->h;
  if (adx >= ady) {
    const int64_t sx = dx > 0 ? 1 : -1;
    int64_t lo = sx > 0 ? -x0 : x0 - (W - 1);
    int64_t hi = sx > 0 ? (W - 1) - x0 : x0;
    lo = std::max<int64_t>(lo, 0);
    hi = std::min<int64_t>(hi, adx - 1);
    for (int64_t i = lo; i <= hi; i++) {
      I128 t = (I128)i * dy;  // y - y0 = t / adx
      // Nearest, a tie toward smaller y: ceil((2t - adx) / 2adx).
      int64_t py = y0 - (int64_t)FloorDiv(-(2 * t - adx), 2 * (I128)adx);
      if (py >= 0 && py < H) fb_->px[(size_t)py * (size_t)W + (size_t)(x0 + sx * i)] = c;
    }
  } else {
    const int64_t sy = dy > 0 ? 1 : -1;
    int64_t lo = sy > 0 ? -y0 : y0 - (H - 1);
    int64_t hi = sy > 0 ? (H - 1) - y0 : y0;
    lo = std::max<int64_t>(lo, 0);
    hi = std::min<int64_t>(hi, ady - 1);
    for (int64_t j = lo; j <= hi; j++) {
      I128 t = (I128)j * dx;  // x - x0 = t / ady
      // Nearest, a tie toward larger x: floor((2t + ady) / 2ady).
      int64_t px = x0 + (int64_t)FloorDiv(2 * t + ady, 2 * (I128)ady);
      if (px >= 0 && px < W) fb_->px[(size_t)(y0 + sy * j) * (size_t)W + (size_t)px] = c;
    }
  }
}

// A rectangle given in either order of its corners is taken with its corners
// sorted; it covers left..right-1 and top..bottom-1, so an empty width or
// height draws nothing. The outline is the pen's, one pixel wide on the
// inside of that area; the inside is the brush's.
void CDC::Rectangle(int left, int top, int right, int bottom) {
  using namespace dc;
  int64_t l = std::min(left, right), r = std::max(left, right);
  int64_t t = std::min(top, bottom), b = std::max(top, bottom);
  if (r - l < 1 || b - t < 1) return;
  const COLORREF pc = pen_->col & 0xFFFFFF, bc = brush_->col & 0xFFFFFF;
  FillSpan(fb_, l + 1, t + 1, r - 2, b - 2, bc);
  FillSpan(fb_, l, t, r - 1, t, pc);
  FillSpan(fb_, l, b - 1, r - 1, b - 1, pc);
  FillSpan(fb_, l, t, l, b - 1, pc);
  FillSpan(fb_, r - 1, t, r - 1, b - 1, pc);
}

void CDC::FillSolidRect(int left, int top, int right, int bottom, COLORREF c) {
  int64_t l = std::min(left, right), r = std::max(left, right);
  int64_t t = std::min(top, bottom), b = std::max(top, bottom);
  dc::FillSpan(fb_, l, t, r - 1, b - 1, c & 0xFFFFFF);
}

// Pixels whose source or destination lies outside its framebuffer are left
// out; the rest are copied as they were before the copy, even when source
// and destination are the same bitmap and overlap.
void CDC::BitBlt(int x, int y, int w, int h, const CDC& src, int sx, int sy) {
  const Framebuffer* s = src.fb_;
  if (!fb_ || !s || w <= 0 || h <= 0) return;
  int64_t o0 = 0, o1 = w;  // column offsets kept: o0 <= o < o1
  o0 = std::max({o0, -(int64_t)x, -(int64_t)sx});
  o1 = std::min({o1, (int64_t)fb_->w - x, (int64_t)s->w - sx});
  int64_t r0 = 0, r1 = h;
  r0 = std::max({r0, -(int64_t)y, -(int64_t)sy});
  r1 = std::min({r1, (int64_t)fb_->h - y, (int64_t)s->h - sy});
  if (o0 >= o1 || r0 >= r1) return;
  const size_t n = (size_t)(o1 - o0);
  std::vector<uint32_t> copy;
  const uint32_t* from = s->px.data();
  size_t fromW = (size_t)s->w;
  int64_t fx = sx + o0, fy = sy + r0;
  if (s == fb_) {
    copy.resize(n * (size_t)(r1 - r0));
    for (int64_t r = r0; r < r1; r++)
      memcpy(copy.data() + (size_t)(r - r0) * n,
             from + (size_t)(sy + r) * fromW + (size_t)(sx + o0), n * 4);
    from = copy.data();
    fromW = n;
    fx = 0;
    fy = 0;
  }
  for (int64_t r = r0; r < r1; r++)
    memcpy(fb_->px.data() + (size_t)(y + r) * (size_t)fb_->w + (size_t)(x + o0),
           from + (size_t)(fy + r - r0) * fromW + (size_t)fx, n * 4);
}

CMemoryDC::CMemoryDC(int w, int h) : CDC(&bits) { bits.Resize(w, h, RGB(0, 0, 0)); }
