// The files a run writes: whether one can be made where it is named, and the
// lock it is written under. Each regular file takes an exclusive advisory
// lock (flock) on its descriptor before anything in it is cut or written, so
// that another run can neither write over it nor read it half-written (a
// sample file is read under a shared lock: platform/sample_file.h). A device
// or a FIFO takes none: it is written in place, and two runs may both write
// /dev/null.
#pragma once
#include <string>

// "" when a file can be written at `path`: its folder exists and may be
// written in, and a file already there (at the end of its symlinks) is not a
// directory and may be written. Else the reason: "Path not found" for a
// folder that does not exist, "Is a directory", or the system's text
// ("Permission denied", "Read-only file system", ...).
std::string OutputPlaceProblem(const std::string& path);

// How an output is opened: made when it does not exist (to be written from
// its start, or appended to), or only when it exists. A file written whole
// (a PDF print job) is made the same way, but may only be a regular file.
enum class OutputOpening { Create, CreateToAppend, CreateWhole, ExistingOnly };

// Opens the file at `path` for writing as `opening` says; nothing in it is
// cut. A regular file is locked before the descriptor is returned: a file
// this run holds (below) is locked already; any other is locked now, and
// one another run holds is refused. A file system
// without locks is written as before. A device or a FIFO is opened as it
// stands, without a lock, but for CreateWhole: "Not a regular file" (it is
// not waited for). Returns the descriptor, or -1 and `error` the reason:
// "File is in use by another run", "Path not found" for a folder that does
// not exist, or the system's text.
int OpenOutputLocked(const std::string& path, OutputOpening opening, std::string& error);

// The lock of OpenOutputLocked for a descriptor the caller opened for
// writing: true when it is locked (or held already, or needs no lock);
// false, the descriptor closed and `error` "File is in use by another run",
// when another run holds the file.
bool LockOutput(int descriptor, std::string& error);
// Closes a descriptor OpenOutputLocked gave (or one LockOutput locked), and
// with it this run's lock through it; returns what close(2) returns.
int CloseOutput(int descriptor);
// Holds the lock of the file of `descriptor` (one OpenOutputLocked gave)
// until ReleaseHeldFiles or the program's end, whether or not the caller
// closes the descriptor: for an output the run opens more than once (the
// printer's file, once a job), or takes before it writes it.
void HoldOutputFile(int descriptor);
// Takes and holds the lock of the regular file at `path`, if there is one
// (for a file this run will write, taken before anything changes): "" when
// it is held or there is nothing to hold (a name not yet made, a device, a
// FIFO), else the reason: "File is in use by another run", or the system's
// text when it cannot be opened at all. Whether it may be written is
// OutputPlaceProblem's question.
std::string HoldExistingOutput(const std::string& path);
// Lets go of the held files that no name leads to any more (a page replaced
// by a rename).
void LetGoOfUnnamedFiles();
// Lets go of every file held.
void ReleaseHeldFiles();

// Whether this run itself locks the regular file of `descriptor` through
// another descriptor (one of its outputs, open or held): a lock that
// `descriptor` cannot take then comes from this run, not from another, and
// the roles' check tells what the two are.
bool ThisRunLocks(int descriptor);
// Whether `descriptor` is a regular file's, which may be cut: false for a
// device or a FIFO.
bool IsRegularFile(int descriptor);
// Cuts a regular file to nothing, unless it holds nothing already: a file
// system may write out at its close a file that was cut to nothing (ext4
// does, so that a file replaced that way survives a crash), which for a new
// result file costs the run a flush of everything it wrote. A device or a
// FIFO is left alone. Returns 0, or the errno of the failure.
int CutToNothing(int descriptor);
