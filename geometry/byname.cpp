// Block and sensor operations by name, in their least form.
//
// The words of blocks, groups and sensors are turned into block numbers by the
// geometry's by-name operations; until those are built, each operation here
// says once that it is not available ("NotYetAvailable.<name>") and gives its
// neutral value, 0, changing nothing.
#include "geometry/geometry.h"
#include "store/store.h"

// Reports the operation the first time it is asked for.
static int NotAvailable(const char* msg, bool* said) {
  if (!*said) {
    *said = true;
    ErMsg(msg);
  }
  return 0;
}

int MoveBlkByName(uint32_t, int32_t, double) {
  static bool said = false;
  return NotAvailable("NotYetAvailable.MoveBlkByName", &said);
}

int MoveBlkByName2(uint32_t, int32_t, double) {
  static bool said = false;
  return NotAvailable("NotYetAvailable.MoveBlkByName2", &said);
}

int RotBlkByFaceNum(uint32_t) {
  static bool said = false;
  return NotAvailable("NotYetAvailable.RotBlkByFaceNum", &said);
}

int RotBlkByFaceNum2(uint32_t) {
  static bool said = false;
  return NotAvailable("NotYetAvailable.RotBlkByFaceNum2", &said);
}

int SenserPoi(uint32_t) {
  static bool said = false;
  return NotAvailable("NotYetAvailable.SenserPoi", &said);
}

uint32_t SenserNameOfBlk(uint32_t, int32_t) {
  static bool said = false;
  return (uint32_t)NotAvailable("NotYetAvailable.SenserNameOfBlk", &said);
}

int BlkCenByName(uint32_t) {
  static bool said = false;
  return NotAvailable("NotYetAvailable.BlkCenByName", &said);
}

int BlkAxisVec(uint32_t) {
  static bool said = false;
  return NotAvailable("NotYetAvailable.BlkAxisVec", &said);
}

int DistSenserToBlk(uint32_t, uint32_t) {
  static bool said = false;
  return NotAvailable("NotYetAvailable.DistSenserToBlk", &said);
}
