// Robot bodies, joints and arms: what other subsystems call.
#pragma once

// The error reporter of the robot and geometry files, used by other file
// readers too: the label and the value on the screen, then in the trace.
void ReportErrValue(const char* label, double v);
