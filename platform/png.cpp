// PNG files of a framebuffer: 8-bit RGB, no alpha.
//
// A written file goes to a temporary name beside its place and is renamed
// into place when complete, so a failed write leaves any older file whole. A
// read file of any PNG colour type is brought to 8-bit RGB; the framebuffer
// changes only when the whole image has been read.
#include "platform/platform.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace png {

void PngWarn(png_structp, png_const_charp) {}
void PngErr(png_structp p, png_const_charp) { png_longjmp(p, 1); }

// Writes the rows to an open file; true when complete. Kept apart from the
// file handling so that nothing with a destructor lives across the jump.
bool WriteRows(FILE* f, const Framebuffer& fb, std::vector<unsigned char>& row) {
  png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngErr, PngWarn);
  if (!p) return false;
  png_infop info = png_create_info_struct(p);
  if (!info || setjmp(png_jmpbuf(p))) {
    png_destroy_write_struct(&p, info ? &info : nullptr);
    return false;
  }
  png_init_io(p, f);
  png_set_IHDR(p, info, (png_uint_32)fb.w, (png_uint_32)fb.h, 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(p, info);
  for (int y = 0; y < fb.h; y++) {
    const uint32_t* src = fb.px.data() + (size_t)y * (size_t)fb.w;
    for (int x = 0; x < fb.w; x++) {
      row[(size_t)x * 3] = (unsigned char)(src[x] >> 16);
      row[(size_t)x * 3 + 1] = (unsigned char)(src[x] >> 8);
      row[(size_t)x * 3 + 2] = (unsigned char)src[x];
    }
    png_write_row(p, row.data());
  }
  png_write_end(p, nullptr);
  png_destroy_write_struct(&p, &info);
  return true;
}

bool ReadRows(FILE* f, Framebuffer& out, std::vector<unsigned char>& img,
              std::vector<png_bytep>& rows) {
  png_structp p = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngErr, PngWarn);
  if (!p) return false;
  png_infop info = png_create_info_struct(p);
  if (!info || setjmp(png_jmpbuf(p))) {
    png_destroy_read_struct(&p, info ? &info : nullptr, nullptr);
    return false;
  }
  png_init_io(p, f);
  png_set_user_limits(p, kFbMaxSide, kFbMaxSide);
  png_read_info(p, info);
  png_uint_32 w = png_get_image_width(p, info), h = png_get_image_height(p, info);
  int type = png_get_color_type(p, info);
  if (w == 0 || h == 0 || w > (png_uint_32)kFbMaxSide || h > (png_uint_32)kFbMaxSide) {
    png_destroy_read_struct(&p, &info, nullptr);
    return false;
  }
  png_set_expand(p);
  png_set_strip_16(p);
  png_set_strip_alpha(p);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(p);
  png_set_interlace_handling(p);
  png_read_update_info(p, info);
  if (png_get_rowbytes(p, info) != (size_t)w * 3) {
    png_destroy_read_struct(&p, &info, nullptr);
    return false;
  }
  img.resize((size_t)w * 3 * h);
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; y++) rows[y] = img.data() + (size_t)y * w * 3;
  png_read_image(p, rows.data());
  png_read_end(p, nullptr);
  png_destroy_read_struct(&p, &info, nullptr);
  out.Resize((int)w, (int)h);
  for (size_t i = 0; i < (size_t)w * h; i++)
    out.px[i] = RGB(img[i * 3], img[i * 3 + 1], img[i * 3 + 2]);
  return true;
}

}  // namespace png

int WritePng(const Framebuffer& fb, const std::string& path) {
  if (fb.w <= 0 || fb.h <= 0 || fb.px.size() != (size_t)fb.w * (size_t)fb.h) return 0;
  std::string tmp = path + ".tmp";
  FILE* f = fopen(tmp.c_str(), "wb");
  if (!f) return 0;
  std::vector<unsigned char> row((size_t)fb.w * 3);
  bool ok = png::WriteRows(f, fb, row);
  if (fclose(f) != 0) ok = false;
  if (!ok || rename(tmp.c_str(), path.c_str()) != 0) {
    remove(tmp.c_str());
    return 0;
  }
  return 1;
}

int ReadPng(Framebuffer& fb, const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return 0;
  Framebuffer got;
  std::vector<unsigned char> img;
  std::vector<png_bytep> rows;
  bool ok = png::ReadRows(f, got, img, rows);
  fclose(f);
  if (!ok) return 0;
  fb = std::move(got);
  return 1;
}
