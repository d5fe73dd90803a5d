// Code page 932 text: decoding, glyphs and TextOut.
//
// A text is a run of cells. A single byte is a half-width cell (8 x 16), a
// lead byte 0x81-0x9F or 0xE0-0xFC with a trail byte 0x40-0x7E or 0x80-0xFC
// is one full-width cell (16 x 16). The decode table is built once from the C
// library's converter; a byte or pair it does not define, a control byte and
// a lead byte without its trail byte are blank cells. Every cell is opaque:
// white, with the glyph's pixels in black. Glyphs come from the unifont
// family through FreeType, rendered monochrome at 16 pixels and kept once
// rendered as 16 rows of bits.
#include "platform/platform.h"

#include <iconv.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

bool gTextLogOn = false;
std::vector<TextDraw> gTextLog;

namespace platform_text {

const uint32_t kNoChar = 0xFFFFFFFF;  // a byte or pair the code page leaves undefined
const int kLeads = 60, kTrails = 188;

int LeadIdx(unsigned b) {
  if (b >= 0x81 && b <= 0x9F) return (int)b - 0x81;
  if (b >= 0xE0 && b <= 0xFC) return (int)b - 0xE0 + 31;
  return -1;
}
int TrailIdx(unsigned b) {
  if (b >= 0x40 && b <= 0x7E) return (int)b - 0x40;
  if (b >= 0x80 && b <= 0xFC) return (int)b - 0x80 + 63;
  return -1;
}

struct Cp932Table {
  uint32_t single[256];
  uint32_t pair[kLeads * kTrails];
};

// One code point of the bytes, or kNoChar.
uint32_t ConvOne(iconv_t cd, const unsigned char* in, size_t n) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char ib[2] = {(char)in[0], n > 1 ? (char)in[1] : '\0'};
  unsigned char ob[16];
  char* ip = ib;
  char* op = (char*)ob;
  size_t il = n, ol = sizeof ob;
  if (iconv(cd, &ip, &il, &op, &ol) == (size_t)-1 || il != 0) return kNoChar;
  if (sizeof ob - ol != 4) return kNoChar;
  return (uint32_t)ob[0] | (uint32_t)ob[1] << 8 | (uint32_t)ob[2] << 16 | (uint32_t)ob[3] << 24;
}

const Cp932Table& Table() {
  static const Cp932Table* t = [] {
    Cp932Table* tb = new Cp932Table;
    iconv_t cd = iconv_open("UTF-32LE", "CP932");
    if (cd == (iconv_t)-1) {
      fprintf(stderr, "vorn: no CP932 converter; only ASCII and katakana are drawn\n");
      for (int b = 0; b < 256; b++)
        tb->single[b] = b < 0x80 ? (uint32_t)b : b >= 0xA1 && b <= 0xDF ? 0xFF61u + (b - 0xA1) : kNoChar;
      for (uint32_t& c : tb->pair) c = kNoChar;
      return tb;
    }
    for (int b = 0; b < 256; b++) {
      unsigned char in[1] = {(unsigned char)b};
      tb->single[b] = LeadIdx(b) >= 0 ? kNoChar : ConvOne(cd, in, 1);
    }
    for (int l = 0; l < 256; l++) {
      int li = LeadIdx(l);
      if (li < 0) continue;
      for (int r = 0; r < 256; r++) {
        int ri = TrailIdx(r);
        if (ri < 0) continue;
        unsigned char in[2] = {(unsigned char)l, (unsigned char)r};
        tb->pair[li * kTrails + ri] = ConvOne(cd, in, 2);
      }
    }
    iconv_close(cd);
    return tb;
  }();
  return *t;
}

// The code point of one character and its length, without the blank rule
// (kNoChar when undefined or a lone lead byte).
uint32_t RawCp932(const unsigned char* s, int n, int* len) {
  const Cp932Table& t = Table();
  int li = LeadIdx(s[0]);
  if (li >= 0) {
    int ri = n >= 2 ? TrailIdx(s[1]) : -1;
    if (ri < 0) {
      *len = 1;
      return kNoChar;
    }
    *len = 2;
    return t.pair[li * kTrails + ri];
  }
  *len = 1;
  return t.single[s[0]];
}

void PutUtf8(std::string& o, uint32_t c) {
  if (c < 0x80) {
    o += (char)c;
  } else if (c < 0x800) {
    o += (char)(0xC0 | c >> 6);
    o += (char)(0x80 | (c & 63));
  } else if (c < 0x10000) {
    o += (char)(0xE0 | c >> 12);
    o += (char)(0x80 | (c >> 6 & 63));
    o += (char)(0x80 | (c & 63));
  } else {
    o += (char)(0xF0 | c >> 18);
    o += (char)(0x80 | (c >> 12 & 63));
    o += (char)(0x80 | (c >> 6 & 63));
    o += (char)(0x80 | (c & 63));
  }
}

// ---------------------------------------------------------------------------
// Glyphs.

const char* const kFontJp = "/usr/share/fonts/opentype/unifont/unifont_jp.otf";
const char* const kFontMain = "/usr/share/fonts/opentype/unifont/unifont.otf";

// One rendered cell: bit (15 - c) of rows[r] is the pixel at column c, row r.
struct CellBits {
  uint16_t rows[16];
};

struct Fonts {
  std::string chosen;  // "" for the installed unifont
  bool tried = false;
  bool reported = false;
  FT_Library lib = nullptr;
  FT_Face faces[2] = {nullptr, nullptr};
  std::unordered_map<uint32_t, CellBits> cache;  // key: code point * 2 + wide
};
Fonts gFonts;

void CloseFonts() {
  for (FT_Face& f : gFonts.faces)
    if (f) {
      FT_Done_Face(f);
      f = nullptr;
    }
  gFonts.cache.clear();
  gFonts.tried = false;
}

FT_Face OpenFace(const char* path) {
  FT_Face f = nullptr;
  if (FT_New_Face(gFonts.lib, path, 0, &f) != 0) return nullptr;
  if (FT_Set_Pixel_Sizes(f, 0, 16) != 0) {
    FT_Done_Face(f);
    return nullptr;
  }
  return f;
}

// Opens the fonts at the first text that needs them.
void LoadFonts() {
  if (gFonts.tried) return;
  gFonts.tried = true;
  if (!gFonts.lib && FT_Init_FreeType(&gFonts.lib) != 0) {
    gFonts.lib = nullptr;
    if (!gFonts.reported) fprintf(stderr, "vorn: no FreeType; text is drawn as blank cells\n");
    gFonts.reported = true;
    return;
  }
  if (!gFonts.chosen.empty()) {
    gFonts.faces[0] = OpenFace(gFonts.chosen.c_str());
  } else {
    // The Japanese unifont draws kanji in their Japanese forms; the plain one
    // stands in for any glyph it lacks.
    gFonts.faces[0] = OpenFace(kFontJp);
    gFonts.faces[1] = OpenFace(kFontMain);
    if (!gFonts.faces[0]) std::swap(gFonts.faces[0], gFonts.faces[1]);
  }
  if (!gFonts.faces[0] && !gFonts.reported) {
    fprintf(stderr, "vorn: font %s not found; text is drawn as blank cells\n",
            gFonts.chosen.empty() ? kFontJp : gFonts.chosen.c_str());
    gFonts.reported = true;
  }
}

// The cell of a code point, the glyph centred across the cell when it is
// narrower and cut off at the cell's edges when it spills over.
const CellBits& GlyphCell(uint32_t cp, bool wide) {
  LoadFonts();
  uint32_t key = cp * 2 + (wide ? 1 : 0);
  auto it = gFonts.cache.find(key);
  if (it != gFonts.cache.end()) return it->second;
  CellBits cell{};
  const int cw = wide ? 16 : 8;
  for (FT_Face f : gFonts.faces) {
    if (!f) continue;
    FT_UInt gi = FT_Get_Char_Index(f, cp);
    if (gi == 0) continue;
    if (FT_Load_Glyph(f, gi, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) break;
    FT_GlyphSlot g = f->glyph;
    const FT_Bitmap& bm = g->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_MONO) break;
    int adv = (int)(g->advance.x >> 6);
    int ox = (adv > 0 && adv < cw ? (cw - adv) / 2 : 0) + g->bitmap_left;
    int oy = (int)(f->size->metrics.ascender >> 6) - g->bitmap_top;
    for (unsigned r = 0; r < bm.rows; r++) {
      int cy = oy + (int)r;
      if (cy < 0 || cy >= 16) continue;
      const unsigned char* row = bm.buffer + (ptrdiff_t)r * bm.pitch;
      for (unsigned c = 0; c < bm.width; c++) {
        int cx = ox + (int)c;
        if (cx < 0 || cx >= cw) continue;
        if (row[c >> 3] & (0x80 >> (c & 7))) cell.rows[cy] |= (uint16_t)(0x8000 >> cx);
      }
    }
    break;
  }
  return gFonts.cache.emplace(key, cell).first->second;
}

}  // namespace platform_text

Cp932Char DecodeCp932(const unsigned char* s, int n) {
  using namespace platform_text;
  if (!s || n <= 0) return {0, 0, false};
  int len = 1;
  uint32_t cp = RawCp932(s, n, &len);
  bool wide = len == 2;
  if (cp == kNoChar || cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) cp = 0;
  return {cp, len, wide};
}

std::string Cp932ToUtf8(const char* s, int n) {
  using namespace platform_text;
  std::string o;
  if (!s) return o;
  if (n < 0) n = (int)strlen(s);
  const unsigned char* u = (const unsigned char*)s;
  for (int i = 0; i < n;) {
    int len = 1;
    uint32_t cp = RawCp932(u + i, n - i, &len);
    if (cp == kNoChar) o += '?';
    else PutUtf8(o, cp);
    i += len;
  }
  return o;
}

std::string Utf8ToCp932(const std::string& u) {
  if (u.empty()) return "";
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == (iconv_t)-1) return "";
  std::string in = u, out(u.size() * 2 + 8, '\0');
  char* ip = in.data();
  char* op = out.data();
  size_t il = in.size(), ol = out.size();
  size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (r == (size_t)-1 || il != 0) return "";
  out.resize(out.size() - ol);
  return out;
}

void SetTextFont(const char* path) {
  using namespace platform_text;
  CloseFonts();
  gFonts.chosen = path ? path : "";
  gFonts.reported = false;
}

int CDC::TextWidth(const char* s, int n) {
  if (!s) return 0;
  if (n < 0) n = (int)strlen(s);
  const unsigned char* u = (const unsigned char*)s;
  int w = 0;
  for (int i = 0; i < n;) {
    Cp932Char c = DecodeCp932(u + i, n - i);
    w += c.wide ? 16 : 8;
    i += c.len;
  }
  return w;
}

void CDC::TextOut(int x, int y, const char* s, int n) {
  using namespace platform_text;
  if (!s) return;
  if (n < 0) n = (int)strlen(s);
  if (gTextLogOn) gTextLog.push_back({x, y, std::string(s, (size_t)n)});
  if (!fb_ || fb_->w <= 0 || fb_->h <= 0) return;
  const int64_t W = fb_->w, H = fb_->h;
  const int64_t y0 = y;
  if (y0 + 16 <= 0 || y0 >= H) return;
  const unsigned char* u = (const unsigned char*)s;
  int64_t cx = x;
  for (int i = 0; i < n && cx < W;) {
    Cp932Char c = DecodeCp932(u + i, n - i);
    const int cw = c.wide ? 16 : 8;
    i += c.len;
    if (cx + cw > 0) {
      static const CellBits kBlank{};
      const CellBits& cell = c.cp ? GlyphCell(c.cp, c.wide) : kBlank;
      for (int r = 0; r < 16; r++) {
        int64_t py = y0 + r;
        if (py < 0 || py >= H) continue;
        uint32_t* row = fb_->px.data() + (size_t)py * (size_t)W;
        for (int k = 0; k < cw; k++) {
          int64_t px = cx + k;
          if (px < 0 || px >= W) continue;
          row[px] = (cell.rows[r] & (0x8000 >> k)) ? RGB(0, 0, 0) : RGB(255, 255, 255);
        }
      }
    }
    cx += cw;
  }
}
