// The fixture of the shape, pairing and goal-tree words: point objects stood
// in by codes with co-ordinates of the test's own (their readers and the
// release word are stand-ins that read the table and keep the releases),
// message words kept as they are shown, and stand-in scripts that fill a
// ring argument or answer by an argument.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "binding_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/topic_runs/topic_runs.h"
#include "ring_checks.h"

class TopicTest : public BindingTest {
 public:
  // A triple whose value is a bare code, no ring head: no back-link.
  static constexpr long kCodeTriple = 2;

  struct Xyz {
    double x = 0.0, y = 0.0, z = 0.0;
  };

  // Point objects by code: the readers sf26624, sf26631 and sf26638 answer
  // their co-ordinates, sf25991 keeps every release, and sf22818 keeps every
  // message word shown.
  std::map<UL, Xyz> points;
  std::vector<UL> released, messages;
  void UsePoints() {
    auto read = [this](int axis) {
      return [this, axis](const std::vector<double>& a) {
        auto it = points.find((UL)a[0]);
        if (it == points.end()) return 0.0;
        return axis == 0 ? it->second.x : axis == 1 ? it->second.y : it->second.z;
      };
    };
    own.push_back(std::make_unique<StandIn>(26624, read(0)));
    own.push_back(std::make_unique<StandIn>(26631, read(1)));
    own.push_back(std::make_unique<StandIn>(26638, read(2)));
    own.push_back(std::make_unique<StandIn>(25991, [this](const std::vector<double>& a) {
      released.push_back((UL)a[0]);
      return 0.0;
    }));
  }
  void KeepMessages() {
    own.push_back(std::make_unique<StandIn>(22818, [this](const std::vector<double>& a) {
      messages.push_back((UL)a[0]);
      return 0.0;
    }));
  }
  // A point object code with its co-ordinates.
  UL Point(UL code, double x, double y, double z = 0.0) {
    points[code] = Xyz{x, y, z};
    return code;
  }

  // A stand-in script that appends new number variables to its ring argument
  // k, as a word that leaves numbers does.
  static StandIn::Script FillsNums(size_t k, std::vector<double> nums, double answer = 0.0) {
    return [k, nums, answer](const std::vector<double>& args) {
      for (double x : nums) sfApndNum(x, args[k]);
      return answer;
    };
  }
  // A stand-in script that answers by the code of argument k, `other` for a
  // code the table does not hold.
  static StandIn::Script ByArg(size_t k, std::map<UL, double> table, double other = 0.0) {
    return [k, table, other](const std::vector<double>& args) {
      auto it = table.find((UL)args[k]);
      return it == table.end() ? other : it->second;
    };
  }

  // The numbers stored under the number attribute a of o, in order.
  static bool OnScreenText(const std::string& s) { return Screen().find(s) != std::string::npos; }

  // The numbers stored under the number attribute a of o, in order.
  static std::vector<double> NumsOf(UL o, UL a) {
    std::vector<double> out;
    for (UL v : ValuesOf(o, a)) out.push_back(GetVarNumber(v) ? VarNumber : NAN);
    return out;
  }
  // A list ring of new number variables; the test frees them with the ring.
  static UL NumList(std::vector<double> nums) {
    UL h = NewListRing();
    for (double x : nums) AppendNumToRing(x, h);
    return h;
  }

 private:
  std::vector<std::unique_ptr<StandIn>> own;
};
