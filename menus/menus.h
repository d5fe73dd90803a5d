// Menus, scroll boards, registers and commands: what other subsystems call.
#pragma once

// Display switches and mesh switches to their start values.
void IniDispSws();

// The registers A, B, C... of the commands, set unset.
void ClrFaceDefs();
void ClrPoiDefs2();
void ClrLinkDefs();
void ClrBlkDefs();
void ClrVarDefs();

// The scroll board: its window, its board word and its open flag.
extern int ScrollWin, ScrollBoard, ScrollOpen;
