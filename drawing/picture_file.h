// The files the pictures go to: a name made safe from a record's text, and a
// new file that never replaces one already there.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// A text (a lab number, a sample file's name) as a file name: letters,
// digits, '-', '_' and '.' kept, every other byte (a '/', a blank, a control
// character, a byte above 127) made '_', a leading '.' made '_', at most 64
// bytes; an empty text is "_".
std::string SafeFileName(std::string_view text);
// The run's other outputs, whose names no picture takes even before they
// are made (the page, a PDF print job, a statistics or result file that
// lies in the pictures' directory): replaces the names left before.
void LeavePictureNamesTo(const std::vector<std::string>& paths);
// Writes `bytes` to a new file DIRECTORY/NAME.EXTENSION, or, when that name
// is taken (by a file, or left to another output), to NAME-2.EXTENSION,
// NAME-3.EXTENSION, ...; returns its path. The file is made new (O_EXCL),
// so nothing is ever written over, and a name that was taken is not tried
// again for the next picture of that name. A failure removes what was
// written and stops the program with a message naming the file.
std::string WriteNewPictureFile(const std::string& directory, const std::string& name, const char* extension,
                                std::string_view bytes);
// Writes `bytes` to the file at `path`, replacing one of its name under the
// run's lock (platform/output_files.h); returns "" or the reason for the
// failure (what was written is removed): "Not a regular file" for a device
// or a FIFO, "File is in use by another run", the system's text.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);
// "" when DIRECTORY is a directory this program can write in, else the
// reason it cannot ("No such file or directory", "Not a directory", ...).
std::string PictureDirectoryProblem(const std::string& directory);
