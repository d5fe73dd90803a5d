// Opening a file of the working directory that is to be read whole: the
// check that it is a regular file whose size its reader can take, made
// before any memory is reserved for it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/store.h"

WholeFileOpen OpenWholeFile(const char* name, uint64_t limit, int* fd, uint64_t* size) {
  *fd = -1;
  *size = 0;
  if (!name) return WholeFileMissing;
  // A FIFO would block the open until a writer came: it is refused by its
  // kind, never waited for.
  int f = open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (f < 0) return WholeFileMissing;
  struct stat st;
  WholeFileOpen r = WholeFileReady;
  if (fstat(f, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) r = WholeFileNotRegular;
  else if ((uint64_t)st.st_size > limit) r = WholeFileTooLong;
  if (r != WholeFileReady) {
    close(f);
    return r;
  }
  // Reads of a regular file never wait; the flag is dropped all the same.
  int fl = fcntl(f, F_GETFL);
  if (fl >= 0) (void)fcntl(f, F_SETFL, fl & ~O_NONBLOCK);
  *fd = f;
  *size = (uint64_t)st.st_size;
  return WholeFileReady;
}
