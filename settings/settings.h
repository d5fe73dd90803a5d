// The settings every room may read: the control file's values, the client
// size of the view and the unset mark of the registers.
//
// This is the lowest face of the system after the platform: it includes
// nothing of ours, so the store, the interpreter and the screen can all read
// the same values without reaching the application above them. The control
// file is read into these words at every step; the view stores its client
// size at every repaint.
#pragma once

#include <cstdint>

extern int32_t RunMode;         // 0 normal, 1 record, 2 play all, 3 play by Enter, 4 first screen
extern int32_t Language;        // 0 English, 1 Japanese
extern int32_t TrMsgLevel;      // message level of the reader and the file copies
extern int32_t CopyDelayLevel;  // pause level of the file copies, 1 to 4

extern int32_t ClientW, ClientH;  // client size, stored at every repaint

extern double RegUnset;        // the unset value of the registers
