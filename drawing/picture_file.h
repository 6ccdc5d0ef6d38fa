// The files the pictures go to: a name made safe from a record's text, and a
// new file that never replaces one already there.
#pragma once
#include <string>
#include <string_view>

// A text (a lab number, a sample file's name) as a file name: letters,
// digits, '-', '_' and '.' kept, every other byte (a '/', a blank, a control
// character, a byte above 127) made '_', a leading '.' made '_', at most 64
// bytes; an empty text is "_".
std::string SafeFileName(std::string_view text);
// Writes `bytes` to a new file DIRECTORY/NAME.EXTENSION, or, when that name
// is taken, to NAME-2.EXTENSION, NAME-3.EXTENSION, ...; returns its path. A
// failure removes what was written and stops the program with a message
// naming the file.
std::string WriteNewPictureFile(const std::string& directory, const std::string& name, const char* extension,
                                std::string_view bytes);
// Writes `bytes` to the file at `path`, replacing one of its name; returns
// "" or the system's reason for the failure (what was written is removed).
std::string WriteWholeFile(const std::string& path, std::string_view bytes);
// "" when DIRECTORY is a directory this program can write in, else the
// reason it cannot ("No such file or directory", "Not a directory", ...).
std::string PictureDirectoryProblem(const std::string& directory);
