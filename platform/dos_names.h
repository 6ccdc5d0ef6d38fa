// DOS file names on this system: drive letters mapped to directories,
// backslash paths, and case-insensitive lookup of every component.
#pragma once
#include <string>
#include <string_view>

// --drive X=DIR: maps drive letter X (either case) to directory DIR.
// C: is the current directory unless mapped; other unmapped drives do not exist.
void MapDrive(char letter, const std::string& directory);
void ClearDriveMap();

struct ResolvedName {
  bool ok = false;
  std::string path;   // the name on this system, when ok
  std::string error;  // "File not found", "Path not found", "Bad file name" or the system's reason
};

// Resolves a DOS name such as "C:\DATA\SAMPLES.PG", "data\x.pg" or
// "/home/lab/out.csv" (a name that begins with "/" is used as it stands).
// A name without a drive is on C:, from its root. ".." goes back one
// directory and never leaves the drive's directory: at its root it stays
// there. Directories must exist; each component matches exactly first, then without
// regard to case. With `mustExist` the file must exist too; otherwise a file
// that matches without regard to case is the one named, else the name as typed.
ResolvedName ResolveDosName(std::string_view dosName, bool mustExist);
