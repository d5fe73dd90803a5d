// A small disk for the tests of what happens when a disk fills: a tmpfs of a
// few kilobytes mounted on a fresh folder, which the test makes its working
// directory for as long as the SmallDisk lives. Mounting needs root (CI runs
// as root); where it cannot be mounted, the test is skipped with a message:
//
//   SmallDisk disk(64 * 1024);
//   if (!disk.Ready()) GTEST_SKIP() << disk.Why();
//   disk.Fill(1000);   // leave 1000 bytes free, or a little more
#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

class SmallDisk {
 public:
  explicit SmallDisk(size_t bytes) {
    char here[4096];
    if (!getcwd(here, sizeof here)) {
      why_ = "no working directory";
      return;
    }
    back_ = here;
    char tmpl[] = "/tmp/vorn-smalldisk-XXXXXX";
    if (!mkdtemp(tmpl)) {
      why_ = std::string("no folder for the small disk: ") + strerror(errno);
      return;
    }
    dir_ = tmpl;
    std::string opts = "size=" + std::to_string(bytes) + ",mode=0755";
    if (mount("tmpfs", dir_.c_str(), "tmpfs", 0, opts.c_str()) != 0) {
      why_ = std::string("a small tmpfs cannot be mounted here (") + strerror(errno) +
             "): the full-disk case needs root";
      rmdir(dir_.c_str());
      dir_.clear();
      return;
    }
    mounted_ = true;
    if (chdir(dir_.c_str()) != 0) {
      why_ = "cannot enter the small disk";
      return;
    }
    ready_ = true;
  }
  ~SmallDisk() {
    if (ready_ && chdir(back_.c_str()) != 0) perror("SmallDisk");
    if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
    if (!dir_.empty()) rmdir(dir_.c_str());
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Ready() const { return ready_; }
  const std::string& Why() const { return why_; }
  const std::string& Dir() const { return dir_; }

  // Bytes still free on the disk.
  size_t Free() const {
    struct statvfs s;
    if (statvfs(dir_.c_str(), &s) != 0) return 0;
    return (size_t)s.f_bavail * s.f_frsize;
  }

  // Writes a filler file so that at least `leave` bytes stay free, and less
  // than one more page of the disk; Unfill gives the room back.
  void Fill(size_t leave) {
    std::string name = dir_ + "/.filler";
    FILE* f = fopen(name.c_str(), "ab");
    if (!f) return;
    char page[4096] = {};
    while (Free() >= leave + sizeof page) {
      if (fwrite(page, 1, sizeof page, f) != sizeof page || fflush(f) != 0) break;
    }
    fclose(f);
  }
  void Unfill() { remove((dir_ + "/.filler").c_str()); }

 private:
  std::string back_, dir_, why_;
  bool mounted_ = false, ready_ = false;
};
