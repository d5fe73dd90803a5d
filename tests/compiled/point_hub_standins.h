// Stand-ins for the point and vector words that the point library builds on
// (sum, differences, copy, cross and dot products, length, unit vector,
// normal point, face normal, same-direction test, opposite point and the two
// guarded deletes), each scripted to the contract of its own description:
// every point it returns is a new point, the none value is 0, a vector whose
// squared length is at or below 1e-12 has no unit vector, and the
// same-direction test reads "cosine at least 1 - c".
#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "translator/compiled_fixture.h"

class PointHubs {
 public:
  using V3 = std::array<double, 3>;
  static V3 Of(double p) { return {sfPoiX(p), sfPoiY(p), sfPoiZ(p)}; }
  static double New(const V3& v) { return sfNewPoi(v[0], v[1], v[2]); }
  static V3 Sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
  static V3 Plus(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
  static V3 Cross(const V3& a, const V3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  }
  static double Dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
  static bool Unit(const V3& a, V3& u) {
    double s = Dot(a, a);
    if (s <= 1e-12) return false;
    double l = std::sqrt(s);
    u = {a[0] / l, a[1] / l, a[2] / l};
    return true;
  }

  PointHubs() {
    using A = const std::vector<double>&;
    Hook(29590, [](A a) { return New(Of(a[0])); });
    Hook(29675, [](A a) { return New(Plus(Of(a[0]), Of(a[1]))); });
    Hook(29683, [](A a) { return New(Sub(Of(a[0]), Of(a[1]))); });
    Hook(29668, [](A a) { return New(Sub(Of(a[1]), Of(a[0]))); });
    Hook(29628, [](A a) { return New(Cross(Of(a[0]), Of(a[1]))); });
    Hook(29635, [](A a) { return Dot(Of(a[0]), Of(a[1])); });
    Hook(29713, [](A a) { return std::sqrt(Dot(Of(a[0]), Of(a[0]))); });
    Hook(29642, [](A a) {
      V3 u;
      return Unit(Of(a[0]), u) ? New(u) : 0.0;
    });
    Hook(29706, [](A a) {
      V3 p = Of(a[0]), u;
      if (!Unit(Cross(Sub(Of(a[1]), p), Sub(Of(a[2]), p)), u)) return 0.0;
      return New(Plus(p, u));
    });
    Hook(29650, [](A a) {
      sfFaceNormal(a[0]);
      return sfNewPoi(sfResX(), sfResY(), sfResZ());
    });
    Hook(29660, [](A a) {
      V3 u, v;
      bool same = Unit(Of(a[0]), u) && Unit(Of(a[1]), v) && Dot(u, v) >= 1 - a[2];
      oifret = same ? 1 : 0;
      return same ? 1.0 : 0.0;
    });
    Hook(29699, [](A a) {
      V3 p = Of(a[0]);
      return New({-p[0], -p[1], -p[2]});
    });
    for (UL c : {29567u, 29574u})
      Hook(c, [](A a) {
        if (CodeOf(a[0]) != 0) sfDelPoi(a[0]);
        return 0.0;
      });
  }
  // The stand-in of one of the words, for its calls.
  const StandIn& Calls(UL code) const {
    for (const auto& s : ins_)
      if (s.first == code) return *s.second;
    return *ins_.front().second;
  }

 private:
  void Hook(UL code, StandIn::Script f) { ins_.emplace_back(code, std::make_unique<StandIn>(code, std::move(f))); }
  std::vector<std::pair<UL, std::unique_ptr<StandIn>>> ins_;
};
