// Checks of whole solids in the face table: closure, orientation, volume and
// the axis frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "geometry/geometry.h"

using Vec3 = std::array<double, 3>;

// The live faces of a block, each as its list of vertices.
inline std::vector<std::vector<Vec3>> BlockFaces(int32_t blk) {
  std::vector<std::vector<Vec3>> out;
  for (int32_t f = 0; f < rbpfl && f < FaceMax; f++) {
    if (rblay[f] != blk || rbft[f] != 0) continue;
    std::vector<Vec3> v;
    for (int k = 0; k < FaceVertexCount(f); k++) v.push_back({rbpf[f][3 * k], rbpf[f][3 * k + 1], rbpf[f][3 * k + 2]});
    out.push_back(v);
  }
  return out;
}

// The signed volume enclosed by the faces: positive when they face outward.
inline double SignedVolume(const std::vector<std::vector<Vec3>>& faces) {
  double v = 0;
  for (const auto& f : faces)
    for (size_t i = 1; i + 1 < f.size(); i++) {
      const Vec3 &a = f[0], &b = f[i], &c = f[i + 1];
      v += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
  return v / 6;
}

// Closed and consistently oriented: after splitting every edge at the
// vertices that lie on it (the strips of kinds 12 and 14 meet the big faces
// in T joints), each directed edge is used once and its reverse once.
inline ::testing::AssertionResult ClosedAndOriented(const std::vector<std::vector<Vec3>>& faces) {
  std::vector<Vec3> verts;
  auto id = [&](const Vec3& p) {
    for (size_t i = 0; i < verts.size(); i++)
      if (std::fabs(verts[i][0] - p[0]) < 1e-6 && std::fabs(verts[i][1] - p[1]) < 1e-6 && std::fabs(verts[i][2] - p[2]) < 1e-6)
        return (int)i;
    verts.push_back(p);
    return (int)verts.size() - 1;
  };
  for (const auto& f : faces)
    for (const auto& p : f) id(p);
  std::map<std::pair<int, int>, int> edges;
  for (const auto& f : faces) {
    for (size_t k = 0; k < f.size(); k++) {
      int a = id(f[k]), b = id(f[(k + 1) % f.size()]);
      if (a == b) continue;
      const Vec3 &P = verts[a], &Q = verts[b];
      Vec3 d = {Q[0] - P[0], Q[1] - P[1], Q[2] - P[2]};
      double len2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
      std::vector<std::pair<double, int>> on = {{0.0, a}, {1.0, b}};
      for (size_t v = 0; v < verts.size(); v++) {
        if ((int)v == a || (int)v == b) continue;
        Vec3 e = {verts[v][0] - P[0], verts[v][1] - P[1], verts[v][2] - P[2]};
        double t = (e[0] * d[0] + e[1] * d[1] + e[2] * d[2]) / len2;
        if (t <= 1e-9 || t >= 1 - 1e-9) continue;
        Vec3 off = {e[0] - t * d[0], e[1] - t * d[1], e[2] - t * d[2]};
        if (off[0] * off[0] + off[1] * off[1] + off[2] * off[2] < 1e-10) on.push_back({t, (int)v});
      }
      std::sort(on.begin(), on.end());
      for (size_t i = 0; i + 1 < on.size(); i++) edges[{on[i].second, on[i + 1].second}]++;
    }
  }
  for (const auto& [e, n] : edges) {
    if (n != 1) return ::testing::AssertionFailure() << "edge " << e.first << "-" << e.second << " used " << n << " times";
    auto r = edges.find({e.second, e.first});
    if (r == edges.end() || r->second != 1)
      return ::testing::AssertionFailure() << "edge " << e.first << "-" << e.second << " has no reverse";
  }
  return ::testing::AssertionSuccess();
}

// The frame at point p of the block is orthonormal and right-handed.
inline ::testing::AssertionResult FrameOrthonormal(int32_t blk, int p) {
  const double* o = rbAxis[blk][p];
  Vec3 ax[3];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) ax[i][j] = rbAxis[blk][p + 1 + i][j] - o[j];
  auto dot = [](const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  for (int i = 0; i < 3; i++) {
    if (std::fabs(dot(ax[i], ax[i]) - 1) > 1e-9) return ::testing::AssertionFailure() << "axis " << i << " not unit";
    for (int j = i + 1; j < 3; j++)
      if (std::fabs(dot(ax[i], ax[j])) > 1e-9) return ::testing::AssertionFailure() << "axes " << i << "," << j << " not orthogonal";
  }
  Vec3 c = {ax[0][1] * ax[1][2] - ax[0][2] * ax[1][1], ax[0][2] * ax[1][0] - ax[0][0] * ax[1][2],
            ax[0][0] * ax[1][1] - ax[0][1] * ax[1][0]};
  if (dot(c, ax[2]) < 1 - 1e-9) return ::testing::AssertionFailure() << "frame is left-handed";
  return ::testing::AssertionSuccess();
}
